/*
 * Shows four judgement combos and four share edits and moves their text to and from the model. The
 * constructor builds the widgets; OnInitDialog then fills the combo lists from the stored texts
 * and calls DataToControls to show the model's values. Leaving one of the eight fields runs
 * Evaluate, which hands the model's evaluation to Rechne. A field's array index is also its index
 * in the model, so both sides must keep the same order.
 */
#include "veri/procedures/ui/pcdlg_abeschaff_fueller.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/ergebnis_felder.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_ABeachafFueller::C_PCDlg_ABeachafFueller(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  bemerkungLabel_->setObjectName("1074");

  auto* raster = new QGridLayout;
  const char* const comboIds[] = {"1018", "1003", "1004", "1005"};
  const char* const comboTexte[] = {
      "Korngrößenverteilung:", "Zusammenballungen:", "Verunreinigungen:", "Kornoberfläche:"};
  // The id and caption tables are read in step with beschaffenheit_, whose size sets the loop; a
  // combo added to the array needs an entry in both.
  for (size_t i = 0; i < beschaffenheit_.size(); ++i) {
    beschaffenheit_[i] = MakeRecentCombo(this, comboIds[i]);
    OnFocusOut(beschaffenheit_[i], HandlerContext(), [this] { Evaluate(); });
    AddFeldZeile(raster, QString::fromUtf8(comboTexte[i]), beschaffenheit_[i], 2);
  }
  const char* const gruppen[] = {
      "Kornform - Gruppe I (stengelig bis splittrig):", "Kornform - Gruppe II (gedrungen, Kanten scharf):",
      "Kornform - Gruppe III (gedrungen, Kanten abgerundet):", "Kornform - Gruppe IV (walzenförmig bis kugelig rund):"};
  for (size_t i = 0; i < kornform_.size(); ++i) {
    // The ids are consecutive, so they are computed: i = 2 gives edit 1152 and unit label
    // "einheit1152".
    const QString id = QString::number(1150 + i);
    kornform_[i] = MakeWertEdit(this, id);
    kornform_[i]->setAlignment(Qt::AlignCenter);
    OnFocusOut(kornform_[i], HandlerContext(), [this] { Evaluate(); });
    // AddFeldZeile returns the grid row it filled, which puts the unit label beside its own edit.
    const int zeile = AddFeldZeile(raster, QString::fromUtf8(gruppen[i]), kornform_[i]);
    raster->addWidget(MakeLabel(this, "einheit" + id, "[M-%]"), zeile, 2);
  }
  raster->setColumnStretch(3, 1);

  LayoutSpalte(raster);
}

C_PCDlg_ABeachafFueller::~C_PCDlg_ABeachafFueller() = default;

void C_PCDlg_ABeachafFueller::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  C_PCDlg_ABeachafFuellerModel& m = Model();
  for (size_t i = 0; i < beschaffenheit_.size(); ++i) {
    const int n = static_cast<int>(i);
    // One index picks both the storage key and the default texts.
    beschaffenheit_[i]->Init(m.werk.comboboxTexte, m.BeschaffenheitKey(n),
                             C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(n));
  }
  DataToControls();
}

void C_PCDlg_ABeachafFueller::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_ABeachafFuellerModel& m = Model();
  for (size_t i = 0; i < beschaffenheit_.size(); ++i) SetTextIfChanged(beschaffenheit_[i], m.beschaffenheit[i]);
  for (size_t i = 0; i < kornform_.size(); ++i) SetTextIfChanged(kornform_[i], m.kornform[i]);
}

void C_PCDlg_ABeachafFueller::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_ABeachafFuellerModel& m = Model();
  for (size_t i = 0; i < beschaffenheit_.size(); ++i) m.beschaffenheit[i] = beschaffenheit_[i]->Text();
  // Qt text is Unicode while the model takes CP1252, hence the conversion; combo text goes over as
  // Text() returns it.
  for (size_t i = 0; i < kornform_.size(); ++i) m.kornform[i] = platform::ToCp1252(kornform_[i]->text());
}

void C_PCDlg_ABeachafFueller::Evaluate() {
  Rechne([this] { Model().Evaluate(); });
}

void C_PCDlg_ABeachafFueller::RememberTexts() {
  for (CRecentComboBox* combo : beschaffenheit_) combo->RememberText();
  CPCDlg1::RememberTexts();
}
