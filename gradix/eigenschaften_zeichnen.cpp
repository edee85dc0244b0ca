#include "gradix/eigenschaften_zeichnen.h"

#include <utility>
#include <vector>

#include "common/caption_markup.h"
#include "veri/specs/anforderung_zellen.h"

namespace {

// The display forms of the rows, by criterion id.
const std::vector<std::pair<int, ZellenDarstellung>>& Darstellungen() {
  static const std::vector<std::pair<int, ZellenDarstellung>> tabelle = {};
  return tabelle;
}

}  // namespace

ZellenDarstellung FindZellenDarstellung(int kriteriumId) {
  for (const auto& [id, darstellung] : Darstellungen())
    if (id == kriteriumId) return darstellung;
  return DrawPlainCell;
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
  FindZellenDarstellung(zeile.kriteriumId)(canvas, text, liste.Zelle(row, k));
}

void DrawAuswahlRahmen(Canvas& canvas, const RectF& zelle, bool ersteSpalte, bool letzteSpalte) {
  canvas.FillRect({zelle.left, zelle.top, zelle.right, zelle.top + 2}, kRelevanzBlau);
  canvas.FillRect({zelle.left, zelle.bottom - 2, zelle.right, zelle.bottom}, kRelevanzBlau);
  if (ersteSpalte) canvas.FillRect({zelle.left, zelle.top, zelle.left + 2, zelle.bottom}, kRelevanzBlau);
  if (letzteSpalte) canvas.FillRect({zelle.right - 2, zelle.top, zelle.right, zelle.bottom}, kRelevanzBlau);
}
