#pragma once
// The common frame of the requirement lists: rows of cell texts (everything
// a list knows is in its cells), the verdict colour of a row and the drawing
// of a cell. The lists themselves are CSollListCtrl_eineAnford (one criterion
// across the specifications of a laboratory number) and
// CSollListCtrl_eineVorsch (the grading requirements of one specification);
// a Qt view shows either (veri/specs/ui/soll_list_view.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"

struct SollSpalte {
  std::string header;
  int width = 0;  // pixels
};

// Row colours by verdict.
inline constexpr Color kFarbeErfuellt{128, 255, 128};       // "ja"
inline constexpr Color kFarbeNichtErfuellt{255, 128, 128};  // "nein"
inline constexpr Color kFarbeErmittelt{191, 255, 255};      // "ermittelt"
// A grading row not met only because the sample has no oversize.
inline constexpr Color kFarbeKeinUeberkorn{255, 190, 38};
// Rows without a verdict, when the view gives no colour of its own.
inline constexpr Color kFarbeSchaltflaeche{240, 240, 240};

class CSollListe {
 public:
  virtual ~CSollListe() = default;

  virtual const std::vector<SollSpalte>& GetSpalten() const = 0;

  int GetRowCount() const { return static_cast<int>(rows.size()); }
  // The text of a cell; empty outside the list.
  const std::string& GetCell(int row, int column) const;

  // The verdict colour of the row; none for a row without a verdict (drawn
  // in the colour of button faces).
  virtual std::optional<Color> GetRowColor(int row) const = 0;

  // Fills the cell with the row colour (faceColor for a row without verdict)
  // and draws its content 3 pixels in from the left.
  void DrawCell(Canvas& canvas, int row, int column, const RectF& rect, Color faceColor = kFarbeSchaltflaeche) const;

  // How wide the cell's content is drawn (its texts, from the cell's left
  // edge, the 3 pixels in included), measured by the canvas's fonts.
  double CellContentWidth(Canvas& metrics, int row, int column) const;
  // The whole text of a cell too long to be shown whole, for a tool tip;
  // empty for the others.
  virtual std::string GetCellTip(int /*row*/, int /*column*/) const { return {}; }

  // Called after every change of rows or texts (one view at a time).
  void SetChangedCallback(std::function<void()> callback) { changed = std::move(callback); }

 protected:
  using Zeile = std::vector<std::string>;

  virtual void DrawCellContent(Canvas& canvas, int row, int column, const RectF& rect) const = 0;
  void NotifyChanged() const;
  std::string& Cell(int row, int column) { return rows[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
  void AppendRow() { rows.emplace_back(GetSpalten().size()); }
  // The colour of a row by its verdict text ("ja", "nein", "ermittelt").
  static std::optional<Color> VerdictColor(const std::string& verdict);
  // The outcome code of verdict texts: "2" when one is "nein", else "1" when
  // one is "ja", else "0" when one is "ermittelt", else "9".
  static std::string ErfuelltStatus(const std::vector<std::string>& verdicts);

  std::vector<Zeile> rows;

 private:
  std::function<void()> changed;
};

// The origin that centres a line of marked-up text vertically in the rect.
PointF MarkupOrigin(Canvas& canvas, const RectF& rect);
