#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/dialogs/ergebnis_record.h"

C_PCDlg_ABeachafFuellerModel::C_PCDlg_ABeachafFuellerModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

std::string C_PCDlg_ABeachafFuellerModel::BeschaffenheitKey(int i) const {
  return RecordKey() + "_COMBO" + std::to_string(i + 1);
}

const char* C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(int i) {
  static const char* const vorgaben[] = {"gleichf\xF6rmig|verschieden", "vereinzelt|h\xE4ufig", "viele|keine",
                                         "por\xF6s|glatt"};
  return vorgaben[i];
}

void C_PCDlg_ABeachafFuellerModel::Load() {
  CPCDlg1Model::Load();
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  // Shown as the evaluation formats them, so opening and OK change nothing.
  for (size_t i = 0; i < kornform.size(); ++i) kornform[i] = GetField(werte, ';', static_cast<int>(i));
  for (size_t i = 0; i < beschaffenheit.size(); ++i)
    beschaffenheit[i] = GetField(werte, ';', static_cast<int>(i + kornform.size()));
  Evaluate();
}

void C_PCDlg_ABeachafFuellerModel::Evaluate() {
  vollstaendig = true;
  for (const std::string& text : beschaffenheit)
    if (text.empty()) vollstaendig = false;
  for (std::string& anteil : kornform) {
    anteil = FormatNumber(anteil, 0, 1.0);
    if (anteil.empty()) vollstaendig = false;
  }
  sollListe.EvaluateIstwert(vollstaendig ? "0" : "");
}

void C_PCDlg_ABeachafFuellerModel::StoreTo(PruefErgebnis& e) {
  // A value confirmed with Enter has not been left yet: take it in first.
  Evaluate();
  std::string werte;
  for (const std::string& anteil : kornform) werte += anteil + ";";
  for (const std::string& text : beschaffenheit) werte += CleanRecordText(text, ';') + ";";
  BuildResultRecord(vollstaendig, werte, "", nullptr);
  CPCDlg1Model::StoreTo(e);
}

std::string ABeachafFuellerDruckText(const std::string& ergebnis) {
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  const std::string namen[] = {"Korngrößenverteilung"_cp, "Zusammenballungen", "Verunreinigungen", "Kornoberfläche"_cp};
  std::string text;
  for (int i = 0; i < 4; ++i) text += namen[i] + ": " + GetField(werte, ';', 4 + i) + "; ";
  text += "Kornform I/II/III/IV: ";
  for (int i = 0; i < 4; ++i) text += (i > 0 ? "/" : "") + GetField(werte, ';', i);
  return text + " M.-%";
}
