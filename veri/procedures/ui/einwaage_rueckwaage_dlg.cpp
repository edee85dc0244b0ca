#include "veri/procedures/ui/einwaage_rueckwaage_dlg.h"

#include <QGridLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

using Einwaage = C_B_PCDlg_EinwaageRueckwaageModel;

// Mass before, mass after, single value, mean of each row.
constexpr int kZeilenIds[Einwaage::kMaxZeilen][4] = {
    {1147, 1145, 1146, 1148}, {1410, 1411, 1412, 1413}, {1430, 1431, 1432, 1433}};

}  // namespace

C_B_PCDlg_EinwaageRueckwaage::C_B_PCDlg_EinwaageRueckwaage(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 208, parent) {
  BlattRaster raster(this, blatt);
  // The opener's description beside "Berechnung:".
  raster.Grid()->addWidget(MakeLabel(this, "1623", ""), 0, 0, 1, 4);
  const char* const spalten[] = {"Einwaage\n[g]", "Rückwaage\n[g]", "Einzelwerte\n[M-%]", "Mittelwert\n[M-%]"};
  for (int s = 0; s < 4; ++s) raster.Kopf(1, s, spalten[s]);
  for (int z = 0; z < Einwaage::kMaxZeilen; ++z)
    for (int s = 0; s < 4; ++s) raster.Zelle(z + 2, s, kZeilenIds[z][s]);
  raster.Abschliessen();
}

void C_B_PCDlg_EinwaageRueckwaage::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  const auto& blatt = Model();
  SetDlgItemTextIfChanged(this, "1623", blatt.beschreibung);
  ShowDlgItem(this, "1623", !blatt.beschreibung.empty());
  for (int z = 0; z < Einwaage::kMaxZeilen; ++z) {
    const bool gezeigt = z < blatt.zeilenAnzahl;
    for (int s = 0; s < 4; ++s) {
      const bool mittel = s == 3;
      ShowDlgItem(this, std::to_string(kZeilenIds[z][s]).c_str(), gezeigt && (!mittel || z == blatt.zeilenAnzahl - 1));
    }
  }
  adjustSize();
}
