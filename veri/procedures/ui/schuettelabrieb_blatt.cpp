#include "veri/procedures/ui/schuettelabrieb_blatt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "veri/procedures/schuettelabrieb_blatt.h"
#include "veri/procedures/ui/ergebnis_felder.h"

namespace {

using Blatt = C_PCDlg_B_SchuettelabriebModel;

struct Zeile {
  const char* abschnitt;  // section heading above the row, or null
  const char* bezeichnung;
  int kuerzelId;
  const char* kuerzel;
  const char* einheit;
};

// In row order of the model.
const Zeile kZeilen[Blatt::kZeilen] = {
    {"90 Minuten Wasserlagerung", "Masse trocken", 1487, "M<t>tr", "g"},
    {nullptr, "Masse unter Wasser", 1488, "M<t>WA<n>1", "g"},
    {nullptr, "Masse feucht a.d. Luft", 1497, "M<t>LA<n>1", "g"},
    {nullptr, "Volumen", 1502, "V<t>A", "cm³"},
    {"Wasseraufnahme n. 90 Minuten Wasserlagerung", "Masse unter Wasser", 1507, "M<t>WA<n>2", "g"},
    {nullptr, "Masse feucht a.d. Luft", 1512, "M<t>LA<n>2", "g"},
    {nullptr, "Volumen", 1517, "V<t>V", "cm³"},
    {nullptr, "Wasseraufnahme", 1522, "W", "Vol.-%"},
    {"Quellung n. 3 Tagen Wasserlagerung", "Masse unter Wasser", 1527, "M<t>WA<n>2", "g"},
    {nullptr, "Masse feucht a.d. Luft", 1532, "M<t>LA<n>2", "g"},
    {nullptr, "Volumen", 1537, "V<t>Q", "cm³"},
    {nullptr, "Quellung", 1542, "Q", "Vol.-%"},
    {"Schüttelabrieb", "Masse nach Schüttelabrieb", 1547, "M<t>s", "g"},
    {nullptr, "Schüttelabrieb", 1552, "S<t>A", ""},
};

struct Zusatz {
  int id;
  const char* text;
  const char* einheit;
};
const Zusatz kZusatz[] = {{1558, "Rohdichte 0,125 / 2,0", "Mg/m³"},
                          {1560, "Rohdichte 0 / 0,125", "Mg/m³"},
                          {1562, "Rohdichte 0/2", "Mg/m³"},
                          {1564, "Bitumen", "g"}};

}  // namespace

C_PCDlg_B_Schuettelabrieb::C_PCDlg_B_Schuettelabrieb(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5029, parent) {
  auto* inhalt = new QWidget;
  auto* raster = new QGridLayout(inhalt);
  const char* const koepfe[] = {"Bezeichnung", "Kürzel", "Dim.", "Probe 1", "Probe 2", "Probe 3", "Mittelwert"};
  for (int s = 0; s < 7; ++s) raster->addWidget(MakeLabel(this, QString("kopf%1").arg(s), koepfe[s]), 0, s);

  int r = 1;
  for (int z = 0; z < Blatt::kZeilen; ++z) {
    const Zeile& zeile = kZeilen[z];
    if (zeile.abschnitt) {
      QLabel* abschnitt = MakeLabel(this, QString("abschnitt%1").arg(z), zeile.abschnitt);
      QFont fett = abschnitt->font();
      fett.setBold(true);
      abschnitt->setFont(fett);
      raster->addWidget(abschnitt, r++, 0, 1, 7);
    }
    raster->addWidget(MakeLabel(this, QString("bezeichnung%1").arg(z), zeile.bezeichnung), r, 0);
    auto* kuerzel = new CMultiStaticC(this);
    kuerzel->setObjectName(QString::number(zeile.kuerzelId));
    kuerzel->SetText(zeile.kuerzel);
    raster->addWidget(kuerzel, r, 1);
    raster->addWidget(MakeLabel(this, QString("einheit%1").arg(z), zeile.einheit), r, 2);
    const auto& ids = Blatt::ZeilenIds(z);
    for (size_t s = 0; s < ids.size(); ++s) {
      QLineEdit* edit = MakeWertEdit(this, QString::number(ids[s]));
      edit->setAlignment(Qt::AlignCenter);
      raster->addWidget(edit, r, 3 + static_cast<int>(s));
    }
    ++r;
  }

  raster->addWidget(MakeLabel(this, "kopfWert", "Wert"), r++, 3);
  for (const Zusatz& zusatz : kZusatz) {
    raster->addWidget(MakeLabel(this, QString("label%1").arg(zusatz.id), zusatz.text), r, 0);
    raster->addWidget(MakeLabel(this, QString("einheit%1").arg(zusatz.id), zusatz.einheit), r, 2);
    QLineEdit* edit = MakeWertEdit(this, QString::number(zusatz.id));
    edit->setAlignment(Qt::AlignCenter);
    raster->addWidget(edit, r++, 3);
  }
  raster->setColumnStretch(7, 1);

  // Twenty-odd rows: scrolled where the screen is too low.
  auto* rollen = new QScrollArea(this);
  rollen->setObjectName("rollbereich");
  rollen->setWidget(inhalt);
  rollen->setWidgetResizable(true);
  rollen->setFrameShape(QFrame::NoFrame);
  rollen->setMinimumWidth(inhalt->sizeHint().width());
  rollen->setMinimumHeight(std::min(inhalt->sizeHint().height(), screen()->availableGeometry().height() * 3 / 4));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rollen, 1);
  layout->addLayout(MakeOkCancelRow(this));
}

C_PCDlg_B_Schuettelabrieb::~C_PCDlg_B_Schuettelabrieb() = default;
