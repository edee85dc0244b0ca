#pragma once
// "Proctor Versuch nach DIN 18127" (CProctor2, template 5003): the Proctor
// test, opened by the Proctor result dialog's "Berechnung". Two pages on the
// tab control 1000: "Messwerte" (CPP_Proctor1) and "Grafik" (CPP_Proctor2).
// Button 201 chooses the cylinder from the equipment list "gd_proctor.db"
// ("Gerätedaten", CGeraetedatenDlg; an empty list opens the form of its
// first cylinder at once) on the first page and adjusts the diagram's axes
// ("Grafik Anpassen", CProctorGrafikAnpassenDlg) on the second;
// "Sortieren" (204) sorts the columns by water content after asking.
// Every value that is left evaluates the test again.
//
// OK evaluates once more and writes everything into the Proctor block
// record; the caller then takes ProctorDaten() and DiagrammText(). Cancel
// gives nothing back. Opened read-only, OK is disabled. The logic is
// CProctor2Model.
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/grading/proctor_modell.h"
#include "veri/workspace/achs_texte.h"

class CPP_Proctor1;
class CPP_Proctor2;
class QPushButton;
class QScrollArea;
class QTabWidget;

class CProctor2 : public CModelDialog<CProctor2Model> {
  Q_OBJECT

 public:
  // `versuch`: the test as the result dialog hands it over (loaded and
  // evaluated); `dataPath`: the data folder with "#daten/gd_proctor.db";
  // `achsTexte`: the application's axis titles (null: the default titles).
  CProctor2(CProctor2Model versuch, const std::string& dataPath, const CAchsTexte* achsTexte,
            QWidget* parent = nullptr);
  ~CProctor2() override;

  CProctor2Model& Model() { return model; }
  CPP_Proctor1* Messwerte() const { return messwerte_; }
  CPP_Proctor2* Grafik() const { return grafik_; }

  // After OK: the Proctor block record and the diagram text.
  const std::string& ProctorDaten() const { return proctorDaten_; }
  const std::string& DiagrammText() const { return diagrammText_; }

  // "Gerätedaten": the cylinder chosen from the equipment list, the first one
  // entered there when the list is empty.
  void ChooseProctorCylinder();
  // "Grafik Anpassen": the axes of the diagram.
  void EditGrafikEinstellungen();
  // "Sortieren": the columns by water content, after the question.
  void SortProctorColumns();

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  // A value of the first page was left: evaluate and show.
  void Recalculate();
  void OnManuell();
  // The model into both pages.
  void ShowModel();
  // Button 201's text for the page shown.
  void OnTabChanged();
  void OnButton201();
  void OnSortieren();
  // Large enough for the measured-values page, as far as the screen allows.
  void SizeToContent();

  std::string dataPath_;
  // The axis titles when the caller has none.
  CAchsTexte vorgabeAchsTexte_;
  QTabWidget* tabs_;
  QScrollArea* messwerteRahmen_;
  CPP_Proctor1* messwerte_;
  CPP_Proctor2* grafik_;
  QPushButton* button201_;
  QPushButton* ok_;
  std::string proctorDaten_;
  std::string diagrammText_;
};
