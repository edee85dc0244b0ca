#pragma once
// C_PCDlg_proctor (template 174): the result of criterion 10, the optimum
// water content (1007 without oversize, 1009 whole sample) and the Proctor
// dry density (1008, 1010), typed in or taken from the Proctor test, which
// "Berechnung" (1019) opens (CProctor2, veri/grading/ui/proctor2_dlg.h).
// The dry density of the whole sample is judged by the requirement list
// (5024); "Proctor Diagramm Drucken ?" (1370) puts the diagram into the
// report. Leaving a value formats it and judges again; OK does the same
// before it builds the record. After OK the lab number keeps the result and
// the Proctor test's record and diagram text; Cancel keeps nothing, also
// when the Proctor test was confirmed meanwhile. The logic is
// C_PCDlg_proctorModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_proctor_model.h"

class QCheckBox;
class QLineEdit;

class C_PCDlg_proctor : public CDialogMitModell<CPCDlg1, C_PCDlg_proctorModel> {
  Q_OBJECT

 public:
  C_PCDlg_proctor(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_proctor() override;

  // "Berechnung": the Proctor test on the dialog's record; its results after
  // its OK.
  void OnBerechnung();

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  // A value was left: formatted and judged.
  void Recalculate();

  // In the model's order: water content ohne (1007), ges (1009), dry density
  // ohne (1008), ges (1010).
  std::array<QLineEdit*, 4> werte_{};
  QCheckBox* diagrammDrucken_;  // 1370
};
