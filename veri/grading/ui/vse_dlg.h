#pragma once
// "VSE": the grading-curve editor (the view of CVseModel), opened from the
// grain-size dialog by a click on its chart with Shift and Alt held. The
// button "Ende ..." stands above the drawing area ("1008"), which shows the
// chart in millimetres of the screen and takes the mouse: over a movable
// point the cursor becomes the vertical-resize arrow and the point can be
// dragged up or down; elsewhere the caption shows size and percentage under
// the mouse. "Ende ...", Enter, Escape and closing the window all leave it
// the same way: after a change the question whether to take it over.
//
// Run it with RunModelDialog<CVseDlg>(aufruf, parent): the edited call after
// "Ja", none when nothing moved or the changes were not wanted.
#include "common/ui/model_dialog.h"
#include "veri/grading/vse_modell.h"

class CVseDlg : public CModelDialog<CVseModel> {
  Q_OBJECT

 public:
  CVseDlg(const VseAufruf& aufruf, QWidget* parent = nullptr);
  ~CVseDlg() override;

  // The call with the edited points text, after acceptance.
  const VseAufruf& Ergebnis() const { return ergebnis_; }

  // "Ende ..." and Enter.
  void accept() override;
  // Escape and closing the window: the same as "Ende ...".
  void reject() override;

 private:
  class Zeichenflaeche;

  void Beenden();

  VseAufruf ergebnis_;
};
