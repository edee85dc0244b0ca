#include "veri/procedures/ui/frost_blatt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

enum Spalte { kEinwaageGes = 0, kKorn, kEinwaage, kAbsplitterung };

}  // namespace

C_B_PCDlg_FrostBerech2::C_B_PCDlg_FrostBerech2(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5026, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, kEinwaageGes, "Einwaage ges.\n[g]");
  raster.Kopf(0, kKorn, "Korngröße\n[mm]");
  raster.Kopf(0, kEinwaage, "Einwaage\n[g]");
  raster.Grid()->itemAtPosition(0, kEinwaage)->widget()->setObjectName("1208");
  raster.Kopf(0, kAbsplitterung, "Absplitterung\n[M.-%]");
  auto korn = [&](int zeile, const char* text) { raster.Text(zeile, kKorn, text, 1, Qt::AlignCenter); };

  int zeile = 1;
  for (size_t probe = 0; probe < C_B_PCDlg_FrostBerech2Model::kProben; ++probe) {
    const C_B_PCDlg_FrostBerech2Model::ProbeIds& p = C_B_PCDlg_FrostBerech2Model::Ids(probe);
    raster.Zelle(zeile, kEinwaageGes, p.einwaage);
    korn(zeile, "> 4.0");
    raster.Zelle(zeile, kEinwaage, p.ueber4);
    korn(zeile + 1, "0,71 - 4.0");
    raster.Zelle(zeile + 1, kEinwaage, p.zwischen);
    raster.Zelle(zeile + 1, kAbsplitterung, p.verlustUnter4);
    korn(zeile + 2, "0.063 - 071");
    raster.Zelle(zeile + 2, kEinwaage, p.unter071);
    raster.Zelle(zeile + 2, kAbsplitterung, p.verlustUnter071);
    // A gap between the samples.
    raster.Grid()->setRowMinimumHeight(zeile + 3, fontMetrics().height() / 2);
    zeile += 4;
  }
  raster.Text(zeile, kEinwaageGes, "Mittelwert:", 1, Qt::AlignRight | Qt::AlignVCenter);
  korn(zeile, "0,71 - 4.0");
  raster.Zelle(zeile, kAbsplitterung, 1192);
  korn(zeile + 1, "0.063 - 071");
  raster.Zelle(zeile + 1, kAbsplitterung, 1202);
  raster.Abschliessen(nullptr);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

C_B_PCDlg_FrostBerech2::~C_B_PCDlg_FrostBerech2() = default;
