#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/reports/ui/zeugnis_allg_angaben_dlg.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/specs/ui/edit_text_cr.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/verteiler_dlg.h"
#include "veri/workspace/veri_app.h"

namespace {

QLabel* Label(const char* utf8, const QString& id, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->setObjectName("label " + id);
  label->setWordWrap(true);
  return label;
}

QLineEdit* Edit(const char* id, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(platform::ToQString(text), parent);
  edit->setObjectName(id);
  return edit;
}

QCheckBox* Check(const char* id, const char* utf8, bool checked, QWidget* parent) {
  auto* check = new QCheckBox(QString::fromUtf8(utf8), parent);
  check->setObjectName(id);
  check->setChecked(checked);
  return check;
}

QPushButton* Button(const char* id, const char* utf8, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(utf8), parent);
  button->setObjectName(id);
  return button;
}

}  // namespace

CEinstellungenZeugnisDlg::CEinstellungenZeugnisDlg(CVeriApp& app, const std::string& vorschriftId,
                                                   const ZeugnisEinstellungen& einstellungen, QWidget* parent)
    : QDialog(parent), app_(app), e_(einstellungen), verzeichnis_(MakeLabNrVerzeichnis(app.laborNummern)) {
  setObjectName("141");
  setWindowTitle(QString::fromUtf8("Einstellungen Prüfbericht/Befund"));

  kopf_ = Edit("1036", e_.kopf, this);
  kopf_->setReadOnly(true);

  // Report or undecided; a finding is not offered.
  auto* wahlBox = new QGroupBox(this);
  wahlBox->setObjectName("wahl");
  auto* wahlLayout = new QHBoxLayout(wahlBox);
  wahl_ = new QButtonGroup(this);
  const std::array<std::pair<const char*, const char*>, 3> radios{
      {{"1032", "noch unbestimmt"}, {"1033", "Prüfbericht"}, {"1034", "Befund"}}};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(radios[static_cast<size_t>(i)].second), wahlBox);
    radio->setObjectName(radios[static_cast<size_t>(i)].first);
    wahl_->addButton(radio, i);
    wahlLayout->addWidget(radio);
  }
  wahl_->button(2)->setEnabled(false);
  wahlLayout->addStretch();

  art_ = new QComboBox(this);
  art_->setObjectName("1046");
  for (const std::string& item : GueteueberwachungArten()) art_->addItem(platform::ToQString(item));
  erstpruefungBool_ = Check("1048",
                            "Dieser Prüfbericht ist eine Typprüfung/ein Eignungsnachweis bzw. eine 2-jährl. "
                            "Güteüberwachung",
                            e_.erstpruefungBool, this);
  for (size_t i = 0; i < boxen_.size(); ++i) {
    const EinstellungenBox& box = EinstellungenBoxen()[i];
    boxen_[i] = new CRecentComboBox(this);
    boxen_[i]->setObjectName(box.id);
    boxen_[i]->Init(&app_.comboboxTexte, box.keyPrefix + vorschriftId, box.defaultList);
    boxen_[i]->setMinimumWidth(FontSize(boxen_[i], 37, 0).width());
  }
  boxen_[0]->SetText(e_.erstpruefung);
  boxen_[1]->SetText(e_.zeitraumUeberw);
  boxen_[2]->SetText(e_.zeitraumZul);
  boxen_[3]->SetText(e_.hwLaenderText);
  boxen_[4]->SetText(e_.hwZusatzText);
  teilnehmer_ = Edit("1042", e_.teilnehmer, this);
  pruefgegenstaende_ = Check("1253",
                             "Den Satz \"Die Prüfergebnisse beziehen sich ausschließlich auf die "
                             "Prüfgegenstände.\" drucken",
                             e_.pruefgegenstaende, this);
  lagaDatum_ = Edit("1062", e_.lagaDatum, this);
  lagaNr_ = Edit("1063", e_.lagaPruefberichtNr, this);
  chunDatum_ = Edit("1065", e_.chunDatum, this);
  chunNr_ = Edit("1066", e_.chunPruefberichtNr, this);
  // The chemical assessment applies to recycled building materials only.
  const bool rcWerk = app_.veriDatei.GetValue("BOOL_RCWERK") == "1";
  for (QLineEdit* edit : {chunDatum_, chunNr_}) {
    edit->setEnabled(rcWerk);
    edit->setFocusPolicy(rcWerk ? Qt::StrongFocus : Qt::NoFocus);
  }
  gesteinsart_ = Edit("1010", e_.gesteinsart, this);
  bemerkung_ = new QPlainTextEdit(this);
  bemerkung_->setObjectName("1115");
  bemerkung_->setTabChangesFocus(true);
  // Taller where the screen has room; two lines at the least.
  bemerkung_->setMinimumHeight(FontSize(bemerkung_, 0, 2).height() + 2 * bemerkung_->frameWidth());
  leerseiten_ = new QComboBox(this);
  leerseiten_->setObjectName("1106");
  for (int i = 0; i <= 10; ++i) leerseiten_->addItem(QString::number(i));
  anlagen_ = Edit("1064", e_.anlagen, this);
  siebturm_ = Check("1144",
                    "Seite \"Geom. Anforderungen\": Erkennung von nicht zusammenpassenden Siebtürmen.\nDruck der "
                    "zweiten Labornummer erfolgt dann auf Folgeseite. (noch experimentell)",
                    e_.siebturmerkennung, this);
  ohneTp_ = Check("1145", "Der Prüfbericht soll ohne Nennung der TP Gestein-Vorschrift gedruckt werden",
                  e_.ohneTpGestein, this);
  hwLaender_ = Check("1146", "Lieferabsicht in folgende Bundesländer:", e_.hwLaender, this);
  hwZusatz_ = Check("1147", "Zusatz:", e_.hwZusatz, this);
  auto* verteiler = Button("1043", "Verteiler", this);
  auto* beurteilung = Button("1019", "Beurteilung/Unterschriften", this);
  connect(verteiler, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnVerteiler);
  connect(beurteilung, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnBeurteilung);

  // The cover sheet.
  auto* deckblatt = new QGridLayout;
  int row = 0;
  auto addRow = [&](const char* label, QWidget* control, QWidget* second = nullptr) {
    deckblatt->addWidget(Label(label, control->objectName(), this), row, 0);
    deckblatt->addWidget(control, row, 1, 1, second ? 1 : 3);
    if (second) deckblatt->addWidget(second, row, 2, 1, 2);
    ++row;
  };
  auto addWide = [&](QWidget* control) { deckblatt->addWidget(control, row++, 0, 1, 4); };
  addRow("Art der Güteüberwachung:", art_);
  addWide(erstpruefungBool_);
  addRow("Typprüfung/Eignungsnachweis bzw. letzte 2-jährl. Güteüberwachung:", boxen_[0]);
  addRow("Überwachungszeitraum:", boxen_[1]);
  addRow("Zulassungszeitraum:", boxen_[2]);
  addRow("weitere Teilnehmer der Probenahme:", teilnehmer_);
  addWide(pruefgegenstaende_);
  addRow("werksunabhängige Gesteinsart", gesteinsart_);
  deckblatt->addWidget(Label("Umweltanalytische Untersuchung vom:", "1062", this), row, 0);
  deckblatt->addWidget(lagaDatum_, row, 1);
  deckblatt->addWidget(Label("Prüfbericht-Nr.:", "1063", this), row, 2);
  deckblatt->addWidget(lagaNr_, row++, 3);
  deckblatt->addWidget(Label("Bewert. der chem. Untersuchung vom:", "1065", this), row, 0);
  deckblatt->addWidget(chunDatum_, row, 1);
  deckblatt->addWidget(Label("Prüfbericht-Nr.:", "1066", this), row, 2);
  deckblatt->addWidget(chunNr_, row++, 3);
  deckblatt->addWidget(Label("Bemerkung / Bewertung der chemischen Untersuchung EBV:", "1115", this), row++, 0, 1, 4);
  deckblatt->setRowStretch(row, 1);
  addWide(bemerkung_);
  deckblatt->addWidget(hwLaender_, row, 0);
  deckblatt->addWidget(boxen_[3], row++, 1, 1, 3);
  deckblatt->addWidget(hwZusatz_, row, 0);
  deckblatt->addWidget(boxen_[4], row++, 1, 1, 3);
  addWide(siebturm_);
  addWide(ohneTp_);
  deckblatt->addWidget(Label("Anzahl Leerseiten:", "1106", this), row, 0);
  deckblatt->addWidget(leerseiten_, row, 1);
  deckblatt->addWidget(Label("Anzahl Anlagen:", "1064", this), row, 2);
  deckblatt->addWidget(anlagen_, row++, 3);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(verteiler);
  knoepfe->addWidget(beurteilung);
  knoepfe->addStretch();
  deckblatt->addLayout(knoepfe, row++, 0, 1, 4);
  deckblatt->setColumnStretch(1, 1);
  deckblatt->setColumnStretch(3, 1);

  // The laboratory numbers of the specification, in their order.
  auto* labFrame = new QGroupBox("Labornummern", this);
  labFrame->setObjectName("Labornummern");
  labNummern_ = new QTreeWidget(labFrame);
  labNummern_->setObjectName("1104");
  SetupReportList(labNummern_, {{"", 90}, {"", 200}});
  labNummern_->header()->setSectionsMovable(true);
  auto* auswaehlen = Button("1017", "auswählen", labFrame);
  auto* rauf = Button("1102", "rauf", labFrame);
  auto* runter = Button("1103", "runter", labFrame);
  connect(auswaehlen, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnAuswaehlen);
  connect(rauf, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnRauf);
  connect(runter, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnRunter);
  auto* labButtons = new QHBoxLayout;
  for (QPushButton* b : {auswaehlen, rauf, runter}) labButtons->addWidget(b);
  auto* labLayout = new QVBoxLayout(labFrame);
  labLayout->addWidget(labNummern_, 1);
  labLayout->addLayout(labButtons);

  // The cover sheet's many rows scroll where the screen is too low for them
  // (1280x720 with a panel), rather than squeeze their fields.
  auto* deckblattSeite = new QWidget;
  deckblattSeite->setLayout(deckblatt);
  deckblatt->setContentsMargins(0, 0, 0, 0);
  auto* spalten = new QHBoxLayout;
  spalten->addWidget(new CFitScrollArea(deckblattSeite, this), 3);
  spalten->addWidget(labFrame, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kopf_);
  layout->addWidget(wahlBox);
  layout->addLayout(spalten, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 183, 51);

  FillControls();
  FillLabNummern();
}

void CEinstellungenZeugnisDlg::FillControls() {
  wahl_->button(e_.wahl)->setChecked(true);
  art_->setCurrentIndex(FindGueteueberwachung(e_.artGueteueberwachung));
  bemerkung_->setPlainText(platform::ToQString(DecodeCrMarker(e_.bemerkung)));
  leerseiten_->setCurrentIndex(e_.leerseiten);
}

void CEinstellungenZeugnisDlg::FillLabNummern() {
  labNummern_->clear();
  QList<QTreeWidgetItem*> items;
  for (const auto& zeile : LabNummernZeilen(e_.labNummern, verzeichnis_)) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, platform::ToQString(ShownText(zeile[0])));
    item->setText(1, platform::ToQString(ShownText(zeile[1])));
    items.append(item);
  }
  labNummern_->addTopLevelItems(items);
}

void CEinstellungenZeugnisDlg::Move(int step) {
  const QList<QTreeWidgetItem*> selected = labNummern_->selectedItems();
  if (selected.isEmpty()) return;
  int index = labNummern_->indexOfTopLevelItem(selected.first());
  MoveListEntry(e_.labNummern, index, step);
  FillLabNummern();
  if (QTreeWidgetItem* item = labNummern_->topLevelItem(index)) {
    labNummern_->setCurrentItem(item);
    item->setSelected(true);
    labNummern_->scrollToItem(item);
  }
  labNummern_->setFocus();
}

void CEinstellungenZeugnisDlg::OnRauf() {
  Move(-1);
}

void CEinstellungenZeugnisDlg::OnRunter() {
  Move(+1);
}

void CEinstellungenZeugnisDlg::OnAuswaehlen() {
  CLabNrAuswahlDlg dialog(app_.laborNummern, app_.laborNrSortierung, this);
  dialog.auswahl = e_.labNummern;
  if (dialog.exec() != QDialog::Accepted) return;
  e_.labNummern = dialog.auswahl;
  FillLabNummern();
}

void CEinstellungenZeugnisDlg::OnVerteiler() {
  CVerteilerDlg dialog(false, e_.verteiler, this);
  if (dialog.exec() == QDialog::Accepted) e_.verteiler = dialog.Tabelle();
}

void CEinstellungenZeugnisDlg::OnBeurteilung() {
  CZeugnisAllgemeineAngabenDlg dialog(e_.allgAngaben, app_.veriDatei, &app_.comboboxTexte, app_.dataPath, this);
  if (dialog.exec() == QDialog::Accepted) e_.allgAngaben = dialog.Record();
}

void CEinstellungenZeugnisDlg::accept() {
  e_.wahl = std::max(wahl_->checkedId(), 0);
  e_.artGueteueberwachung = platform::ToCp1252(art_->currentText());
  e_.erstpruefungBool = erstpruefungBool_->isChecked();
  e_.erstpruefung = boxen_[0]->Text();
  e_.zeitraumUeberw = boxen_[1]->Text();
  e_.zeitraumZul = boxen_[2]->Text();
  e_.hwLaenderText = boxen_[3]->Text();
  e_.hwZusatzText = boxen_[4]->Text();
  e_.teilnehmer = platform::ToCp1252(teilnehmer_->text());
  e_.pruefgegenstaende = pruefgegenstaende_->isChecked();
  e_.lagaDatum = TrimmedCopy(platform::ToCp1252(lagaDatum_->text()));
  e_.lagaPruefberichtNr = TrimmedCopy(platform::ToCp1252(lagaNr_->text()));
  e_.chunDatum = TrimmedCopy(platform::ToCp1252(chunDatum_->text()));
  e_.chunPruefberichtNr = TrimmedCopy(platform::ToCp1252(chunNr_->text()));
  e_.gesteinsart = platform::ToCp1252(gesteinsart_->text());
  e_.bemerkung = GetEditTextCr(*bemerkung_);
  e_.leerseiten = std::max(leerseiten_->currentIndex(), 0);
  e_.anlagen = platform::ToCp1252(anlagen_->text());
  e_.siebturmerkennung = siebturm_->isChecked();
  e_.ohneTpGestein = ohneTp_->isChecked();
  e_.hwLaender = hwLaender_->isChecked();
  e_.hwZusatz = hwZusatz_->isChecked();
  for (CRecentComboBox* box : boxen_) box->RememberText();
  QDialog::accept();
}

bool EditZeugnisEinstellungen(QWidget* parent, CVeriApp& app, ZEUGN_ITEM& zeugnis, const ZeugnisDlgZeile& zeile) {
  ZeugnisEinstellungen einstellungen = LoadZeugnisEinstellungen(zeugnis, zeile.id, app.veriDatei);
  einstellungen.kopf = EinstellungenKopf(zeile.nummer, zeile.vorschrift);
  CEinstellungenZeugnisDlg dialog(app, zeile.id, einstellungen, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreZeugnisEinstellungen(zeugnis, zeile.id, zeile.nummer, dialog.Einstellungen());
  return true;
}
