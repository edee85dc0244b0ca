#include "veri/procedures/ui/schuettelabrieb_blatt.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "common/ui/screen_fit.h"
#include "veri/procedures/schuettelabrieb_blatt.h"
#include "veri/procedures/ui/blatt_raster.h"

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
  BlattRaster raster(this, blatt);
  const char* const koepfe[] = {"Bezeichnung", "Kürzel", "Dim.", "Probe 1", "Probe 2", "Probe 3", "Mittelwert"};
  for (int s = 0; s < 7; ++s) raster.Kopf(0, s, koepfe[s]);

  int r = 1;
  for (int z = 0; z < Blatt::kZeilen; ++z) {
    const Zeile& zeile = kZeilen[z];
    if (zeile.abschnitt) {
      raster.Text(r, 0, zeile.abschnitt, 7);
      QFont fett = font();
      fett.setBold(true);
      raster.Grid()->itemAtPosition(r++, 0)->widget()->setFont(fett);
    }
    raster.Text(r, 0, zeile.bezeichnung);
    auto* kuerzel = new CMultiStaticC(this);
    kuerzel->setObjectName(QString::number(zeile.kuerzelId));
    kuerzel->SetText(zeile.kuerzel);
    raster.Grid()->addWidget(kuerzel, r, 1);
    raster.Text(r, 2, zeile.einheit);
    const auto& ids = Blatt::ZeilenIds(z);
    for (size_t s = 0; s < ids.size(); ++s) raster.Zelle(r, 3 + static_cast<int>(s), ids[s]);
    ++r;
  }
  raster.Kopf(r++, 3, "Wert");
  for (const Zusatz& zusatz : kZusatz) {
    raster.Text(r, 0, zusatz.text);
    raster.Text(r, 2, zusatz.einheit);
    raster.Zelle(r++, 3, zusatz.id);
  }
  raster.Grid()->setColumnStretch(7, 1);

  // Twenty-odd rows: scrolled where the screen is too low.
  auto* inhalt = new QWidget;
  inhalt->setLayout(raster.Grid());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CFitScrollArea(inhalt, this), 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 125, 48);
}

C_PCDlg_B_Schuettelabrieb::~C_PCDlg_B_Schuettelabrieb() = default;
