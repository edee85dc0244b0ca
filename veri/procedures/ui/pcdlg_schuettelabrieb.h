#pragma once
// C_PCDlg_schuettelabrieb (template 182): shaking abrasion of criteria 82,
// 98 and 99. Per series the water absorption, swelling and shaking abrasion
// of three specimens (2200-2219) with their means (2300-2307); "Berechnen"
// (1013 series E, 1014 series F) opens the series' calculation sheet. The
// fillers (82, 99) show series E alone, without its caption. Leaving a
// value recalculates. The logic is C_PCDlg_schuettelabriebModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"

class QLineEdit;

class C_PCDlg_schuettelabrieb : public CDialogMitModell<CPCDlg1, C_PCDlg_schuettelabriebModel> {
  Q_OBJECT

 public:
  C_PCDlg_schuettelabrieb(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_schuettelabrieb() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  void Recalculate();
  void OnBerechnen(bool serieE);

  // By index in the model; null where there is no control.
  std::array<QLineEdit*, 20> einzelwerte_{};
  std::array<QLineEdit*, 8> mittelwerte_{};
};
