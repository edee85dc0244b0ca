#include "veri/procedures/ui/polieren_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/polieren_blatt.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

using Model = C_B_PCDlg_PolierenModel;

// Layout columns: designation, "Nr.", edge, "K-Z.", " .", ".", the three
// readings, and the three computed columns.
constexpr int kKante = 2;
int LayoutSpalte(int spalte) {
  return spalte == 0 ? 1 : spalte + 2;
}

}  // namespace

C_B_PCDlg_Polieren::C_B_PCDlg_Polieren(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5031, parent) {
  // The model's cells: the grid row by row, then PSV, the four single values
  // and their mean.
  const std::vector<BlattZelle>& zellen = blatt.Zellen();
  auto id = [&](int index) { return zellen[static_cast<size_t>(index)].id; };

  // One framed section of four rows per stone.
  auto abschnitt = [&](int stein, const char* titel, const char* const(&ergebnisse)[3]) {
    BlattRaster raster(this, blatt);
    const char* const kopf[] = {" Bezeichnung", "Nr.", "Kante", "K-Z.", " .", "."};
    for (int k = 0; k < 6; ++k) raster.Text(0, k, kopf[k]);
    raster.Kopf(0, 6, "Ablesungen", 3);
    for (int k = 0; k < 3; ++k) raster.Kopf(0, 9 + k, ergebnisse[k]);
    const char* const bezeichnungen[] = {" R1", " R1", " R2", " R2"};
    const char* const kanten[] = {"I", "II", "I", "II"};
    for (int r = 0; r < 4; ++r) {
      raster.Text(r + 1, 0, bezeichnungen[r]);
      raster.Text(r + 1, kKante, kanten[r]);
      for (int spalte = 0; spalte < Model::kSpalten; ++spalte)
        raster.Zelle(r + 1, LayoutSpalte(spalte), id((4 * stein + r) * Model::kSpalten + spalte));
    }
    raster.Grid()->setColumnStretch(LayoutSpalte(Model::kSpalten), 1);
    auto* box = new QGroupBox(QString::fromUtf8(titel), this);
    box->setLayout(raster.Grid());
    return box;
  };
  const char* const kontrolle[] = {"R", "C", "56/C"};
  const char* const pruef[] = {"MW1", "MW2", "S"};
  QGroupBox* kontrollgestein = abschnitt(0, " Kontrollgestein", kontrolle);
  // The required range of C is a reminder; it is not checked.
  static_cast<QGridLayout*>(kontrollgestein->layout())
      ->addWidget(MakeLabel(kontrollgestein, "labelSollC", " Soll C = 51 - 61"), 0, LayoutSpalte(Model::kSpalten),
                  Qt::AlignRight);
  QGroupBox* pruefgestein = abschnitt(1, "Prüfgestein", pruef);

  // PSV, the single values and their mean.
  const int nachRaster = Model::kZeilen * Model::kSpalten;
  BlattRaster ergebnisse(this, blatt);
  ergebnisse.Zeile(0, {" PSV"}, {id(nachRaster)});
  ergebnisse.Zeile(
      1, {" Einzelwerte"},
      {id(nachRaster + 1), id(nachRaster + 2), id(nachRaster + 3), id(nachRaster + 4), id(nachRaster + 5)});
  ergebnisse.Grid()->setColumnStretch(6, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "labelBerechnung", "Berechnung des Polish Stone Value (PSV):"));
  layout->addWidget(kontrollgestein);
  layout->addWidget(pruefgestein);
  layout->addLayout(ergebnisse.Grid());
  layout->addLayout(MakeOkCancelRow(this));
}
