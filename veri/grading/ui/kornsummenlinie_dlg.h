#pragma once
// "Korngrößenverteilung": the sieve analysis of a lab number (the view of
// CGeo_KornsummenlinieModel). The table of fractions with their masses and
// percentages on the left; the choice of the specification, the grading
// chart, the characteristic values with their print choice and the
// requirement list on the right. Leaving a mass recomputes everything.
// Shift+Alt+click on the chart (or Shift+Alt+Enter) opens the grading-curve
// editor (CVseDlg) once a total mass is entered.
//
// Opened from the lab-number dialog's button "Korngrößenverteilung" with the
// call of MakeKornsummenlinieAufruf; after OK, Ergebnis() is what the lab
// number stores (StoreKornsummenlinie).
#include <array>
#include <string>

#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/kornsummenlinie_modell.h"

class CLaborNr;
class CSollListView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CGeo_KornsummenlinieDlg : public CDialogMitModell<CDialogLabNr, CGeo_KornsummenlinieModel> {
  Q_OBJECT

 public:
  CGeo_KornsummenlinieDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_KornsummenlinieDlg() override;

  // What the lab number stores, after OK.
  const kornsummenlinie::Ergebnis& Ergebnis() const { return ergebnis_; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  class Chart;

  // Control texts into the model.
  void TakeControls();
  // The model into the controls; the chart is repainted.
  void ShowModel();
  void OnKillFocusAuswaage();
  // A click on the chart with Shift and Alt: the grading-curve editor on a
  // typed dry mass; its accepted curve becomes the masses of the fractions.
  void OnClickDiagramm();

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
  kornsummenlinie::Ergebnis ergebnis_;
};

// The button "Korngrößenverteilung" of the lab-number dialog: the dialog on
// the lab number's call (MakeKornsummenlinieAufruf), its result stored
// (StoreKornsummenlinie: a failed write is told and leaves the lab number as
// it was). True when the user confirmed and the lab number was saved.
bool EditKornsummenlinie(QWidget* parent, CLaborNr& record, const Nennkornsiebe& nennkornsiebe,
                         const std::string& dataPath, const std::string& laborNrCaption, bool readOnly);
