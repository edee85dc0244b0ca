/*
 * Edits one sieve requirement on a model filled from the record, with the controls as its display.
 * The constructor gives the model the tower and the kind of row before it loads the record, then
 * builds the controls and fills them with DataToControls. A change of the operator or of the
 * "keine Anforderung" box sends the controls through the model and back, so that the model decides
 * which inputs are open; the other controls are read on that occasion or on OK. accept() closes
 * the dialog only when StoreTo has taken the entries.
 */
#include "gradix/ui/allg_siebanforderung_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "platform/qt/text_convert.h"

CAllgSiebanforderungDlg::CAllgSiebanforderungDlg(const std::string& siebturm, bool zwischensiebMdv, bool siebdifferenz,
                                                 const std::string& wert, QWidget* parent)
    : CModelDialog<CAllgSiebanforderungModel>(parent), wert_(wert) {
  setObjectName("153");
  setWindowTitle("Siebanforderungen");
  model.siebturm = siebturm;
  model.zwischensiebMdv = zwischensiebMdv;
  model.siebdifferenz = siebdifferenz;
  model.LoadFrom(wert);

  keineAnforderung_ = new QCheckBox("kei&ne Anforderung", this);
  keineAnforderung_->setObjectName("1091");

  // Holds every input except the check box above, so disabling this one widget locks them together
  // while "keine Anforderung" can still be cleared.
  eingaben_ = new QWidget(this);
  eingaben_->setObjectName("eingaben");
  auto makeCombo = [this](const char* id) {
    auto* combo = new QComboBox(eingaben_);
    combo->setObjectName(id);
    // Both boxes list the model's sieves in the model's order, so a row number can be used
    // directly as the index sieb or sieb2.
    for (const std::string& s : model.Siebe()) combo->addItem(platform::ToQString(s));
    combo->setMinimumWidth(FontSize(this, 8, 1).width());
    return combo;
  };
  sieb_ = makeCombo("1029");
  sieb2_ = makeCombo("1037");
  wertLinks_ = new QLineEdit(eingaben_);
  wertLinks_->setObjectName("1088");
  wertRechts_ = new QLineEdit(eingaben_);
  wertRechts_->setObjectName("1089");
  for (QLineEdit* edit : {wertLinks_, wertRechts_}) edit->setMinimumWidth(FontSize(this, 8, 1).width());
  operator_ = new QComboBox(eingaben_);
  operator_->setObjectName("1090");
  for (const std::string& op : CAllgSiebanforderungModel::Operatoren()) operator_->addItem(platform::ToQString(op));
  // The box is addressed by its object name, so the name has to be set before this call.
  SetCourierFont(this, "1090");
  einheitLinks_ = MakeLabel(eingaben_, "1032", "[M.-%]");
  druckGeoSeite_ = new QCheckBox(QString::fromUtf8("Drucken auf der Seite \"&Geometrische Anforderungen\""), eingaben_);
  druckGeoSeite_->setObjectName("1097");
  druckGrafik_ = new QCheckBox(QString::fromUtf8("Drucken in der &Kornsummenliniengrafik"), eingaben_);
  druckGrafik_->setObjectName("1098");

  // From left to right on one line: sieve, second sieve, left value,
  // operator, right value.
  auto* zeile = new QGridLayout;
  zeile->addWidget(MakeLabel(eingaben_, "siebLabel", "Sieb\n[mm]"), 0, 0);
  zeile->addWidget(sieb_, 1, 0);
  QLabel* sieb2Label = MakeLabel(eingaben_, "1086", "2. Sieb\n[mm]");
  zeile->addWidget(sieb2Label, 0, 1);
  zeile->addWidget(sieb2_, 1, 1);
  zeile->addWidget(einheitLinks_, 0, 2);
  zeile->addWidget(wertLinks_, 1, 2);
  zeile->addWidget(operator_, 1, 3);
  zeile->addWidget(MakeLabel(eingaben_, "1033", "[M.-%]"), 0, 4);
  zeile->addWidget(wertRechts_, 1, 4);
  zeile->setColumnStretch(5, 1);
  auto* eingabenLayout = new QVBoxLayout(eingaben_);
  eingabenLayout->setContentsMargins(0, 0, 0, 0);
  eingabenLayout->addWidget(MakeLabel(eingaben_, "1034", "Anforderung an den Siebdurchgang"));
  eingabenLayout->addLayout(zeile);
  eingabenLayout->addWidget(druckGeoSeite_);
  eingabenLayout->addWidget(druckGrafik_);
  eingabenLayout->addStretch(1);

  // Only difference rows have a second sieve; "Zwischensieb MDV" rows are
  // always printed on the geometry page.
  sieb2Label->setVisible(siebdifferenz);
  sieb2_->setVisible(siebdifferenz);
  druckGeoSeite_->setVisible(model.DruckGeoSeiteWaehlbar());

  auto* links = new QVBoxLayout;
  links->addWidget(keineAnforderung_);
  links->addWidget(eingaben_, 1);
  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::VLine);
  linie->setFrameShadow(QFrame::Sunken);
  // OK and "Abbrechen" one above the other at the top right.
  QHBoxLayout* knoepfe = MakeOkCancelRow(this);
  // takeAt() removes the row's first item from the layout and gives up its ownership, so it is
  // deleted here. This relies on MakeOkCancelRow putting something other than the two buttons
  // first.
  delete knoepfe->takeAt(0);
  knoepfe->setDirection(QBoxLayout::TopToBottom);
  auto* rechts = new QVBoxLayout;
  rechts->addLayout(knoepfe);
  rechts->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(links, 1);
  layout->addWidget(linie);
  layout->addLayout(rechts);

  // Shared by both handlers: the typed values go into the model first, so the refill that follows
  // shows them again instead of older ones.
  auto aktualisiere = [this] {
    if (fuellt_) return;
    DataFromControls();
    DataToControls();
  };
  connect(operator_, &QComboBox::currentIndexChanged, HandlerContext(), aktualisiere);
  connect(keineAnforderung_, &QCheckBox::toggled, HandlerContext(), aktualisiere);

  DataToControls();
  ResizeOnScreen(this, sizeHint());
}

void CAllgSiebanforderungDlg::DataToControls() {
  // Set before the first setter, because setChecked() already emits toggled when the state
  // changes; without the flag the old sieves and values in the controls would be read back over
  // the model.
  fuellt_ = true;
  keineAnforderung_->setChecked(model.keineAnforderung);
  // "keine Anforderung" takes the inputs out of use.
  eingaben_->setEnabled(!model.keineAnforderung);
  sieb_->setCurrentIndex(model.sieb);
  sieb2_->setCurrentIndex(model.sieb2);
  operator_->setCurrentIndex(model.op);
  SetTextIfChanged(wertLinks_, model.wertLinks);
  SetTextIfChanged(wertRechts_, model.wertRechts);
  // The left value and its unit label follow the same answer of the model, so they are open or
  // closed together.
  wertLinks_->setEnabled(model.WertLinksOffen());
  einheitLinks_->setEnabled(model.WertLinksOffen());
  druckGeoSeite_->setChecked(model.druckGeoSeite);
  druckGrafik_->setChecked(model.druckGrafik);
  fuellt_ = false;
}

void CAllgSiebanforderungDlg::DataFromControls() {
  model.keineAnforderung = keineAnforderung_->isChecked();
  // currentIndex() is -1 when no sieve is chosen, and the model gets that number unchanged. The
  // second sieve is read even while its box is hidden.
  model.sieb = sieb_->currentIndex();
  model.sieb2 = sieb2_->currentIndex();
  model.wertLinks = platform::ToCp1252(wertLinks_->text());
  model.wertRechts = platform::ToCp1252(wertRechts_->text());
  model.druckGeoSeite = druckGeoSeite_->isChecked();
  model.druckGrafik = druckGrafik_->isChecked();
  // Comes last, so that a change it makes to the values stays; reading the fields afterwards would
  // overwrite it.
  model.ChooseOperator(operator_->currentIndex());
}

void CAllgSiebanforderungDlg::accept() {
  DataFromControls();
  std::string fehler;
  // On a refusal the return skips QDialog::accept(), so the dialog stays open with the entries and
  // the user can correct them.
  if (!model.StoreTo(wert_, fehler)) {
    ShowMessage(fehler, MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
    return;
  }
  QDialog::accept();
}
