#include "veri/specs/soll_liste.h"

#include <algorithm>

#include "common/text_extent_canvas.h"

const std::string& CSollListe::GetCell(int row, int column) const {
  static const std::string empty;
  if (row < 0 || row >= GetRowCount()) return empty;
  const Zeile& zeile = rows[static_cast<size_t>(row)];
  if (column < 0 || column >= static_cast<int>(zeile.size())) return empty;
  return zeile[static_cast<size_t>(column)];
}

void CSollListe::DrawCell(Canvas& canvas, int row, int column, const RectF& rect, Color faceColor) const {
  if (row < 0 || row >= GetRowCount()) return;
  canvas.FillRect(rect, GetRowColor(row).value_or(faceColor));
  RectF inner = rect;
  inner.left += 3;
  canvas.Save();
  canvas.ClipTo(rect);
  DrawCellContent(canvas, row, column, inner);
  canvas.Restore();
}

double CSollListe::CellContentWidth(Canvas& metrics, int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return 0;
  TextExtentCanvas extent(metrics);
  extent.Save();
  DrawCellContent(extent, row, column, {3, 0, 1e6, metrics.LineHeight() + 6});
  extent.Restore();
  return extent.Right();
}

void CSollListe::NotifyChanged() const {
  if (changed) changed();
}

std::optional<Color> CSollListe::VerdictColor(const std::string& verdict) {
  if (verdict == "ja") return kFarbeErfuellt;
  if (verdict == "nein") return kFarbeNichtErfuellt;
  if (verdict == "ermittelt") return kFarbeErmittelt;
  return std::nullopt;
}

std::string CSollListe::ErfuelltStatus(const std::vector<std::string>& verdicts) {
  if (std::ranges::find(verdicts, "nein") != verdicts.end()) return "2";
  if (std::ranges::find(verdicts, "ja") != verdicts.end()) return "1";
  if (std::ranges::find(verdicts, "ermittelt") != verdicts.end()) return "0";
  return "9";
}

PointF MarkupOrigin(Canvas& canvas, const RectF& rect) {
  return {rect.left, rect.top + std::max(0.0, (rect.Height() - canvas.LineHeight()) / 2)};
}
