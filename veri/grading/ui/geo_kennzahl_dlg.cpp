/*
 * Builds one dialog for two single-value tests as a template over the model; the two concrete
 * dialogs derived from it add only the label of the value, the sheet and the object name. User
 * actions go through Rechne with a step on the model, while DataFromControls and DataToControls
 * carry the month, the tick and the value between controls and model. The tick decides whether the
 * value is typed or comes from the sheet.
 */
#include "veri/grading/ui/geo_kennzahl_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_plattigkeit_blatt.h"
#include "veri/grading/ui/geo_blatt_dlg.h"
#include "veri/grading/ui/geo_dialog.h"
#include "veri/specs/ui/soll_list_view.h"

template <typename M>
CGeoKennzahlDlg<M>::CGeoKennzahlDlg(const PruefDialogAufruf& aufruf, QWidget* parent, const char* istwertText,
                                    BlattView blatt)
    : CDialogMitModell<CPruefDialog, M>(aufruf, parent), blattView_(blatt) {
  pruefdatum_ = new CMonatComboBox(this);
  pruefdatum_->setObjectName("1037");
  berechnen_ = new QCheckBox("Berechnen", this);
  berechnen_->setObjectName("1050");
  // clicked comes only from the user, so the setChecked in DataToControls does not start another
  // calculation.
  QObject::connect(berechnen_, &QCheckBox::clicked, this->HandlerContext(), [this] { OnToggleBerechnen(); });
  blatt_ = MakeButton(this, "1051", "...");
  QObject::connect(blatt_, &QPushButton::clicked, this->HandlerContext(), [this] { OnBerechnen(); });
  istwert_ = MakeZahlFeld(this, "8001", 5, true);
  OnFocusOut(istwert_, this->HandlerContext(), [this] { this->Rechne([this] { this->model.UpdateIstwert(); }); });
  liste_ = new CSollListView(this->model.sollListe, this);
  liste_->setObjectName("5024");

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(MakeLabel(this, "labelPruefdatum", "Prüfdatum:"));
  kopf->addWidget(pruefdatum_);
  kopf->addStretch();
  kopf->addWidget(berechnen_);
  kopf->addWidget(blatt_);
  auto* wert = new QHBoxLayout;
  wert->addWidget(MakeLabel(this, "labelIstwert", istwertText));
  wert->addWidget(istwert_);
  wert->addWidget(MakeLabel(this, "labelEinheit", "%"));
  wert->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(wert);
  layout->addWidget(liste_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 90, 22);
}

template <typename M>
CGeoKennzahlDlg<M>::~CGeoKennzahlDlg() = default;

template <typename M>
void CGeoKennzahlDlg<M>::DataToControls() {
  // The base class depends on M, so the inherited model is found only through this->.
  const M& m = this->model;
  pruefdatum_->SetText(m.pruefdatum);
  berechnen_->setChecked(m.berechnen);
  SetTextIfChanged(istwert_, m.istwert);
  // The value comes from the sheet exactly while "Berechnen" is ticked.
  blatt_->setEnabled(m.berechnen);
  istwert_->setReadOnly(m.berechnen);
}

template <typename M>
void CGeoKennzahlDlg<M>::DataFromControls() {
  M& m = this->model;
  m.pruefdatum = pruefdatum_->Text();
  m.berechnen = berechnen_->isChecked();
  m.istwert = platform::ToCp1252(istwert_->text());
}

// The step is empty because a changed tick has no figure of its own to work out; the call is there
// for the exchange with the model, after which the button and the field follow the new tick.
template <typename M>
void CGeoKennzahlDlg<M>::OnToggleBerechnen() {
  this->Rechne([] {});
}

// The model receives a callback instead of opening a window itself: the callback shows the sheet
// handed to it, with this dialog as parent, and returns the view's answer to the model.
template <typename M>
void CGeoKennzahlDlg<M>::OnBerechnen() {
  this->Rechne([this] { this->model.OnBerechnen([this](CPCBerDlgModel& blatt) { return blattView_(blatt, this); }); });
}

// The member bodies stand in this source file, so the template has to be instantiated here for
// each model. A dialog on a further model needs its own line, or it will not link.
template class CGeoKennzahlDlg<CGeo_KornformModel>;
template class CGeoKennzahlDlg<CGeo_PlattigkeitModel>;

CGeo_KornformDlg::CGeo_KornformDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CGeoKennzahlDlg(aufruf, parent, "Anteil an schlecht geformtem Korn:", &StarteBlatt<CGeo_b_KornformDlg>) {
  setObjectName("135");
}

CGeo_PlattigkeitDlg::CGeo_PlattigkeitDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CGeoKennzahlDlg(aufruf, parent, "Istwert", &StarteBlatt<CGeo_b_PlattigkeitDlg>) {
  setObjectName("162");
}
