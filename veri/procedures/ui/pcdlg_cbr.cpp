/*
 * Takes a CBR value together with three accompanying readings and exchanges them with the model.
 * OnInitDialog loads the remembered lists before DataToControls shows the current values. Only
 * leaving the CBR field starts a calculation, through Recalculate and Rechne.
 */
#include "veri/procedures/ui/pcdlg_cbr.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/ergebnis_felder.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_cbr::C_PCDlg_cbr(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  auto* raster = new QGridLayout;
  // The three readings get no focus-out handler: a change in them reaches the model with the next
  // DataFromControls.
  lagerung_ = MakeRecentCombo(this, "1039");
  AddFeldZeile(raster, "Lagerung unter Wasser [h]:", lagerung_);
  eindringtiefe_ = MakeRecentCombo(this, "1040");
  AddFeldZeile(raster, "Eindringtiefe [mm]:", eindringtiefe_);
  quellung_ = MakeRecentCombo(this, "1041");
  AddFeldZeile(raster, "Quellung [mm]:", quellung_);
  cbrWert_ = MakeWertEdit(this, "8001");
  OnFocusOut(cbrWert_, HandlerContext(), [this] { Recalculate(); });
  AddFeldZeile(raster, "CBR-Wert [%]:", cbrWert_);
  raster->setColumnStretch(2, 1);

  sollListe_->setEnabled(false);
  LayoutSpalte(raster);
}

C_PCDlg_cbr::~C_PCDlg_cbr() = default;

void C_PCDlg_cbr::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  C_PCDlg_cbrModel& m = Model();
  // Each reading has its own key, so a depth is not offered as a swelling.
  lagerung_->Init(m.werk.comboboxTexte, m.LagerungKey());
  eindringtiefe_->Init(m.werk.comboboxTexte, m.EindringtiefeKey());
  quellung_->Init(m.werk.comboboxTexte, m.QuellungKey());
  DataToControls();
}

void C_PCDlg_cbr::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_cbrModel& m = Model();
  SetTextIfChanged(lagerung_, m.lagerung);
  SetTextIfChanged(eindringtiefe_, m.eindringtiefe);
  SetTextIfChanged(quellung_, m.quellung);
  SetTextIfChanged(cbrWert_, m.cbrWert);
}

void C_PCDlg_cbr::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_cbrModel& m = Model();
  m.lagerung = lagerung_->Text();
  m.eindringtiefe = eindringtiefe_->Text();
  m.quellung = quellung_->Text();
  // The line edit's Unicode text is converted because the model keeps CP1252; the combos' Text()
  // needs no conversion here.
  m.cbrWert = platform::ToCp1252(cbrWert_->text());
}

void C_PCDlg_cbr::Recalculate() {
  Rechne([this] { Model().Recalculate(); });
}

// The CBR value itself is not remembered, only the readings are.
void C_PCDlg_cbr::RememberTexts() {
  lagerung_->RememberText();
  eindringtiefe_->RememberText();
  quellung_->RememberText();
  CPCDlg1::RememberTexts();
}
