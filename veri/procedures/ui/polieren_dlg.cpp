#include "veri/procedures/ui/polieren_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/polieren_blatt.h"

namespace {

using Model = C_B_PCDlg_PolierenModel;

// Samples of the columns' widths: "Nr.", "K-Z.", " .", ".", three readings,
// "R" / "MW1", "C" / "MW2", "56/C" / "S".
const char* const kMuster[Model::kSpalten] = {"0000", "0000", "00",   "00",   "000",
                                              "000",  "000",  "00.0", "00.0", "0.0000"};

}  // namespace

C_B_PCDlg_Polieren::C_B_PCDlg_Polieren(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5031, parent) {
  // The model's cells: the grid row by row, then PSV, the four single values
  // and their mean.
  const std::vector<BlattZelle>& zellen = blatt.Zellen();
  auto edit = [&](size_t index, const char* muster) { return MakeZellenEdit(zellen[index].id, muster); };

  // One section of four rows; its columns: designation, "Nr.", edge,
  // "K-Z.", " .", ".", the readings, and the three computed columns.
  auto abschnitt = [&](int stein, const char* titel, const char* const(&ergebnisse)[3]) {
    auto* box = new QGroupBox(titel, this);
    box->setObjectName(stein == 0 ? "groupKontrollgestein" : "groupPruefgestein");
    auto* raster = new QGridLayout(box);
    const QString s = QString::number(stein + 1);
    const char* const kopf[] = {" Bezeichnung", "Nr.", "Kante", "K-Z.", " .", "."};
    for (int k = 0; k < 6; ++k)
      raster->addWidget(MakeLabel(box, QString("labelKopf%1_%2").arg(s).arg(k), kopf[k]), 0, k);
    QLabel* ablesungen = MakeLabel(box, "labelAblesungen" + s, "Ablesungen");
    ablesungen->setAlignment(Qt::AlignCenter);
    raster->addWidget(ablesungen, 0, 6, 1, 3);
    for (int k = 0; k < 3; ++k)
      raster->addWidget(MakeLabel(box, QString("labelErgebnis%1_%2").arg(s).arg(k), ergebnisse[k]), 0, 9 + k);
    const char* const bezeichnungen[] = {" R1", " R1", " R2", " R2"};
    const char* const kanten[] = {"I", "II", "I", "II"};
    for (int r = 0; r < 4; ++r) {
      const int zeile = 4 * stein + r;
      const QString n = QString("%1_%2").arg(s).arg(r + 1);
      raster->addWidget(MakeLabel(box, "labelBezeichnung" + n, bezeichnungen[r]), r + 1, 0);
      raster->addWidget(MakeLabel(box, "labelKante" + n, kanten[r]), r + 1, 2);
      for (int spalte = 0; spalte < Model::kSpalten; ++spalte) {
        // Column 2 of the layout is the edge's caption.
        const int layoutSpalte = spalte == 0 ? 1 : spalte + 2;
        const size_t index = static_cast<size_t>(zeile * Model::kSpalten + spalte);
        raster->addWidget(edit(index, kMuster[spalte]), r + 1, layoutSpalte);
      }
    }
    raster->setColumnStretch(Model::kSpalten + 2, 1);
    return box;
  };
  const char* const kontrolle[] = {"R", "C", "56/C"};
  const char* const pruef[] = {"MW1", "MW2", "S"};

  // The required range of C is a reminder; it is not checked.
  QGroupBox* kontrollgestein = abschnitt(0, " Kontrollgestein", kontrolle);
  static_cast<QGridLayout*>(kontrollgestein->layout())
      ->addWidget(MakeLabel(kontrollgestein, "labelSollC", " Soll C = 51 - 61"), 0, Model::kSpalten + 2,
                  Qt::AlignRight);

  // PSV, the single values and their mean.
  const size_t nachRaster = static_cast<size_t>(Model::kZeilen * Model::kSpalten);
  auto* ergebnisse = new QHBoxLayout;
  ergebnisse->addWidget(MakeLabel(this, "labelPsv", " PSV"));
  ergebnisse->addWidget(edit(nachRaster, "00.0"));
  ergebnisse->addSpacing(fontMetrics().averageCharWidth() * 4);
  ergebnisse->addWidget(MakeLabel(this, "labelEinzelwerte", " Einzelwerte"));
  for (size_t i = 1; i <= 4; ++i) ergebnisse->addWidget(edit(nachRaster + i, "000"));
  ergebnisse->addSpacing(fontMetrics().averageCharWidth() * 4);
  ergebnisse->addWidget(edit(nachRaster + 5, "000"));
  ergebnisse->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "labelBerechnung", "Berechnung des Polish Stone Value (PSV):"));
  layout->addWidget(kontrollgestein);
  layout->addWidget(abschnitt(1, "Prüfgestein", pruef));
  layout->addLayout(ergebnisse);
  layout->addLayout(MakeOkCancelRow(this));
}
