#pragma once
// The frost-resistance result dialogs: rows of three single values in M.-%
// with their mean, each row judged by a requirement list of its own.
//   C_PCDlg_widerstandfrost     (template 172) criteria 46 (RC) and 50
//     (HMVA): below 4,0 mm (50: below d/2), below 0,71 mm (not for 50),
//     below 0,063 mm with a test month and grading of its own, and the
//     share below 0,063 mm of sieving plus frost test
//   C_PCDlg_widerstandfrostSts  (template 207) criterion 41 (RC, STS):
//     below 4,0 and below 0,71 mm
// Leaving a value recalculates; "Berechnung" opens the frost sheet (or,
// for id 50 and the mixture row, the weighing sheet). The logic is
// veri/procedures/pcdlg_widerstandfrost_model.h.
#include <array>
#include <functional>
#include <vector>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_widerstandfrost_model.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What both dialogs share: month, grading, the value rows with their means,
// the requirement lists and the test liquid.
class CWiderstandFrostDlg : public CBemDialog {
  Q_OBJECT

 public:
  CWiderstandFrostDlg(const PruefDialogAufruf& aufruf, CWiderstandFrostModel& model, QWidget* parent);
  ~CWiderstandFrostDlg() override;

  CWiderstandFrostModel& FrostModel() { return frostModel_; }

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  void RememberTexts() override;

  // Grid of the value rows: the head in row 0, value row r in grid row
  // r + 1; columns kSpalteKoernung, kSpalteDatum, kSpalteKorn, the three
  // values, the mean and kSpalteButton.
  enum Spalte { kSpalteKoernung = 0, kSpalteDatum, kSpalteKorn, kSpalteWert, kSpalteMittel = 6, kSpalteButton };
  // Puts value row r (edits and mean) into the grid.
  void AddWertZeile(int zeile, const char* korn);
  // A "Berechnung" button that runs the sheet of `lauf` on the model.
  QPushButton* AddBerechnung(const char* id, std::function<BlattAufruf(const BlattStarter&)> lauf);
  // The lists, each under its label, then liquid, remarks and the closing
  // buttons.
  void LayoutUnten(QVBoxLayout* layout, const std::vector<const char*>& labels);

  QGridLayout* werte_;
  QLabel* kopfKorn_;
  CMonatComboBox* pruefdatum_;      // 1037
  CRecentComboBox* pruefkoernung_;  // 1038
  std::array<QLineEdit*, CWiderstandFrostModel::kMaxZeilen * CWiderstandFrostModel::kWerteJeZeile>
      einzelwerte_{};                                                        // 1078-1086
  std::array<QLineEdit*, CWiderstandFrostModel::kMaxZeilen> mittelwerte_{};  // 1087-1089
  // 1113-1116, as many as the dialog has.
  std::array<CSollListView*, CWiderstandFrostModel::kMaxListen> listen_{};
  std::array<QLabel*, CWiderstandFrostModel::kMaxListen> listenLabels_{};
  CRecentComboBox* pruefFluessigkeit_;  // 1422

 private:
  // A value was left: format, average and judge.
  void Recalculate();

  CWiderstandFrostModel& frostModel_;
};

class C_PCDlg_widerstandfrost : public CDialogMitModell<CWiderstandFrostDlg, C_PCDlg_widerstandfrostModel> {
  Q_OBJECT

 public:
  C_PCDlg_widerstandfrost(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_widerstandfrost() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  void RememberTexts() override;

 private:
  CMonatComboBox* pruefdatum2_;      // 1039
  CRecentComboBox* pruefkoernung2_;  // 1040
  QLineEdit* summe_;                 // 1090
};

class C_PCDlg_widerstandfrostSts : public CDialogMitModell<CWiderstandFrostDlg, C_PCDlg_widerstandfrostStsModel> {
  Q_OBJECT

 public:
  C_PCDlg_widerstandfrostSts(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_widerstandfrostSts() override;
};
