#include "veri/procedures/ui/la_blatt_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/la_blatt.h"

namespace {

QLabel* Kopf(QWidget* parent, const char* id, const char* text) {
  QLabel* label = MakeLabel(parent, id, text);
  label->setFrameShape(QFrame::Box);
  return label;
}

}  // namespace

C_B_PCDlg_LASplittSchotter::C_B_PCDlg_LASplittSchotter(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 189, parent) {
  auto* raster = new QGridLayout;
  const char* const kopfIds[] = {"1008", "1006", "1145", "1146", "1147"};
  const char* const kopfTexte[] = {" Bezeichnung:", "Einwaage [g]", "> 1,6mm [g]", "", "Istwert"};
  const char* const formelIds[] = {"1009", "1007", "1148", "1150", "1149"};
  const int editIds[] = {1037, 1033, 1034, 1035, 1036};
  for (int spalte = 0; spalte < 5; ++spalte) {
    raster->addWidget(Kopf(this, kopfIds[spalte], kopfTexte[spalte]), 0, spalte);
    raster->addWidget(Kopf(this, formelIds[spalte], spalte == 0 ? " Formel:" : ""), 1, spalte);
    raster->addWidget(MakeZellenEdit(editIds[spalte], QStringLiteral("Eingabewert E [g]")), 2, spalte);
  }
  // The designation field of the template is not used.
  auto* bezeichnung = findChild<QLineEdit*>("1037");
  bezeichnung->setReadOnly(true);
  bezeichnung->setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "labelBerechnung", "Berechnung:"));
  layout->addLayout(raster);
  layout->addLayout(MakeOkCancelRow(this));
}

void C_B_PCDlg_LASplittSchotter::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  const auto& blatt = ModelAs<C_B_PCDlg_LASplittSchotterModel>();
  const auto texte = blatt.Beschriftungen();
  SetDlgItemTextIfChanged(this, "1006", texte.einwaage);
  SetDlgItemTextIfChanged(this, "1145", texte.rueckstand);
  SetDlgItemTextIfChanged(this, "1146", texte.einzelwert);
  SetDlgItemTextIfChanged(this, "1147", texte.istwert);
  SetDlgItemTextIfChanged(this, "1150", texte.formel);
  // Methylene blue has no R: not reachable, not even with Tab.
  EnableItem(this, "1034", !blatt.IstMethylenblau());
}
