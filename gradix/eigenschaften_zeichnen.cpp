#include "gradix/eigenschaften_zeichnen.h"

#include <utility>
#include <vector>

#include "common/caption_markup.h"
#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/anforderung_zellen.h"

namespace {

// The display forms of the rows, by criterion id.
const std::vector<std::pair<int, ZellenDarstellung>>& Darstellungen() {
  static const std::vector<std::pair<int, ZellenDarstellung>> tabelle = {
      {203, DrawDiagrammTexteCell},     {210, DrawKategorieCell},
      {211, DrawSiebanforderungsZelle}, {212, DrawSiebanforderungsZelle},
      {213, DrawSiebanforderungsZelle}, {214, DrawSiebanforderungsZelle},
      {215, DrawSiebanforderungsZelle}, {216, DrawSiebanforderungsZelle},
      {217, DrawSiebanforderungsZelle}, {218, DrawSiebanforderungsZelle},
      {219, DrawSiebanforderungsZelle}, {220, DrawSiebanforderungsZelle},
      {221, DrawSiebanforderungsZelle}, {222, DrawSiebanforderungsZelle},
      {223, DrawSiebanforderungsZelle}, {224, DrawSiebanforderungsZelle},
      {225, DrawSiebanforderungsZelle}, {226, DrawSiebanforderungsZelle},
      {227, DrawSiebanforderungsZelle}, {228, DrawSiebanforderungsZelle},
      {229, DrawMarkupZelle},           {230, DrawJaNeinCell},
      {231, DrawSollkurvenCell},        {232, DrawErmittelnCell},
      {233, DrawErmittelnCell},         {234, DrawKategorieWahlCell},
      {235, DrawKategorieWahlCell},     {236, DrawRelevantCell},
      {237, DrawKategorieWahlCell},     {238, DrawKategorieWahlCell},
      {239, DrawKategorieWahlCell},     {240, DrawKategorieWahlCell},
      {241, DrawKategorieWahlCell},     {242, DrawAnforderungsartCell},
  };
  return tabelle;
}

constexpr Color kFragezeichenRot{255, 0, 0};

// The marker of "determine only" inside a value.
bool HasNurErmittelnMarke(std::string_view wert) {
  return wert.find("NURERMITTELN|NURERMITTELN") != std::string_view::npos;
}

}  // namespace

ZellenDarstellung FindZellenDarstellung(int kriteriumId) {
  for (const auto& [id, darstellung] : Darstellungen())
    if (id == kriteriumId) return darstellung;
  // Every row of the physics list holds a category choice or "determine only".
  if (kriteriumId >= 1 && kriteriumId < 200) return DrawKategorieWahlCell;
  return DrawPlainCell;
}

void DrawKategorieCell(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  canvas.Save();
  if (wert.find('?') != std::string_view::npos) canvas.SetTextColor(kFragezeichenRot);
  std::string text = MarkupTagsAsPieces(std::string(wert));
  ReplaceAll(text, "|", "");
  ReplaceAll(text, "~~", "~");
  DrawMarkupPieces(canvas, text, textRect.left + 1, textRect.top, 2);
  canvas.Restore();
}

std::string SollkurvenText(std::string_view wert) {
  std::string text;
  for (int n = 0;; ++n) {
    const std::string item = GetField(wert, '\xBF', n);
    if (item.empty()) break;
    text += GetEnclosed(item, '[', ']', 1) + ", ";
  }
  while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
  return text;
}

void DrawSollkurvenCell(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  DrawPlainCell(canvas, textRect, SollkurvenText(wert));
}

void DrawDiagrammTexteCell(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  DrawPlainCell(canvas, textRect, DecodeCrMarker(ReplaceAllCopy(wert, "\xBF", " - "), " "));
}

void DrawJaNeinCell(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  DrawPlainCell(canvas, textRect, wert == "1" ? "ja" : "nein");
}

void DrawKategorieWahlCell(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  if (HasNurErmittelnMarke(wert))
    DrawPlainCell(canvas, textRect, "ermitteln");
  else
    DrawAnforderungstext(canvas, wert, textRect.left, textRect.top);
}

void DrawSiebanforderungsZelle(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  DrawAnforderungCell(canvas, wert, textRect.left, textRect.top);
}

void DrawMarkupZelle(Canvas& canvas, const RectF& textRect, std::string_view wert) {
  DrawMarkupCell(canvas, wert, textRect.left, textRect.top);
}

namespace {

// An entry of the category lists in pieces between "~": the tags, "<tab>"
// for each "|", the texts with their operator symbols.
std::string EintragStuecke(std::string_view eintrag) {
  std::string text = MarkupTagsAsPieces(std::string(eintrag));
  ReplaceAll(text, "|", "~<n>~<tab>~");
  ReplaceAll(text, "~~", "~");
  return FormatAnforderung(text);
}

}  // namespace

void DrawKategorieEintrag(Canvas& canvas, const RectF& item, std::string_view eintrag, double tab) {
  const std::string text = EintragStuecke(eintrag);
  double tabX = item.left + tab;
  DrawMarkupPieces(canvas, text, item.left + 10, item.top + 1, 3, [&tabX] {
    const double x = tabX;
    tabX += 50;
    return x;
  });
}

std::vector<std::string> KategorieEintragTeile(std::string_view eintrag) {
  const std::string text = EintragStuecke(eintrag);
  std::vector<std::string> teile(1);
  for (int n = 0, count = CountFields(text, '~'); n < count; ++n) {
    const std::string piece = GetField(text, '~', n);
    if (piece == "<tab>")
      teile.emplace_back();
    else if (piece != "<n>" && piece != "<h>" && piece != "<t>")
      teile.back() += piece;
  }
  return teile;
}

Color ZeilenFarbe(ListeArt art, int row) {
  if (art == ListeArt::Physik) return {255, 191, 191};
  if (row == 5 || row == 6 || row == 10) return {191, 255, 127};
  if (row >= 7 && row <= 9) return {191, 255, 191};
  if ((row >= 11 && row <= 16) || (row >= 23 && row <= 28)) return {127, 255, 255};
  if ((row >= 17 && row <= 22) || row == 29) return {191, 255, 255};
  return {255, 255, 127};
}

void DrawMarkupCell(Canvas& canvas, std::string_view text, double left, double top) {
  double x = left;
  for (const CaptionRun& run : ParseCaptionMarkup(text)) {
    canvas.DrawText({x, top - 1 - run.offset}, run.text);
    x += canvas.TextWidth(run.text);
  }
}

RectF RelevanzKaestchen(const RectF& zelle, double seite) {
  return {zelle.right - seite, zelle.top, zelle.right, zelle.top + seite};
}

void DrawEigenschaftsZelle(Canvas& canvas, const CEigenschaftsListe& liste, int row, int column, const RectF& zelle,
                           const ZellenZustand& zustand) {
  const EigenschaftsZeile& zeile = liste.Zeile(row);
  const int letzte = kErsteVorschriftSpalte + liste.VorschriftAnzahl();
  const bool vorschriftSpalte = column >= kErsteVorschriftSpalte && column < letzte;

  canvas.FillRect(zelle, row == 0 ? kLabelGrau : kWhite);
  if (!vorschriftSpalte) {
    canvas.FillRect(zelle, kLabelGrau);
  } else if (zeile.kriterium) {
    canvas.FillRect({zelle.left, zelle.top, zelle.right, zelle.bottom - 1}, ZeilenFarbe(liste.Art(), row));
    // Not relevant: only a coloured rim remains.
    if (!zustand.relevant) canvas.FillRect({zelle.left + 2, zelle.top + 1, zelle.right - 1, zelle.bottom - 2}, kWhite);
  }

  canvas.SetPen(kGitterFarbe);
  canvas.DrawLine({zelle.left, zelle.top}, {zelle.left, zelle.bottom - 1});
  canvas.DrawLine({zelle.left, zelle.bottom - 1}, {zelle.right, zelle.bottom - 1});

  const RectF text{zelle.left + 3, zelle.top, zelle.right, zelle.bottom};
  canvas.SetTextColor(column == 2 ? kEinheitFarbe : kBlack);
  if (!vorschriftSpalte) {
    const std::string& label = column == 1 ? zeile.norm : column == 2 ? zeile.einheit : zeile.bezeichnung;
    DrawPlainCell(canvas, text, label);
    return;
  }

  const int k = column - kErsteVorschriftSpalte;
  if (row == 0 && liste.Art() == ListeArt::Geometrie) {
    const RectF box = RelevanzKaestchen(text, zustand.kaestchenSeite);
    canvas.FillRect(box, kRelevanzBlau);
    if (!zustand.relevant) canvas.FillRect(box.Shrunk(1), kWhite);
    return;
  }
  // The values of a specification that is not relevant are not shown.
  if (!zustand.relevant) return;
  FindZellenDarstellung(zeile.kriteriumId)(canvas, text, ShownText(liste.Zelle(row, k)));
}

void DrawHoverRahmen(Canvas& canvas, const RectF& zelle) {
  canvas.Save();
  canvas.SetPen(kBlack, 1, PenStyle::Dot);
  canvas.SetNoBrush();
  const RectF aussen{zelle.left, zelle.top, zelle.right - 1, zelle.bottom - 1};
  canvas.DrawRect(aussen);
  canvas.DrawRect(aussen.Shrunk(1));
  canvas.Restore();
}

void DrawAuswahlRahmen(Canvas& canvas, const RectF& zelle, bool ersteSpalte, bool letzteSpalte) {
  canvas.FillRect({zelle.left, zelle.top, zelle.right, zelle.top + 2}, kRelevanzBlau);
  canvas.FillRect({zelle.left, zelle.bottom - 2, zelle.right, zelle.bottom}, kRelevanzBlau);
  if (ersteSpalte) canvas.FillRect({zelle.left, zelle.top, zelle.left + 2, zelle.bottom}, kRelevanzBlau);
  if (letzteSpalte) canvas.FillRect({zelle.right - 2, zelle.top, zelle.right, zelle.bottom}, kRelevanzBlau);
}
