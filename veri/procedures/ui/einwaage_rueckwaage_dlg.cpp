#include "veri/procedures/ui/einwaage_rueckwaage_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"

namespace {

using Model = C_B_PCDlg_EinwaageRueckwaageModel;

// Mass before, mass after, single value, mean of each row.
constexpr int kZeilenIds[Model::kMaxZeilen][4] = {
    {1147, 1145, 1146, 1148}, {1410, 1411, 1412, 1413}, {1430, 1431, 1432, 1433}};

}  // namespace

C_B_PCDlg_EinwaageRueckwaage::C_B_PCDlg_EinwaageRueckwaage(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 208, parent) {
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(MakeLabel(this, "labelBerechnung", "Berechnung:"));
  kopf->addWidget(MakeLabel(this, "1623", ""), 1);

  auto* raster = new QGridLayout;
  const char* const spalten[] = {"Einwaage\n[g]", "Rückwaage\n[g]", "Einzelwerte\n[M-%]", "Mittelwert\n[M-%]"};
  for (int s = 0; s < 4; ++s) {
    QLabel* label = MakeLabel(this, QString("labelSpalte%1").arg(s + 1), spalten[s]);
    label->setAlignment(Qt::AlignCenter);
    raster->addWidget(label, 0, s);
  }
  for (int z = 0; z < Model::kMaxZeilen; ++z)
    for (int s = 0; s < 4; ++s)
      raster->addWidget(MakeZellenEdit(kZeilenIds[z][s], QStringLiteral("Einzelwerte")), z + 1, s);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(raster);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

void C_B_PCDlg_EinwaageRueckwaage::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  const auto& blatt = ModelAs<Model>();
  SetDlgItemTextIfChanged(this, "1623", blatt.beschreibung);
  for (int z = 0; z < Model::kMaxZeilen; ++z) {
    const bool gezeigt = z < blatt.zeilenAnzahl;
    for (int s = 0; s < 4; ++s) {
      const bool mittel = s == 3;
      ShowDlgItem(this, std::to_string(kZeilenIds[z][s]).c_str(), gezeigt && (!mittel || z == blatt.zeilenAnzahl - 1));
    }
  }
  adjustSize();
}
