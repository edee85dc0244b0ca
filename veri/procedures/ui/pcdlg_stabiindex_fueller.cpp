/*
 * Lays out a fixed table of four filler-bitumen mixtures and two result fields below it, and moves
 * their texts to and from the model. Only the softening points are input: leaving one hands the
 * model's calculation to Rechne, and DataToControls shows the increases and the index. The rows of
 * the table, the control ids and the array indexes all follow the same row counter, so they have
 * to change together.
 */
#include "veri/procedures/ui/pcdlg_stabiindex_fueller.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/ergebnis_felder.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_StabiIndexfueller::C_PCDlg_StabiIndexfueller(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  auto* tabelle = new QGridLayout;
  const char* const koepfe[] = {"Füller\n[M.-%]", "Bitumen\n[M.-%]", "EP Ruk\n[°C]", "EP dRuk\n[°C]",
                                "Verhältnis\nFüller / Bitumen"};
  for (int s = 0; s < 5; ++s) {
    QLabel* kopf = MakeLabel(this, QString("kopf%1").arg(s), koepfe[s]);
    kopf->setAlignment(Qt::AlignCenter);
    tabelle->addWidget(kopf, 0, s);
  }
  struct Zeile {
    const char *fueller, *bitumen, *verhaeltnis;
  };
  // Filler and bitumen add up to 100 in each row, and the last text is their quotient: 60 / 40 =
  // 1.5, 65 / 35 = 1,86. The texts are labels only; no calculation here reads them.
  const Zeile zeilen[] = {
      {"0", "100", "..."}, {"50", "50", "1 : 1"}, {"60", "40", "1.5 : 1"}, {"65", "35", "1,86 : 1"}};
  // The pointer arrays have no initialiser in the class, so this loop has to fill every slot: four
  // softening points, and three increases from the second row on.
  for (int z = 0; z < 4; ++z) {
    const int r = z + 1;
    for (auto [spalte, text] : {std::pair{0, zeilen[z].fueller}, {1, zeilen[z].bitumen}, {4, zeilen[z].verhaeltnis}})
      tabelle->addWidget(MakeLabel(this, QString("zelle%1%2").arg(r).arg(spalte), text), r, spalte, Qt::AlignCenter);
    QLineEdit* punkt = erweichungspunkte_[static_cast<size_t>(z)] = MakeWertEdit(this, QString::number(1430 + z));
    punkt->setAlignment(Qt::AlignCenter);
    OnFocusOut(punkt, HandlerContext(), [this] { Recalculate(); });
    tabelle->addWidget(punkt, r, 2);
    // The row without filler is the pure bitumen and has no increase to show, so a plain label
    // takes the place of the field.
    if (z == 0) {
      tabelle->addWidget(MakeLabel(this, "zelle13", "..."), r, 3, Qt::AlignCenter);
      continue;
    }
    // The increases start one row later than the softening points: z = 1 gives index 0 and id
    // 1451, z = 3 gives index 2 and id 1453.
    QLineEdit* erhoehung = erhoehungen_[static_cast<size_t>(z - 1)] =
        MakeWertEdit(this, QString::number(1450 + z), true);
    erhoehung->setAlignment(Qt::AlignCenter);
    tabelle->addWidget(erhoehung, r, 3);
  }
  tabelle->setColumnStretch(5, 1);

  auto* ergebnis = new QGridLayout;
  erhoehung65_ = MakeWertEdit(this, "1039", true);
  // AddFeldZeile returns the row it used, which puts the unit beside the field just added.
  const int zeile = AddFeldZeile(
      ergebnis, QString::fromUtf8("Erhöhung des Erweichungspunktes dRuK für das Füller/Bitumen-Verhältnis 65:35:"),
      erhoehung65_);
  ergebnis->addWidget(MakeLabel(this, "einheit1039", "°C"), zeile, 2);
  stabiIndex_ = MakeWertEdit(this, "1040", true);
  AddFeldZeile(ergebnis, "Stabilisierungsindex:", stabiIndex_);
  ergebnis->setColumnStretch(3, 1);

  auto* felder = new QVBoxLayout;
  felder->addLayout(tabelle);
  felder->addLayout(ergebnis);
  LayoutSpalte(felder);
}

C_PCDlg_StabiIndexfueller::~C_PCDlg_StabiIndexfueller() = default;

void C_PCDlg_StabiIndexfueller::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  DataToControls();
}

void C_PCDlg_StabiIndexfueller::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_StabiIndexfuellerModel& m = Model();
  for (size_t i = 0; i < erweichungspunkte_.size(); ++i)
    SetTextIfChanged(erweichungspunkte_[i], m.erweichungspunkte[i]);
  for (size_t i = 0; i < erhoehungen_.size(); ++i) SetTextIfChanged(erhoehungen_[i], m.erhoehungen[i]);
  SetTextIfChanged(erhoehung65_, m.erhoehung65);
  SetTextIfChanged(stabiIndex_, m.stabiIndex);
}

// Increases and index are left out because the model computes them; reading them back would only
// return its own output.
void C_PCDlg_StabiIndexfueller::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_StabiIndexfuellerModel& m = Model();
  for (size_t i = 0; i < erweichungspunkte_.size(); ++i)
    m.erweichungspunkte[i] = platform::ToCp1252(erweichungspunkte_[i]->text());
}

void C_PCDlg_StabiIndexfueller::Recalculate() {
  Rechne([this] { Model().Recalculate(); });
}
