#pragma once
// "Messwerte" (template 3012), the first page of the Proctor test: the
// cylinder strip (30201 to 30210), ten trial columns of measured rows (mT,
// mT + md, mT + mf, w, mz, delta, mz + mf, h), the computed rows (volume,
// wet and dry density, the values with oversize, pore and air-void
// fractions) and the four oversize and grain-density values. Leaving a value
// tells the dialog (WertVerlassen), which evaluates the test and shows it
// again; "manuell" (30003) switches to water contents typed in. Below the
// table a hint says what is missing while a column shows no dry density
// (the cylinder, a "Zylinder Delta", masses).
//
// The page shows the dialog's CPP_Proctor1Model; it keeps no values itself.
#include <array>
#include <functional>

#include "common/ui/small_controls.h"
#include "veri/grading/proctor_modell.h"

class CStatusStatic;
class QLabel;
class QLineEdit;
class QPushButton;

class CPP_Proctor1 : public CVirtPropertyPage {
  Q_OBJECT

 public:
  // `handlerContext`: the dialog's context of its handlers (they run only
  // while it lives); `wertVerlassen`: a value was left; `manuell`: the
  // "manuell" button was clicked.
  CPP_Proctor1(CPP_Proctor1Model& model, QObject* handlerContext, std::function<void()> wertVerlassen,
               std::function<void()> manuell, QWidget* parent = nullptr);

  void DataToControls();
  void DataFromControls();
  // Mass rows typed unless the water contents are; the water contents
  // typed only in manual mode.
  void ApplyManualMode();
  // No value can be typed any more (a test opened read-only).
  void SetNurLesen();

  // The rows of the measured table, in the order of the model's column.
  static constexpr int kEingabeZeilen = 8;
  static constexpr int kErgebnisZeilen = 7;

 private:
  QLineEdit* ZahlenFeld(const QString& id);

  CPP_Proctor1Model& model_;
  std::array<QLineEdit*, kProctorZylinderTexte> zylinder_{};  // 30202 to 30210; [0] unused
  QLabel* typ_;                                               // 30201
  // [row][column]: mT, mT + md, mT + mf, w, mz, delta, mz + mf, h.
  std::array<std::array<QLineEdit*, kProctorSpalten>, kEingabeZeilen> eingaben_{};
  // [row][column]: V, wet density, dry density, w', dry density with
  // oversize, n, na.
  std::array<std::array<QLabel*, kProctorSpalten>, kErgebnisZeilen> ergebnisse_{};
  std::array<CStatusStatic*, kProctorSpalten> wStrich_{};  // 31704 to 31713
  QLineEdit* ueberkorn_;                                   // 41404
  QLineEdit* ueberkornWasser_;                             // 41504
  QLineEdit* ueberkornDichte_;                             // 41604
  QLineEdit* korndichte_;                                  // 41904
  QPushButton* manuell_;                                   // 30003
  QLabel* hinweis_;                                        // what keeps a column from its density
  bool nurLesen_ = false;
};
