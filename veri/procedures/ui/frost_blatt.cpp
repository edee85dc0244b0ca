#include "veri/procedures/ui/frost_blatt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/ui/blatt_controls.h"

namespace {

enum Spalte { kEinwaageGes = 0, kKorn, kEinwaage, kAbsplitterung };

}  // namespace

C_B_PCDlg_FrostBerech2::C_B_PCDlg_FrostBerech2(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5026, parent) {
  auto* grid = new QGridLayout;
  grid->addWidget(MakeSpaltenKopf(this, "Einwaage ges.\n[g]"), 0, kEinwaageGes);
  grid->addWidget(MakeSpaltenKopf(this, "Korngröße\n[mm]"), 0, kKorn);
  QLabel* einwaageKopf = MakeSpaltenKopf(this, "Einwaage\n[g]");
  einwaageKopf->setObjectName("1208");
  grid->addWidget(einwaageKopf, 0, kEinwaage);
  grid->addWidget(MakeSpaltenKopf(this, "Absplitterung\n[M.-%]"), 0, kAbsplitterung);

  int zeile = 1;
  for (size_t probe = 0; probe < C_B_PCDlg_FrostBerech2Model::kProben; ++probe) {
    const C_B_PCDlg_FrostBerech2Model::ProbeIds& p = C_B_PCDlg_FrostBerech2Model::Ids(probe);
    grid->addWidget(MakeZahlEdit(this, p.einwaage), zeile, kEinwaageGes);
    grid->addWidget(MakeSpaltenKopf(this, "> 4.0"), zeile, kKorn);
    grid->addWidget(MakeZahlEdit(this, p.ueber4), zeile, kEinwaage);
    grid->addWidget(MakeSpaltenKopf(this, "0,71 - 4.0"), zeile + 1, kKorn);
    grid->addWidget(MakeZahlEdit(this, p.zwischen), zeile + 1, kEinwaage);
    grid->addWidget(MakeZahlEdit(this, p.verlustUnter4), zeile + 1, kAbsplitterung);
    grid->addWidget(MakeSpaltenKopf(this, "0.063 - 071"), zeile + 2, kKorn);
    grid->addWidget(MakeZahlEdit(this, p.unter071), zeile + 2, kEinwaage);
    grid->addWidget(MakeZahlEdit(this, p.verlustUnter071), zeile + 2, kAbsplitterung);
    // A gap between the samples.
    grid->setRowMinimumHeight(zeile + 3, fontMetrics().height() / 2);
    zeile += 4;
  }
  grid->addWidget(MakeLabel(this, "labelMittelwert", "Mittelwert:"), zeile, kEinwaageGes, Qt::AlignRight);
  grid->addWidget(MakeSpaltenKopf(this, "0,71 - 4.0"), zeile, kKorn);
  grid->addWidget(MakeZahlEdit(this, 1192), zeile, kAbsplitterung);
  grid->addWidget(MakeSpaltenKopf(this, "0.063 - 071"), zeile + 1, kKorn);
  grid->addWidget(MakeZahlEdit(this, 1202), zeile + 1, kAbsplitterung);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(MakeOkCancelRow(this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

C_B_PCDlg_FrostBerech2::~C_B_PCDlg_FrostBerech2() = default;
