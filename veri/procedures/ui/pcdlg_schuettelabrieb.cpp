/*
 * Builds one grid of fields for two series of specimens and carries their texts between the
 * controls and the model. The constructor fills the grid from two small tables, so a field's
 * place, its control id and its index in the model come from the same numbers. OnInitDialog then
 * hides the second series where the model has only the first. Typed values reach the model through
 * DataFromControls, the model computes, and DataToControls shows values and means.
 */
#include "veri/procedures/ui/pcdlg_schuettelabrieb.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/ergebnis_felder.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

// The controls of series F, hidden for a single series.
constexpr const char* kSerieF[] = {"1096", "1045", "1046", "1097", "1099", "1136", "1137",
                                   "1138", "2210", "2211", "2212", "2213", "2214", "2215",
                                   "2217", "2218", "2219", "2304", "2305", "2307", "1014"};

// Positions within one series; for series F the constructor adds 10 to wert and 4 to mittel.
struct Reihe {
  int wert;    // first single value in the series
  int mittel;  // mean in the series
  const char* text;
};
// The indexes have gaps: after values 3 to 5 comes 7, and after mean 1 comes 3. Values 6 and 16
// and means 2 and 6 therefore get no control, and their pointers stay null.
constexpr Reihe kReihen[] = {
    {0, 0, "Wasseraufnahme [Vol.-%]"}, {3, 1, "Quellung [Vol.-%]"}, {7, 3, "Schüttelabrieb [M.-%]"}};

}  // namespace

C_PCDlg_schuettelabrieb::C_PCDlg_schuettelabrieb(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  auto* raster = new QGridLayout;
  raster->addWidget(MakeLabel(this, "labelEinzelwerte", "Einzelwerte"), 0, 1, 1, 3, Qt::AlignCenter);
  raster->addWidget(MakeLabel(this, "labelIstwert", "Istwert"), 0, 5, Qt::AlignCenter);

  struct Serie {
    bool e;
    const char *caption, *berechnen;
    const char* labels[3];
    const char* mittelLabels[3];
  };
  const Serie serien[] = {
      {true, "1096", "1013", {"labelE0", "labelE1", "labelE3"}, {"mittelE0", "mittelE1", "mittelE3"}},
      {false, "1045", "1014", {"1046", "1097", "1099"}, {"1136", "1137", "1138"}}};
  for (const Serie& serie : serien) {
    const int b = serie.e ? 0 : 10;
    // With only the header row present rowCount() is 1, so series E takes rows 1 to 4 and series F
    // rows 5 to 8, each with its caption row first.
    int zeile = raster->rowCount();
    raster->addWidget(MakeLabel(this, serie.caption, serie.e ? "Serie E" : "Serie F"), zeile, 0);
    QPushButton* berechnen = MakeButton(this, serie.berechnen, "Berechnen");
    // The click handler runs after serien is gone, so it captures a copy of the flag and not the
    // loop's reference.
    const bool e = serie.e;
    connect(berechnen, &QPushButton::clicked, this, [this, e] { OnBerechnen(e); });
    raster->addWidget(berechnen, zeile, 6);
    for (size_t r = 0; r < std::size(kReihen); ++r) {
      ++zeile;
      raster->addWidget(MakeLabel(this, serie.labels[r], kReihen[r].text), zeile, 0);
      for (int p = 0; p < 3; ++p) {
        // The third swelling value of series F, for example, is 10 + 3 + 2 = 15 and stands in
        // column 3.
        const size_t i = static_cast<size_t>(b + kReihen[r].wert + p);
        QLineEdit* edit = MakeWertEdit(this, QString::number(C_PCDlg_schuettelabriebModel::kErsteWertId + i));
        OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
        einzelwerte_[i] = edit;
        raster->addWidget(edit, zeile, 1 + p);
      }
      raster->addWidget(MakeLabel(this, serie.mittelLabels[r], "i.M."), zeile, 4);
      const size_t m = static_cast<size_t>((serie.e ? 0 : 4) + kReihen[r].mittel);
      mittelwerte_[m] = MakeWertEdit(this, QString::number(C_PCDlg_schuettelabriebModel::kErsteMittelId + m), true);
      raster->addWidget(mittelwerte_[m], zeile, 5);
    }
  }
  raster->setColumnStretch(7, 1);

  LayoutSpalte(raster);
}

C_PCDlg_schuettelabrieb::~C_PCDlg_schuettelabrieb() = default;

void C_PCDlg_schuettelabrieb::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  if (Model().nurSerieE)
    for (const char* id : kSerieF) ShowDlgItem(this, id, false);
  DataToControls();
}

void C_PCDlg_schuettelabrieb::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_schuettelabriebModel& m = Model();
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (einzelwerte_[i]) SetTextIfChanged(einzelwerte_[i], m.einzelwerte[i]);
  for (size_t i = 0; i < mittelwerte_.size(); ++i)
    if (mittelwerte_[i]) SetTextIfChanged(mittelwerte_[i], m.mittelwerte[i]);
}

// The means are not read back; they flow only from the model to the controls.
void C_PCDlg_schuettelabrieb::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_schuettelabriebModel& m = Model();
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (einzelwerte_[i]) m.einzelwerte[i] = platform::ToCp1252(einzelwerte_[i]->text());
}

void C_PCDlg_schuettelabrieb::Recalculate() {
  Rechne([this] { Model().Recalculate(); });
}

// The typed values must be in the model before the sheet starts. The fields are rewritten only
// after a confirmed sheet, so any other outcome leaves the texts as typed.
void C_PCDlg_schuettelabrieb::OnBerechnen(bool serieE) {
  DataFromControls();
  const BlattStarter starter = [this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); };
  if (Model().Berechnen(serieE, starter) == BlattAufruf::Bestaetigt) DataToControls();
}
