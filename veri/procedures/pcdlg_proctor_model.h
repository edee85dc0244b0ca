#pragma once
// The model of the Proctor result dialog C_PCDlg_proctor (criterion 10,
// "Optimaler Wassergehalt und Trockendichte (Proctor)"): the optimum water
// content and the Proctor dry density, each without oversize particles
// ("ohne") and for the whole sample ("ges"), typed in or taken from the
// Proctor test ("Berechnung"). The dry density of the whole sample is the
// actual value the requirement list judges.
//
// Result record: group 1 holds the four values (water content ohne, ges,
// dry density ohne, ges) joined by blanks, group 2 "w ges|rho ges", group 5
// "1" when the diagram is printed. Beside it the dialog keeps the lab
// number's "PC_PROCTOR_DATA" (the Proctor block record) and "PC_PROCTOR_DIA"
// (the diagram text, "@" written as blanks).
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/grading/proctor_modell.h"
#include "veri/procedures/proctor_ergebnis.h"

class C_PCDlg_proctorModel : public CPCDlg1Model {
 public:
  // The four values in the order of the record.
  using enum ProctorWert;

  C_PCDlg_proctorModel();

  std::array<std::string, 4> proctorWerte;  // edits 1007, 1009, 1008, 1010
  std::string proctorDaten;
  std::string proctorGrafik;
  bool diagrammDrucken = false;  // "Proctor Diagramm Drucken ?"

  // The values, print flag and requirement list from the stored result,
  // then Recalculate.
  void Load() override;
  // Water contents to 1 decimal, dry densities to 2 (empty stays empty);
  // the requirement list judges the dry density of the whole sample.
  void Recalculate();

  // "Berechnung": the Proctor test on this dialog's record, read-only when
  // the dialog is.
  CProctor2Model ProctorVersuch() const;
  // After the Proctor test's OK: its record and diagram text, the four
  // values from its results (whole sample = without oversize when the test
  // had no correction), then Recalculate.
  void TakeProctorVersuch(const std::string& daten, const std::string& diagrammText);

  // OK: recalculates (a value confirmed with Enter counts too), then builds
  // ergebnis, ergebnisAusgewertet and erfuelltStatus.
  void BuildRecord();
  // BuildRecord, the base's result, and the Proctor record and diagram text.
  void StoreTo(PruefErgebnis& ergebnis) override;

 protected:
  // The base's part of the lab-number dialog's call, then the Proctor record
  // and diagram text.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
};

// The diagram text as the lab number keeps it: each of the eight fields with
// its "@" written as blanks and followed by "|".
std::string ProctorGrafikFuerLaborNr(const std::string& diagrammText);
