/*
 * Enters bitumen grade, additive and five covered shares, and keeps them in step with the model.
 * The constructor builds the fields, OnInitDialog loads the two remembered lists and then shows
 * the model's values through DataToControls. Leaving a share runs Recalculate, which passes the
 * model's calculation to Rechne; the two combos set off no calculation here.
 */
#include "veri/procedures/ui/pcdlg_affinitaet.h"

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

C_PCDlg_affinitaet::C_PCDlg_affinitaet(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  auto* raster = new QGridLayout;
  bitumensorte_ = MakeRecentCombo(this, "1042");
  AddFeldZeile(raster, "Bitumensorte:", bitumensorte_, 2);
  additiv_ = MakeRecentCombo(this, "1043");
  AddFeldZeile(raster, "Additiv:", additiv_, 2);
  // The ids are listed because they are not consecutive: the fifth edit is 1039, not 1037.
  const char* const ids[] = {"1033", "1034", "1035", "1036", "1039"};
  for (size_t i = 0; i < flaeche_.size(); ++i) {
    flaeche_[i] = MakeWertEdit(this, ids[i]);
    flaeche_[i]->setAlignment(Qt::AlignRight);
    OnFocusOut(flaeche_[i], HandlerContext(), [this] { Recalculate(); });
    // The hours in the caption come from the model's kStunden at the same index as the edit, so
    // caption, edit and umhuellteFlaeche[i] belong together.
    AddFeldZeile(
        raster,
        QString::fromUtf8("Bindemittel-umhüllte Fläche nach %1 Stunden").arg(C_PCDlg_affinitaetModel::kStunden[i]),
        flaeche_[i]);
  }
  raster->setColumnStretch(2, 1);

  LayoutSpalte(raster);
}

C_PCDlg_affinitaet::~C_PCDlg_affinitaet() = default;

void C_PCDlg_affinitaet::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  C_PCDlg_affinitaetModel& m = Model();
  // Each combo gets its own key, so grades and additives are remembered apart.
  bitumensorte_->Init(m.werk.comboboxTexte, m.BitumensorteKey());
  additiv_->Init(m.werk.comboboxTexte, m.AdditivKey());
  DataToControls();
}

void C_PCDlg_affinitaet::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_affinitaetModel& m = Model();
  SetTextIfChanged(bitumensorte_, m.bitumensorte);
  SetTextIfChanged(additiv_, m.additiv);
  for (size_t i = 0; i < flaeche_.size(); ++i) SetTextIfChanged(flaeche_[i], m.umhuellteFlaeche[i]);
}

void C_PCDlg_affinitaet::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_affinitaetModel& m = Model();
  m.bitumensorte = bitumensorte_->Text();
  m.additiv = additiv_->Text();
  // The edits deliver Unicode; the model's shares are held as CP1252 text.
  for (size_t i = 0; i < flaeche_.size(); ++i) m.umhuellteFlaeche[i] = platform::ToCp1252(flaeche_[i]->text());
}

void C_PCDlg_affinitaet::Recalculate() {
  Rechne([this] { Model().Recalculate(); });
}

void C_PCDlg_affinitaet::RememberTexts() {
  bitumensorte_->RememberText();
  additiv_->RememberText();
  CPCDlg1::RememberTexts();
}
