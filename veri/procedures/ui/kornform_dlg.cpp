#include "veri/procedures/ui/kornform_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"

C_B_PCDlg_Kornform::C_B_PCDlg_Kornform(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 203, parent) {
  auto* raster = new QGridLayout;
  auto zentriert = [this](const QString& id, const char* text) {
    QLabel* label = MakeLabel(this, id, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  // "schlecht" and "gut" over [g] and [%], "Summe" over [g].
  raster->addWidget(zentriert("3000", "schlecht"), 0, 0, 1, 2);
  raster->addWidget(zentriert("3001", "gut"), 0, 2, 1, 2);
  raster->addWidget(zentriert("3002", "Summe"), 0, 4);
  const char* const einheiten[] = {"[g]", "[%]", "[g]", "[%]", "[g]"};
  const int ids[] = {1239, 1240, 1241, 1242, 1243};
  for (int s = 0; s < 5; ++s) {
    raster->addWidget(zentriert(QString("labelEinheit%1").arg(s + 1), einheiten[s]), 1, s);
    raster->addWidget(MakeZellenEdit(ids[s]), 2, s);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "3004", "Anteil an geformten Korn"));
  layout->addLayout(raster);
  layout->addLayout(MakeOkCancelRow(this));
}
