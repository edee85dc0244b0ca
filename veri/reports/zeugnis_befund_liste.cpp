#include "veri/reports/zeugnis_befund_liste.h"

#include "veri/reports/zeugnis_liste.h"

namespace {

const ZeugnisDlgSpaltenKopf kSpalten[kZeugnisDlgSpalten] = {{"Nr.", 100},
                                                            {"Vorschrift", 280},
                                                            {"Z/B/U", 40},
                                                            {"Einstellungen", 80},
                                                            {"Erstellen", 90},
                                                            {"\xD6"
                                                             "ffnen",
                                                             90},
                                                            {"(Vorschriften-ID)", 0}};

constexpr Color kKnopfFlaeche{191, 191, 191};
constexpr Color kKnopfSchatten{31, 31, 31};
constexpr Color kKnopfLicht{239, 239, 239};

void DrawButtonCell(Canvas& canvas, const RectF& rect, const std::string& caption, Color text) {
  canvas.FillRect(rect, kKnopfFlaeche);
  canvas.SetPen(kKnopfSchatten);
  canvas.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1});
  canvas.DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
  canvas.SetPen(kKnopfLicht);
  canvas.DrawLine({rect.left, rect.top}, {rect.right, rect.top});
  canvas.DrawLine({rect.left, rect.top}, {rect.left, rect.bottom});
  canvas.SetTextColor(text);
  canvas.DrawTextInRect(rect, caption, kAlignHCenter | kAlignVCenter | kEndEllipsis);
}

// The letter of the Z/B/U column.
std::string ZbuBuchstabe(ZeilenArt art) {
  switch (art) {
    case ZeilenArt::Z:
      return "Z";
    case ZeilenArt::B:
      return "B";
    case ZeilenArt::U:
      break;
  }
  return "U";
}

}  // namespace

ZeilenArt GetZeilenArt(const std::string& wert) {
  if (wert == "1") return ZeilenArt::Z;
  if (wert == "2") return ZeilenArt::B;
  return ZeilenArt::U;
}

const ZeugnisDlgSpaltenKopf& GetZeugnisDlgSpalte(int column) {
  static const ZeugnisDlgSpaltenKopf none{"", 0};
  return column >= 0 && column < kZeugnisDlgSpalten ? kSpalten[column] : none;
}

std::vector<ZeugnisDlgZeile> BuildZeugnisDlgZeilen(const ZEUGN_ITEM& zeugnis, const VorschriftListe& katalog) {
  std::vector<ZeugnisDlgZeile> zeilen;
  zeilen.reserve(katalog.size());
  for (const VORSCHRIFT& v : katalog)
    zeilen.push_back({ZeugnisNummer(zeugnis, v.ID), v.FormatBezeichnung(), ZeugnisOderBefund(zeugnis, v.ID), v.ID});
  return zeilen;
}

ZeugnisDlgAktion GetZeugnisDlgAktion(const ZeugnisDlgZeile& zeile, int column) {
  const bool erstellbar = GetZeilenArt(zeile.wert) != ZeilenArt::U;
  switch (column) {
    case kSpalteEinstellungen:
      return ZeugnisDlgAktion::Einstellungen;
    case kSpalteErstellen:
      return erstellbar ? ZeugnisDlgAktion::Erstellen : ZeugnisDlgAktion::Keine;
    case kSpalteOeffnen:
      return erstellbar ? ZeugnisDlgAktion::Ansehen : ZeugnisDlgAktion::Keine;
    default:
      return ZeugnisDlgAktion::Keine;
  }
}

std::string GetSchaltflaechenText(const ZeugnisDlgZeile& zeile, int column) {
  switch (GetZeugnisDlgAktion(zeile, column)) {
    case ZeugnisDlgAktion::Einstellungen:
      return "Einstellungen";
    case ZeugnisDlgAktion::Erstellen:
      return "Erstellen";
    case ZeugnisDlgAktion::Ansehen:
      return "Ansehen";
    case ZeugnisDlgAktion::Keine:
      break;
  }
  return {};
}

Color GetZeilenFarbe(ZeilenArt art, bool selected, Color highlight) {
  switch (art) {
    case ZeilenArt::Z:
      return selected ? kFarbeZeugnisAuswahl : kFarbeZeugnis;
    case ZeilenArt::B:
      return selected ? kFarbeBefundAuswahl : kFarbeBefund;
    case ZeilenArt::U:
      break;
  }
  return selected ? highlight : kWhite;
}

void DrawZeugnisDlgZelle(Canvas& canvas, const ZeugnisDlgZeile& zeile, int column, const RectF& cell, bool selected,
                         Color highlight, Color highlightText) {
  const ZeilenArt art = GetZeilenArt(zeile.wert);
  const Color text = selected ? highlightText : kBlack;
  canvas.FillRect(cell, GetZeilenFarbe(art, selected, highlight));
  const std::string caption = GetSchaltflaechenText(zeile, column);
  if (!caption.empty()) {
    // Button captions are black on grey, also in a selected row.
    DrawButtonCell(canvas, {cell.left + 6, cell.top, cell.right - 6, cell.bottom}, caption, kBlack);
    return;
  }
  std::string shown;
  switch (column) {
    case kSpalteNr:
      shown = zeile.nummer;
      break;
    case kSpalteVorschrift:
      shown = zeile.vorschrift;
      break;
    case kSpalteZbu:
      shown = ZbuBuchstabe(art);
      break;
    case kSpalteId:
      shown = zeile.id;
      break;
    default:
      break;
  }
  canvas.SetTextColor(text);
  canvas.DrawTextInRect({cell.left + 3, cell.top, cell.right, cell.bottom}, shown,
                        kAlignLeft | kAlignVCenter | kEndEllipsis);
}
