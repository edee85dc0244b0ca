#include "veri/procedures/pcdlg_cbr_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

// The readings are separated by blanks: a reading keeps none of its own.
std::string AlsAblesung(const std::string& text) {
  return ReplaceAllCopy(CleanRecordText(TrimmedCopy(text)), " ", "_");
}

std::string AusAblesung(const std::string& ablesungen, int i) {
  return ReplaceAllCopy(GetField(ablesungen, ' ', i), "_", " ");
}

}  // namespace

C_PCDlg_cbrModel::C_PCDlg_cbrModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

void C_PCDlg_cbrModel::Load() {
  CPCDlg1Model::Load();
  const std::string ablesungen = GetErgebnisFeld(ergebnis, 1, 3);
  lagerung = AusAblesung(ablesungen, 0);
  eindringtiefe = AusAblesung(ablesungen, 1);
  cbrWert = AusAblesung(ablesungen, 2);
  quellung = AusAblesung(ablesungen, 3);
  Recalculate();
}

void C_PCDlg_cbrModel::Recalculate() {
  cbrWert = FormatNumber(cbrWert, 0, 1.0);
  sollListe.EvaluateIstwert(cbrWert);
}

void C_PCDlg_cbrModel::StoreTo(PruefErgebnis& e) {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  const std::string l = AlsAblesung(lagerung);
  const std::string t = AlsAblesung(eindringtiefe);
  const std::string werte = l + " " + t + " " + cbrWert + " " + AlsAblesung(quellung);
  BuildResultRecord(!l.empty() && !t.empty() && !cbrWert.empty(), werte, cbrWert, nullptr);
  CPCDlg1Model::StoreTo(e);
}
