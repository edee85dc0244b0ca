#include "veri/procedures/ui/schotterschlag_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "common/ui/dialog_helpers.h"

C_B_PCDlg_Schotterschlag::C_B_PCDlg_Schotterschlag(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 190, parent) {
  auto* raster = new QGridLayout;
  const char* const spalten[] = {"Einwaage", "Kornform > 3:1", "> 8 mm", "SD"};
  for (int s = 0; s < 4; ++s) {
    QLabel* label = MakeLabel(this, QString("labelSpalte%1").arg(s + 1), spalten[s]);
    label->setAlignment(Qt::AlignCenter);
    raster->addWidget(label, 0, s + 1);
  }
  // E, K, R and SD of each trial; the sums of E and K, an unused cell and
  // the mean SD below them.
  const int ids[4][4] = {
      {1147, 1145, 1146, 1148}, {1410, 1411, 1412, 1413}, {1430, 1431, 1432, 1433}, {1450, 1451, 1452, 1453}};
  for (int z = 0; z < 4; ++z) {
    if (z < 3) {
      const std::string versuch = "Versuch " + std::to_string(z + 1);
      raster->addWidget(MakeLabel(this, QString("labelVersuch%1").arg(z + 1), versuch.c_str()), z + 1, 0);
    }
    for (int s = 0; s < 4; ++s)
      raster->addWidget(MakeZellenEdit(ids[z][s], QStringLiteral("Kornform > 3:1")), z + 1, s + 1);
  }
  findChild<QLineEdit*>("1452")->hide();

  auto* kornform = new QHBoxLayout;
  kornform->addWidget(MakeLabel(this, "labelKornform", "Kornform:"));
  kornform->addWidget(MakeZellenEdit(1165));
  kornform->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "labelBerechnung", "Berechnung:"));
  layout->addLayout(raster);
  layout->addLayout(kornform);
  layout->addLayout(MakeOkCancelRow(this));
}
