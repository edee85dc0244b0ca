#pragma once
// "Grafik" (template 3052), the second page of the Proctor test: the results
// at the Proctor density and at 98, 97 and 95 % of it (water contents, lower
// and upper where two stand under one head; densities; pore and air-void
// fractions), the optimum without oversize correction, and the Proctor
// diagram in the drawing area 302, painted by the Proctor painter
// (PaintProctorGrafik) on the page's diagram text, which is rebuilt and
// written into block 5 of the record before every drawing.
//
// The page shows the dialog's CProctor2Model; it keeps no values itself.
#include <array>

#include "common/ui/small_controls.h"
#include "veri/grading/proctor_modell.h"

class CAchsTexte;
class QLineEdit;

class CPP_Proctor2 : public CVirtPropertyPage {
  Q_OBJECT

 public:
  // `achsTexte`: the application's axis titles; they outlive the page.
  CPP_Proctor2(CProctor2Model& versuch, const CAchsTexte& achsTexte, QWidget* parent = nullptr);

  // The result texts into their fields; the diagram is drawn again.
  void DataToControls();
  // The drawing area (302).
  QWidget* Zeichenflaeche() const;

 private:
  class Diagramm;

  CProctor2Model& versuch_;
  // Water contents (optimum, 98 % lower and upper, 97 %, 95 %), densities
  // and pore fractions (100, 98, 97, 95 %), air-void fractions like the
  // water contents, the optimum and its density without oversize.
  std::array<QLineEdit*, kProctorWassergehalte> wassergehalte_{};
  std::array<QLineEdit*, 4> dichten_{};
  std::array<QLineEdit*, 4> porenanteile_{};
  std::array<QLineEdit*, kProctorWassergehalte> luftporen_{};
  QLineEdit* wOptOhne_;        // 30603
  QLineEdit* rhoProctorOhne_;  // 30703
  Diagramm* diagramm_;
};
