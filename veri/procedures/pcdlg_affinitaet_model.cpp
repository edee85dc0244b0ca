#include "veri/procedures/pcdlg_affinitaet_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"

C_PCDlg_affinitaetModel::C_PCDlg_affinitaetModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

void C_PCDlg_affinitaetModel::Load() {
  CPCDlg1Model::Load();
  const std::string liste = GetErgebnisFeld(ergebnis, 1, 3);
  for (size_t i = 0; i < umhuellteFlaeche.size(); ++i)
    umhuellteFlaeche[i] = GetField(GetField(liste, ' ', static_cast<int>(i)), '/', 1);
  bitumensorte = GetErgebnisFeld(ergebnis, 1, 4);
  additiv = GetErgebnisFeld(ergebnis, 1, 5);
  Recalculate();
}

bool C_PCDlg_affinitaetModel::IsErmittelt() const {
  if (TrimmedCopy(bitumensorte).empty()) return false;
  for (const std::string& wert : umhuellteFlaeche)
    if (!wert.empty()) return true;
  return false;
}

void C_PCDlg_affinitaetModel::Recalculate() {
  for (std::string& wert : umhuellteFlaeche) wert = FormatNumber(wert, 0, 1.0);
  sollListe.EvaluateIstwert(IsErmittelt() ? "1" : "");
}

std::string C_PCDlg_affinitaetModel::WerteListe() const {
  std::string liste;
  for (size_t i = 0; i < kStunden.size(); ++i) liste += std::string(kStunden[i]) + "/" + umhuellteFlaeche[i] + " ";
  return liste;
}

void C_PCDlg_affinitaetModel::StoreTo(PruefErgebnis& e) {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  const std::string liste = WerteListe();
  BuildResultRecord(IsErmittelt(),
                    liste + "|" + CleanRecordText(TrimmedCopy(bitumensorte)) + "|" + CleanRecordText(additiv), liste,
                    nullptr);
  CPCDlg1Model::StoreTo(e);
}

std::string AffinitaetDruckText(const std::string& ergebnis) {
  const std::string liste = GetErgebnisFeld(ergebnis, 1, 3);
  std::string text;
  for (int i = 0; i < static_cast<int>(C_PCDlg_affinitaetModel::kStunden.size()); ++i) {
    const std::string eintrag = GetField(liste, ' ', i);
    const std::string wert = GetField(eintrag, '/', 1);
    if (wert.empty()) continue;
    text += (text.empty() ? "" : ", ") + GetField(eintrag, '/', 0) + " h: " + wert;
  }
  if (text.empty()) return text;
  const std::string bitumen = TrimmedCopy(GetErgebnisFeld(ergebnis, 1, 4));
  if (!bitumen.empty()) text += "; Bitumen " + bitumen;
  return text;
}
