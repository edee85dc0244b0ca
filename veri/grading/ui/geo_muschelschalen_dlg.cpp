/*
 * Shows one percentage with its requirement list; the value is either typed or worked out on the
 * sheet behind the button. Both ways run through Rechne into the model, which keeps the value as
 * text.
 */
#include "veri/grading/ui/geo_muschelschalen_dlg.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/geo_dialog.h"
#include "veri/specs/ui/soll_list_view.h"

CGeo_MuschelschalenDlg::CGeo_MuschelschalenDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("164");
  berechnen_ = MakeButton(this, "4003", "&Berechnen");
  connect(berechnen_, &QPushButton::clicked, HandlerContext(), [this] { Rechne([this] { model.OnBerechnen(); }); });
  istwert_ = MakeZahlFeld(this, "8001", 5, true);
  OnFocusOut(istwert_, HandlerContext(), [this] { Rechne([this] { model.UpdateIstwert(); }); });
  liste_ = new CSollListView(model.sollListe, this);
  liste_->setObjectName("5024");

  auto* wert = new QHBoxLayout;
  wert->addWidget(berechnen_);
  // The gap follows the button's own width, so it grows with the font and the translation of the
  // label.
  wert->addSpacing(berechnen_->sizeHint().width() / 2);
  wert->addWidget(MakeLabel(this, "labelIstwert", "Istwert:"));
  wert->addWidget(istwert_);
  wert->addWidget(MakeLabel(this, "labelEinheit", "M.-%"));
  wert->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(wert);
  layout->addWidget(liste_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 90, 20);
}

CGeo_MuschelschalenDlg::~CGeo_MuschelschalenDlg() = default;

void CGeo_MuschelschalenDlg::OnInitDialog() {
  CPruefDialog::OnInitDialog();
  // The button is built in every case and only hidden here; a hidden widget takes no room in the
  // row.
  berechnen_->setVisible(model.HasBlatt());
}

void CGeo_MuschelschalenDlg::DataToControls() {
  SetTextIfChanged(istwert_, model.istwert);
}

// The text is taken as typed; rounding is left to UpdateIstwert in the model.
void CGeo_MuschelschalenDlg::DataFromControls() {
  model.istwert = platform::ToCp1252(istwert_->text());
}
