#pragma once
// "Kornform" (CGeo_KornformDlg, template 135) and "Plattigkeitskennzahl"
// (CGeo_PlattigkeitDlg, template 162): the test month, "Berechnen" with the
// sheet's button "...", the value in M.-% and the requirement list. Leaving
// the value rounds and judges it; while "Berechnen" is ticked the value comes
// from the sheet and cannot be typed.
#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/grading/geo_kennzahl.h"

class CMonatComboBox;
class CSollListView;
class QCheckBox;
class QLineEdit;
class QPushButton;

template <typename M>
class CGeoKennzahlDlg : public CDialogMitModell<CPruefDialog, M> {
 public:
  // `istwertText`: the label of the value (UTF-8); `blatt` shows the sheet.
  CGeoKennzahlDlg(const PruefDialogAufruf& aufruf, QWidget* parent, const char* istwertText, BlattView blatt);
  ~CGeoKennzahlDlg() override;

 protected:
  void DataToControls() override;
  void DataFromControls() override;

 private:
  void OnToggleBerechnen();
  void OnBerechnen();

  CMonatComboBox* pruefdatum_;  // 1037
  QCheckBox* berechnen_;        // 1050
  QPushButton* blatt_;          // 1051
  QLineEdit* istwert_;          // 8001
  CSollListView* liste_;        // 5024
  BlattView blattView_;
};

class CGeo_KornformDlg : public CGeoKennzahlDlg<CGeo_KornformModel> {
  Q_OBJECT

 public:
  CGeo_KornformDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
};

class CGeo_PlattigkeitDlg : public CGeoKennzahlDlg<CGeo_PlattigkeitModel> {
  Q_OBJECT

 public:
  CGeo_PlattigkeitDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
};
