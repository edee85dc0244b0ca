/*
 * Keeps the four Proctor values, typed or taken from a Proctor test, in step with the stored
 * record and the requirement list. ProctorVersuch hands out a test loaded with the dialog's data,
 * and TakeProctorVersuch brings its outcome back. Load, that takeover and BuildRecord all pass
 * through Recalculate, so formatting and verdict follow every such change.
 */
#include "veri/procedures/pcdlg_proctor_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/workspace/labor_nr.h"

namespace {

constexpr int kDiagrammFelder = 8;

}  // namespace

std::string ProctorGrafikFuerLaborNr(const std::string& diagrammText) {
  std::string text;
  // The count is fixed: the result has eight separators however many fields come in, and fields
  // beyond the eighth are dropped.
  for (int k = 0; k < kDiagrammFelder; ++k) text += ReplaceAllCopy(GetField(diagrammText, '|', k), "@", " ") + "|";
  return text;
}

C_PCDlg_proctorModel::C_PCDlg_proctorModel() : CPCDlg1Model(kProctorPruefkriterium) {}

void C_PCDlg_proctorModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  proctorDaten = aufruf.BerechnungsWert(kProctorDatenKey);
  proctorGrafik = aufruf.BerechnungsWert(kProctorGrafikKey);
}

void C_PCDlg_proctorModel::Load() {
  CPCDlg1Model::Load();
  proctorWerte = ProctorWerteAus(ergebnis);
  diagrammDrucken = ProctorDiagrammDrucken(ergebnis);
  Recalculate();
}

void C_PCDlg_proctorModel::Recalculate() {
  for (int i = 0; i < 4; ++i) {
    std::string& wert = proctorWerte[static_cast<size_t>(i)];
    wert = FormatNumber(wert, i == kDichteOhne || i == kDichteGes ? 2 : 1, 1.0);
  }
  sollListe.EvaluateIstwert(proctorWerte[kDichteGes]);
}

// Returns a separate object, so changes made in the test reach this dialog only through
// TakeProctorVersuch.
CProctor2Model C_PCDlg_proctorModel::ProctorVersuch() const {
  CProctor2Model versuch;
  versuch.nurLesen = nurLesen;
  versuch.pruefkriteriumZeile = pruefkriteriumZeile;
  versuch.LoadFrom(proctorDaten, proctorGrafik);
  return versuch;
}

void C_PCDlg_proctorModel::TakeProctorVersuch(const std::string& daten, const std::string& diagrammText) {
  proctorDaten = daten;
  proctorGrafik = ProctorGrafikFuerLaborNr(diagrammText);
  const CRecordEditor satz(daten);
  // The test record alternates water content and density, while proctorWerte holds both water
  // contents first. The values are therefore assigned by name, not in a loop.
  proctorWerte[kWasserOhne] = satz.GetValue(3, 4);
  proctorWerte[kDichteOhne] = satz.GetValue(3, 5);
  proctorWerte[kWasserGes] = satz.GetValue(3, 6);
  proctorWerte[kDichteGes] = satz.GetValue(3, 7);
  // Without oversize correction the whole sample is the sample without oversize.
  if (proctorWerte[kWasserGes].empty()) proctorWerte[kWasserGes] = proctorWerte[kWasserOhne];
  if (proctorWerte[kDichteGes].empty()) proctorWerte[kDichteGes] = proctorWerte[kDichteOhne];
  Recalculate();
}

void C_PCDlg_proctorModel::BuildRecord() {
  Recalculate();
  bool alle = true;
  std::string werte;
  for (size_t i = 0; i < proctorWerte.size(); ++i) {
    if (i > 0) werte += ' ';
    werte += CleanRecordText(proctorWerte[i]);
    // One empty value among the four is enough to mark the record as having no result.
    alle = alle && !proctorWerte[i].empty();
  }
  const std::string tail = diagrammDrucken ? "[1]" : "[0]";
  BuildResultRecord(alle, werte, proctorWerte[kWasserGes] + "|" + proctorWerte[kDichteGes], &tail);
}

void C_PCDlg_proctorModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
  // Replaces the whole list with the two entries that TakeAufruf reads back under the same keys.
  e.berechnungen = {{kProctorDatenKey, proctorDaten}, {kProctorGrafikKey, proctorGrafik}};
}
