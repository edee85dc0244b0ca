#include "veri/reports/ui/zeugnis_neu_dlg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/month_list.h"
#include "common/shown_text.h"
#include "common/ui/datum_edit.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"

namespace {

QLabel* Label(const char* utf8, QWidget* parent) {
  return MakeLabel(parent, QString::fromUtf8("label ") + QString::fromUtf8(utf8), utf8);
}

}  // namespace

CZeugnNeuDlg::CZeugnNeuDlg(const std::string& dataPath, AuftraggeberSortierung& auftraggeberSortierung,
                           const std::string& auftraggeberAdresse, QWidget* parent, int jahr)
    : QDialog(parent),
      dataPath_(dataPath),
      auftraggeberSortierung_(auftraggeberSortierung),
      model_(auftraggeberAdresse, jahr > 0 ? jahr : CurrentLocalYear()) {
  setObjectName("CZeugnNeuDlg");
  setWindowTitle(QString::fromUtf8("Neuer Prüfbericht"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auftraggeberNummer_ = new QLineEdit(this);
  auftraggeberNummer_->setObjectName("1012");
  auftraggeberNummer_->setReadOnly(true);
  nummer_ = new CRestrictEdit(this);
  nummer_->setObjectName("1014");
  nummer_->allowed = std::string(kZeugnisNummerZeichen);
  auto* raute = new QLabel("-#", this);
  raute->setObjectName("1044");
  raute->setFont(fixed);
  jahr_ = new QComboBox(this);
  jahr_->setObjectName("1013");
  zeugnisNummer_ = new QLineEdit(this);
  zeugnisNummer_->setObjectName("1015");
  zeugnisNummer_->setReadOnly(true);
  zeugnisNummer_->setFont(fixed);
  auftraggeber_ = new QPlainTextEdit(this);
  auftraggeber_->setObjectName("1021");
  auftraggeber_->setReadOnly(true);
  auftraggeber_->setFixedHeight(90);
  auto* auswaehlen = new QPushButton(QString::fromUtf8("auswählen"), this);
  auswaehlen->setObjectName("1022");

  auto* grid = new QGridLayout;
  grid->addWidget(Label("Auftraggeber:", this), 0, 0, Qt::AlignTop);
  grid->addWidget(auftraggeber_, 0, 1, 1, 3);
  grid->addWidget(auswaehlen, 0, 4, Qt::AlignTop);
  grid->addWidget(Label("Auftraggebernummer:", this), 1, 0);
  grid->addWidget(auftraggeberNummer_, 1, 1);
  grid->addWidget(Label("Nummer:", this), 2, 0);
  grid->addWidget(nummer_, 2, 1);
  grid->addWidget(raute, 2, 2);
  grid->addWidget(Label("Jahr:", this), 3, 0);
  grid->addWidget(jahr_, 3, 1);
  grid->addWidget(Label("Prüfbericht-Nr:", this), 4, 0);
  grid->addWidget(zeugnisNummer_, 4, 1, 1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(MakeOkCancelRow(this, "OK", &ok_));

  for (const std::string& j : model_.jahre) jahr_->addItem(platform::ToQString(j));
  jahr_->setCurrentIndex(model_.jahrIndex);
  FillControls();
  UpdateNummer();
  connect(nummer_, &QLineEdit::textChanged, this, &CZeugnNeuDlg::UpdateNummer);
  connect(jahr_, &QComboBox::currentIndexChanged, this, &CZeugnNeuDlg::UpdateNummer);
  connect(auswaehlen, &QPushButton::clicked, this, &CZeugnNeuDlg::OnAuswaehlen);
  nummer_->setFocus();
}

// Read-only fields: the model keeps the whole texts.
void CZeugnNeuDlg::FillControls() {
  auftraggeberNummer_->setText(platform::ToQString(ShownText(model_.auftraggeberNummer)));
  auftraggeber_->setPlainText(platform::ToQString(ShownText(model_.auftraggeberAnzeige)).replace("\r\n", "\n"));
  zeugnisNummer_->setText(platform::ToQString(ShownText(model_.zeugnisNummer)));
}

void CZeugnNeuDlg::UpdateNummer() {
  model_.nummer = nummer_->Text();
  model_.jahrIndex = jahr_->currentIndex();
  model_.UpdateNummer();
  zeugnisNummer_->setText(platform::ToQString(ShownText(model_.zeugnisNummer)));
  ok_->setEnabled(model_.CanSchliessen());
}

void CZeugnNeuDlg::OnAuswaehlen() {
  UpdateNummer();
  CAuftraggeberDlg auswahl(dataPath_, auftraggeberSortierung_, this);
  if (auswahl.exec() != QDialog::Accepted) return;
  model_.SetAuftraggeber(auswahl.result);
  FillControls();
}

void CZeugnNeuDlg::accept() {
  UpdateNummer();
  if (model_.CanSchliessen()) QDialog::accept();
}

CDeckblattZeugnisDlg::CDeckblattZeugnisDlg(const DeckblattDaten& daten, CComboboxTexte* store, QWidget* parent)
    : QDialog(parent) {
  setObjectName("CDeckblattZeugnisDlg");
  setWindowTitle(QString::fromUtf8("Deckblattdaten für Prüfbericht / Befund"));
  datum_ = new CDatumEdit(this);
  datum_->setObjectName("1037");
  Datum datum;
  if (ParseDatum(daten.datum, datum)) datum_->SetDatum(datum);
  teilnehmer_ = new CRecentComboBox(this);
  teilnehmer_->setObjectName("1113");
  teilnehmer_->Init(store, kDeckblattTeilnehmerKey);
  teilnehmer_->SetText(daten.teilnehmer);
  ort_ = new CRecentComboBox(this);
  ort_->setObjectName("1111");
  ort_->Init(store, kDeckblattOrtKey);
  ort_->SetText(daten.ort);
  teilnehmer_->setMinimumWidth(FontSize(teilnehmer_, 53, 0).width());

  auto* form = new QFormLayout;
  form->addRow(Label("Prüfbericht / Befund Datum:", this), datum_);
  form->addRow(Label("Teilnehmer der Probenahme:", this), teilnehmer_);
  form->addRow(Label("Ort der Probenahme:", this), ort_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(MakeOkCancelRow(this));
}

DeckblattDaten CDeckblattZeugnisDlg::Daten() const {
  const std::optional<Datum> datum = datum_->GetDatum();
  return {teilnehmer_->Text(), ort_->Text(), datum ? FormatDatum(*datum) : std::string()};
}

void CDeckblattZeugnisDlg::accept() {
  if (!datum_->CheckDatum()) return;
  teilnehmer_->RememberText();
  ort_->RememberText();
  QDialog::accept();
}
