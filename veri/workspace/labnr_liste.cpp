#include "veri/workspace/labnr_liste.h"

#include <algorithm>
#include <cmath>

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "veri/workspace/labor_nr.h"

namespace labnr_liste {

namespace {

// Where the first strip of the "Stand" cell starts, and the gap between strips.
constexpr double kStripsLeft = 21;
constexpr double kStripGap = 4;

// The items of a selection text, in order.
std::vector<std::string> AuswahlItems(std::string_view auswahl) {
  std::vector<std::string> items;
  size_t pos = 0;
  while ((pos = auswahl.find('[', pos)) != std::string_view::npos) {
    const size_t end = auswahl.find(']', pos + 1);
    if (end == std::string_view::npos) break;
    items.emplace_back(auswahl.substr(pos + 1, end - pos - 1));
    pos = end + 1;
  }
  return items;
}

std::string Item(std::string_view nummer) {
  return "[" + std::string(nummer) + "]";
}

}  // namespace

const std::array<Spalte, kSpalten>& Spalten() {
  static const std::array<Spalte, kSpalten> spalten{{
      {"", 20},
      {"Jahr/Lab.-Nr.", 150},
      {"Datum der Probenahme", 150},
      {"Material", 200},
      {"Stand", 100},
      {"Bemerkungen", 250},
  }};
  return spalten;
}

namespace {

// The whole value a column shows of the number.
std::string ZeilenWert(const CLaborNr& record, int column) {
  switch (column) {
    case 1: {
      std::string jahr = record.GetValue("PROBENAHME_JAHR");
      if (jahr.empty()) jahr = "??";
      return jahr + "/" + record.GetValue("LABORNUMMER");
    }
    case 2: {
      // "%Y%m%d" shown as day.month.year; a number without a date shows nothing.
      const std::string datum = record.GetValue("PROBENAHME_DATUM");
      if (datum.empty()) return {};
      auto part = [&datum](size_t from, size_t count) {
        return from < datum.size() ? datum.substr(from, count) : std::string();
      };
      return part(6, 2) + "." + part(4, 2) + "." + part(0, 4);
    }
    case 3:
      return record.GetValue("MATERIALBEZEICHNUNG");
    case 4:
      return record.GetValue("BOOL_EINGABE_KOMPLETT") == "1" ? "OK" : "";
    case 5:
      return DecodeCrMarker(record.GetValue("GEO_BEMERKUNG"), " ");
    default:
      return {};
  }
}

}  // namespace

std::string ZeilenText(const CLaborNr& record, int column) {
  return ShownText(ZeilenWert(record, column));
}

std::optional<std::string> SortSchluessel(const CLaborNr& record, int column) {
  switch (column) {
    case 0:
      return std::to_string(record.selectionMark) + " " + record.GetValue("PROBENAHME_JAHR") +
             record.GetValue("LABORNUMMER");
    case 1:
      return record.GetValue("PROBENAHME_JAHR") + record.GetValue("LABORNUMMER");
    case 2:
      return record.GetValue("PROBENAHME_DATUM");
    case 3:
      return record.GetValue("MATERIALBEZEICHNUNG");
    default:
      return std::nullopt;
  }
}

int Sortierung::Klick(int column) {
  if (column < 0 || column >= kSpalten) return -1;
  int& offset = offsets[static_cast<size_t>(column)];
  offset = offset == 0 ? 100 : 0;
  return column + offset;
}

int SortColumn(int sortInfo) {
  if (sortInfo < 0) return -1;
  const int column = sortInfo % 100;
  return column < kSpalten ? column : -1;
}

bool SortAscending(int sortInfo) {
  return sortInfo >= 100;
}

double StatusStripsWidth(const std::vector<std::string>& strips) {
  double x = kStripsLeft;
  for (const std::string& strip : strips)
    if (!strip.empty()) x += 7.0 * static_cast<double>(strip.size()) + 1 + kStripGap;
  // The cell clips its strips 2 pixels before its right edge. One pixel more
  // for the last separator: on a scaled screen it starts on the nearest
  // device pixel and is one thin line wide, which ends up to two thirds of a
  // pixel beyond its place at 100 % (at 150 %).
  return x - kStripGap + 3;
}

std::vector<std::string> StatusStrips(const CLaborNr& record) {
  std::string geo = record.GetValue("STATUS_GEO_V2");
  if (geo.empty()) {
    geo = record.GetValue("STATUS_GEO");
    for (char& c : geo) {
      if (c == '0')
        c = '9';
      else if (c == '1')
        c = '0';
    }
  }
  if (geo.empty()) return {};
  // A cell shows no more tiles than it shows letters.
  if (geo.size() > kMaxShownChars) geo.resize(kMaxShownChars);
  std::vector<std::string> strips{geo};
  for (std::string group :
       {record.GetStatusGroup1(), record.GetStatusGroup2(), record.GetStatusGroup3(), record.GetStatusGroup4()})
    if (!group.empty()) strips.push_back(std::move(group));
  return strips;
}

Color TileColor(char digit) {
  switch (digit) {
    case '0':
      return {0, 0, 127};
    case '1':
      return {128, 255, 128};
    case '2':
      return {255, 63, 63};
    case '4':
      return {255, 190, 38};
    default:
      return kWhite;
  }
}

double PaintStatusStrip(Canvas& canvas, double x, double y, std::string_view digits) {
  // The separators are the ground between the tiles: each starts on a whole
  // device pixel and is one thin line wide, so at 125 % and 150 % they keep
  // one width instead of taking 1 and 2 pixels by turns.
  const double line = canvas.ThinLineWidth();
  auto separator = [&](size_t i) { return canvas.AlignedToPixels({x + 7 * static_cast<double>(i), y, 0, 0}).left; };
  const RectF rows = canvas.AlignedToPixels({0, y + 3, 0, y + 14});
  canvas.FillRect({separator(0), rows.top, separator(digits.size()) + line, rows.bottom}, {0, 0, 127});
  for (size_t i = 0; i < digits.size(); ++i)
    canvas.FillRect({separator(i) + line, rows.top + line, separator(i + 1), rows.bottom - line}, TileColor(digits[i]));
  return x + 7 * static_cast<double>(digits.size()) + 1;
}

int CheckImage(int selectionMark, int initialSelectionMark) {
  return (selectionMark != 0 ? 1 : 0) + (selectionMark == initialSelectionMark ? 0 : 2);
}

namespace {

// The top-left corner of the check image in a cell: 2 pixels in, centred
// vertically.
PointF CheckImageOrigin(const RectF& cell) {
  return {cell.left + 2, cell.top + std::floor((cell.Height() - 16) / 2)};
}

}  // namespace

void PaintCheckImage(Canvas& canvas, double x, double y, int image) {
  const bool changed = image >= 2;
  const RectF box{x + 1, y + 2, x + 13, y + 14};
  // A changed mark is framed in orange, so the user sees what the dialog will change.
  canvas.FillRect(box, changed ? Color{204, 102, 0} : Color{64, 64, 64});
  canvas.FillRect(box.Shrunk(1), changed ? Color{255, 240, 200} : kWhite);
  if (image % 2 == 1) {
    canvas.SetPen(kBlack, 2);
    canvas.DrawPolyline({{x + 3.5, y + 8}, {x + 6, y + 11}, {x + 11, y + 5}});
  }
}

RectF CheckBoxRect(const RectF& cell) {
  const PointF origin = CheckImageOrigin(cell);
  return {origin.x + 1, origin.y + 2, origin.x + 13, origin.y + 14};
}

void PaintZelle(Canvas& canvas, const RectF& cell, const Zelle& zelle) {
  canvas.FillRect(cell, zelle.selected ? zelle.highlight : kWhite);
  canvas.SetTextColor(zelle.selected ? zelle.highlightText : kBlack);

  if (zelle.column == 0 && zelle.checkImage >= 0) {
    const PointF origin = CheckImageOrigin(cell);
    PaintCheckImage(canvas, origin.x, origin.y, zelle.checkImage);
  }
  if (!zelle.displayedFirst) {
    const double x = zelle.column == 0 ? cell.left - 2 : cell.left;
    canvas.FillRect({x, cell.top, x + 1, cell.bottom}, kGridLine);
  }
  if (zelle.column == 4 && zelle.komplett) canvas.FillRect(cell.Shrunk(1), kKomplett);
  if (zelle.column >= 1 && !zelle.text.empty())
    canvas.DrawTextInRect({cell.left + 3, cell.top, cell.right, cell.bottom}, zelle.text,
                          kAlignLeft | kAlignVCenter | kEndEllipsis);
  if (zelle.column == 4 && !zelle.strips.empty()) {
    canvas.Save();
    canvas.ClipTo({cell.left + 3, cell.top, cell.right - 2, cell.bottom});
    // The 11-pixel strip sits in the middle of the row.
    const double y = cell.top + std::floor((cell.Height() - 17) / 2);
    double x = cell.left + kStripsLeft;
    for (const std::string& strip : zelle.strips)
      if (!strip.empty()) x = PaintStatusStrip(canvas, x, y, strip) + kStripGap;
    canvas.Restore();
  }
}

std::string FormatAuswahl(const std::vector<const CLaborNr*>& records) {
  std::string auswahl;
  for (const CLaborNr* record : records)
    if (record->selectionMark == 1) auswahl += Item(record->GetValue("LABORNUMMER"));
  return auswahl;
}

AuswahlSuche::AuswahlSuche(std::string_view auswahl) : auswahl_(auswahl) {
  for (size_t open = auswahl.find('['); open != std::string_view::npos;) {
    const size_t next = auswahl.find_first_of("[]", open + 1);
    if (next == std::string_view::npos) break;
    if (auswahl[next] == ']') items_.insert(auswahl.substr(open + 1, next - open - 1));
    open = auswahl.find('[', next);
  }
}

bool AuswahlSuche::Enthaelt(std::string_view nummer) const {
  // A number holding a bracket is no item of its own: it is looked for in
  // the whole text.
  if (nummer.find_first_of("[]") != std::string_view::npos)
    return auswahl_.find(Item(nummer)) != std::string_view::npos;
  return items_.contains(nummer);
}

std::string MergeAuswahl(std::string_view alteAuswahl, const std::vector<std::string>& angehakt) {
  const std::unordered_set<std::string_view> checked(angehakt.begin(), angehakt.end());
  std::unordered_set<std::string_view> written;
  std::string auswahl;
  auto add = [&](std::string_view nummer) {
    if (written.insert(nummer).second) auswahl += Item(nummer);
  };
  const std::vector<std::string> alte = AuswahlItems(alteAuswahl);
  for (const std::string& nummer : alte)
    if (checked.contains(nummer)) add(nummer);
  for (const std::string& nummer : angehakt) add(nummer);
  return auswahl;
}

}  // namespace labnr_liste
