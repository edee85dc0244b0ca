#pragma once
// "Korngrößenverteilung": the sieve analysis of a lab number (the view of
// CGeo_KornsummenlinieModel). The table of fractions with their masses and
// percentages on the left; the choice of the specification, the grading
// chart, the characteristic values with their print choice and the
// requirement list on the right. Leaving a mass recomputes everything.
//
// Opened from the lab-number dialog's button "Korngrößenverteilung":
// EditKornsummenlinie runs it on a lab number and stores what the user
// confirmed.
#include <array>
#include <string>

#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/grading/ui/dialog_labnr.h"

class CLaborNr;
class CSollListView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CGeo_KornsummenlinieDlg : public CDialogLabNr {
  Q_OBJECT

 public:
  explicit CGeo_KornsummenlinieDlg(QWidget* parent = nullptr, bool readOnly = false);
  ~CGeo_KornsummenlinieDlg() override;

  // Filled by the caller before the dialog opens.
  CGeo_KornsummenlinieModel model;
  // What the lab number stores, after OK.
  kornsummenlinie::Ergebnis ergebnis;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class Chart;

  void OnInitDialog();
  // Control texts into the model.
  void TakeControls();
  // The model into the controls; the chart is repainted.
  void ShowModel();
  void OnKillFocusAuswaage();

  std::array<QLabel*, CGeo_KornsummenlinieModel::kZeilen> labels_{};
  std::array<QLineEdit*, CGeo_KornsummenlinieModel::kZeilen> massen_{};
  std::array<QLineEdit*, CGeo_KornsummenlinieModel::kZeilen> rueckstaende_{};
  std::array<QLineEdit*, CGeo_KornsummenlinieModel::kZeilen> durchgaenge_{};
  QLineEdit* trockenmasse_;
  QLineEdit* gewaschen_;
  QComboBox* vorschrift_;
  Chart* chart_;
  CSollListView* liste_;
  std::array<QCheckBox*, kKennwertZeilen> druck_{};
  std::array<QLineEdit*, kKennwertZeilen> kennwerte_{};
  QCheckBox* keinUeberkorn_;
  bool initialised_ = false;
  bool closing_ = false;
};

// Runs the dialog on the lab number (its material, specifications,
// "KORNSUMMENLINIE" and "KORNSUMMENLINIE_KENNWERTAUSWAHL"); on OK stores the
// results in their order with the status and saves the lab number. A failed
// write is told to the user and leaves the lab number as it was. True when
// the user confirmed and the lab number was saved.
bool EditKornsummenlinie(QWidget* parent, CLaborNr& record, const Nennkornsiebe& nennkornsiebe,
                         const std::string& dataPath, const std::string& laborNrCaption, bool readOnly);
