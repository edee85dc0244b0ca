#include "veri/procedures/ui/alkali_eingabe_blatt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "veri/procedures/alkali_auswertung.h"
#include "veri/procedures/ui/blatt_controls.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

using EinModel = CPcDlg_B_AlkaliEinModel;

// The petrographic test has the classes 4/8 to 16/32 only.
constexpr int kErsteGrosseKlasse = 2;

// A row of the tables: its label (with caption tags when `caption` names
// the static that paints them), unit, the classes it has and the id of the
// cell of each of those classes.
struct Zeile {
  const char* label;
  int caption;
  const char* einheit;
  int ersteKlasse;
  std::array<int, kAlkaliKlassen> ids;
};

const Zeile kPetrographie[] = {
    {"Einwaage", 0, "g", 2, {0, 0, 1451, 1471, 1491}},
    {"Alkaliunempfindliche Bestandteile", 0, "M.-%", 2, {0, 0, 1452, 1472, 1492}},
    {"Flint", 0, "M.-%", 2, {0, 0, 1453, 1473, 1493}},
    {"Opalsandstein einschl. Kieselkreide und fragliche Bestandteile", 0, "M.-%", 2, {0, 0, 1454, 1474, 1494}},
};

const Zeile kNaoh[] = {
    {"Einwaage", 0, "g", 0, {1415, 1435, 1455, 1475, 1495}},
    {"Masse nach NaOH-Test (abzügl. G<t>NW<n>) ", 1611, "g", 0, {1416, 1436, 1456, 1476, 1496}},
    {"Opalsandstein u. reaktionsfähiger Flint ", 0, "M.-%", 0, {1417, 1437, 0, 0, 0}},
    {"Opalsandstein (W<t>O>4<n>)", 1612, "g", 2, {0, 0, 1457, 1477, 1497}},
    {"Erweichte Körner (G<t>NW<n>)", 1613, "g", 2, {0, 0, 1458, 1478, 1498}},
    {"", 0, "M.-%", 2, {0, 0, 1459, 1479, 1499}},
    {"Flintrohdichte", 0, "kg/m³", 2, {0, 0, 1460, 1480, 1500}},
    {"Reaktionsfähiger Flint (W<t>rF<n>)", 1617, "M.-%", 2, {0, 0, 1461, 1481, 1501}},
    {"5 x W<t>O>4<n> + 1 x W<t>rF<n>", 1618, "M.-%", 2, {0, 0, 1462, 1482, 1502}},
};

QLabel* MakeZeilenLabel(QWidget* parent, const Zeile& zeile) {
  if (!zeile.caption) {
    // A long label takes two lines rather than the width of the sheet.
    auto* label = new QLabel(QString::fromUtf8(zeile.label), parent);
    label->setWordWrap(true);
    return label;
  }
  return MakeMarkupLabel(parent, QString::number(zeile.caption), zeile.label);
}

// The head "Prüfkornklasse" (or `titel`) / "mm" over the classes from
// `ersteKlasse` on, in row `row` of the grid.
void AddKopf(QWidget* parent, QGridLayout* grid, int row, const char* titel, int ersteKlasse) {
  grid->addWidget(new QLabel(QString::fromUtf8(titel), parent), row, 0);
  grid->addWidget(new QLabel("mm", parent), row, 1);
  for (int k = ersteKlasse; k < kAlkaliKlassen; ++k)
    grid->addWidget(MakeSpaltenKopf(parent, kAlkaliKlassenNamen[k]), row, 2 + k);
}

// A table of value rows under its head from row `row` of the grid; the row
// after it.
int AddTabelle(QWidget* parent, BlattRaster& raster, int row, std::span<const Zeile> zeilen, int ersteKlasse) {
  QGridLayout* grid = raster.Grid();
  AddKopf(parent, grid, row++, "Prüfkornklasse", ersteKlasse);
  for (const Zeile& zeile : zeilen) {
    grid->addWidget(MakeZeilenLabel(parent, zeile), row, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(zeile.einheit), parent), row, 1);
    for (int k = zeile.ersteKlasse; k < kAlkaliKlassen; ++k)
      if (const int id = zeile.ids[static_cast<size_t>(k)]) raster.Zelle(row, 2 + k, id);
    ++row;
  }
  return row;
}

QLabel* MakeUeberschrift(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

}  // namespace

CPcDlg_B_AlkaliEin::CPcDlg_B_AlkaliEin(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 5043, parent) {
  // Both value tables in one grid, so that their classes line up.
  BlattRaster raster(this, blatt);
  QGridLayout* werte = raster.Grid();
  int row = 0;
  werte->addWidget(MakeUeberschrift(this, "Petrographische Prüfung (Abschnitt A 5.3)"), row++, 0, 1, 7);
  row = AddTabelle(this, raster, row, kPetrographie, kErsteGrosseKlasse);
  werte->setRowMinimumHeight(row++, fontMetrics().height());
  werte->addWidget(
      MakeUeberschrift(this, "Prüfung des Anteils an alkaliempfindlichen Bestandteilen (Abschnitte A.6.3 und A.7.3)"),
      row++, 0, 1, 7);
  AddTabelle(this, raster, row, kNaoh, 0);
  werte->setColumnStretch(0, 1);

  // The classification: a radio button per class and level, the "EI" marks.
  auto* einstufung = new QGridLayout;
  AddKopf(this, einstufung, 0, "Kornklasse", 0);
  row = 1;
  for (int block = 0; block < 2; ++block) {
    einstufung->addWidget(MakeUeberschrift(this, block == 0 ? "Opalsandstein" : "Opalsandstein und Flint"), row++, 0, 1,
                          2);
    static const char* const kStufen[2][EinModel::kKlassenStufen] = {{"n/a", "EI-O", "EII-O", "EIII-O"},
                                                                     {"n/a", "EI-OF", "EII-OF", "EIII-OF"}};
    for (int k = 0; k < kAlkaliKlassen; ++k) {
      const size_t wahl = static_cast<size_t>(block * kAlkaliKlassen + k);
      klassenWahl_[wahl] = new QButtonGroup(this);
    }
    for (int stufe = 0; stufe < EinModel::kKlassenStufen; ++stufe, ++row) {
      einstufung->addWidget(new QLabel(kStufen[block][stufe], this), row, 0, 1, 2);
      for (int k = 0; k < kAlkaliKlassen; ++k) {
        const int wahl = block * kAlkaliKlassen + k;
        auto* button = new QRadioButton(this);
        button->setObjectName(QString::number(EinModel::KlassenWahlId(wahl, stufe)));
        klassenWahl_[static_cast<size_t>(wahl)]->addButton(button, stufe);
        einstufung->addWidget(button, row, 2 + k, Qt::AlignCenter);
      }
    }
  }
  einstufung->addWidget(new QLabel("Einstufung", this), row, 0);
  einstufung->addWidget(new QLabel("EI", this), row, 1);
  for (int k = 0; k < kAlkaliKlassen; ++k) {
    einstufungEI_[static_cast<size_t>(k)] = new QCheckBox(this);
    einstufungEI_[static_cast<size_t>(k)]->setObjectName(QString::number(EinModel::EinstufungId(k)));
    einstufung->addWidget(einstufungEI_[static_cast<size_t>(k)], row, 2 + k, Qt::AlignCenter);
  }
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(MakeUeberschrift(this, "Einstufung der Alkaliempfindlichkeitsklasse (Tabellen 1 und 2)"));
  rechts->addLayout(einstufung);
  SetBlattLayout(this, werte, rechts);
}

CPcDlg_B_AlkaliEin::~CPcDlg_B_AlkaliEin() = default;

void CPcDlg_B_AlkaliEin::DataToControls() {
  CPCBerDlg::DataToControls();
  EinModel& m = Model();
  for (size_t w = 0; w < klassenWahl_.size(); ++w)
    if (QAbstractButton* button = klassenWahl_[w]->button(m.klassenWahl[w])) button->setChecked(true);
  for (size_t k = 0; k < einstufungEI_.size(); ++k) einstufungEI_[k]->setChecked(m.einstufungEI[k] != 0);
}

void CPcDlg_B_AlkaliEin::DataFromControls() {
  CPCBerDlg::DataFromControls();
  EinModel& m = Model();
  for (size_t w = 0; w < klassenWahl_.size(); ++w) m.klassenWahl[w] = std::max(0, klassenWahl_[w]->checkedId());
  for (size_t k = 0; k < einstufungEI_.size(); ++k) m.einstufungEI[k] = einstufungEI_[k]->isChecked() ? 1 : 0;
}
