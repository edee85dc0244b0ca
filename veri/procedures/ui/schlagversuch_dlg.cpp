#include "veri/procedures/ui/schlagversuch_dlg.h"

#include <QGridLayout>
#include <string>

#include "common/ui/multi_static.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

using Model = CSchlagversuchDlgModel;

// The model's cells, trial by trial: the three head rows in g and %, then
// the seven sieve rows with residue in g, residue in % and passing, then
// the impact value; the final value last.
constexpr int kKopfZellen = 6;
constexpr int kZellenJeVersuch = kKopfZellen + 3 * Model::kZeilen + 1;

}  // namespace

CSchlagversuchDlg::CSchlagversuchDlg(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 183, parent) {
  const std::vector<BlattZelle>& zellen = blatt.Zellen();
  auto id = [&](int index) { return zellen[static_cast<size_t>(index)].id; };

  // Column 0 the row captions; trial t in columns 1 + 3t (g), 2 + 3t (%),
  // 3 + 3t (passing, sieve rows only).
  BlattRaster raster(this, blatt);
  raster.Text(1, 0, "Bestimmungen");
  raster.Text(2, 0, "Einwaage für den\nSchlagversuch");
  raster.Text(3, 0, "Einwaage für die\nSiebung");
  raster.Text(4, 0, "Verlust durch den\nSchlagversuch");
  raster.Text(5, 0, "Prüfsiebe");
  raster.Text(6, 0, "mm");
  const char* const siebe[] = {"8", "5", "2", "0,63", "0,2", "Rest < 0,2", "Summe"};
  for (int z = 0; z < Model::kZeilen; ++z) raster.Text(7 + z, 0, siebe[z]);

  for (int t = 0; t < Model::kVersuche; ++t) {
    const int spalte = 1 + 3 * t;
    const int erste = t * kZellenJeVersuch;
    raster.Kopf(0, spalte, (std::to_string(t + 1) + ". Versuch").c_str(), 3);
    raster.Kopf(1, spalte, "g");
    raster.Kopf(1, spalte + 1, "M.-%");
    for (int z = 0; z < 3; ++z) {
      raster.Zelle(2 + z, spalte, id(erste + 2 * z));
      raster.Zelle(2 + z, spalte + 1, id(erste + 2 * z + 1));
    }
    raster.Kopf(5, spalte, "Rückstand auf\ndem Sieb", 2);
    raster.Kopf(5, spalte + 2, "Durch-\ngang");
    raster.Kopf(6, spalte, "g");
    raster.Kopf(6, spalte + 1, "M.-%");
    raster.Kopf(6, spalte + 2, "M.-%");
    for (int z = 0; z < Model::kZeilen; ++z)
      for (int k = 0; k < 3; ++k) raster.Zelle(7 + z, spalte + k, id(erste + kKopfZellen + 3 * z + k));
  }

  // The impact value of each trial under its trial, then their mean.
  const int werteZeile = 7 + Model::kZeilen;
  raster.Text(werteZeile, 0, "Schlagzertrümmerungswert");
  for (int t = 0; t < Model::kVersuche; ++t) {
    const std::string nr = std::to_string(t + 1);
    raster.Grid()->addWidget(MakeMarkupLabel(this, QString::fromStdString("labelWert" + nr), ("SD<t>SP" + nr).c_str()),
                             werteZeile, 2 + 3 * t, Qt::AlignRight);
    raster.Zelle(werteZeile, 3 + 3 * t, id(t * kZellenJeVersuch + kZellenJeVersuch - 1));
  }
  raster.Text(werteZeile + 1, 0, "Schlagzertrümmerungswert");
  raster.Grid()->addWidget(MakeMarkupLabel(this, "labelEndwert", "SD<t>SPm"), werteZeile + 1, 2, Qt::AlignRight);
  raster.Zelle(werteZeile + 1, 3, id(Model::kVersuche * kZellenJeVersuch));
  raster.Text(werteZeile + 1, 4, "M.-%");
  raster.Abschliessen(nullptr);
}
