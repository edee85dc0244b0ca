/*
 * Provides a common base for the frost resistance dialogs and the two dialogs built on it, one
 * with three rows of values and four lists, one with two of each. The base constructor creates the
 * shared controls, and the derived constructor then adds its value rows and buttons and finishes
 * the layout with LayoutUnten. At run time DataFromControls, the model and DataToControls follow
 * one another, for a left field as well as for a sheet. Fields that a dialog does not add stay
 * null, and the loops over the arrays skip them.
 */
#include "veri/procedures/ui/pcdlg_widerstandfrost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/blatt_controls.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

// The lists show up to this many specifications without scrolling.
constexpr int kListenZeilen = 3;

QString Id(int id) {
  return QString::number(id);
}

}  // namespace

// --- CWiderstandFrostDlg -----------------------------------------------------------

CWiderstandFrostDlg::CWiderstandFrostDlg(const PruefDialogAufruf& aufruf, CWiderstandFrostModel& model, QWidget* parent)
    : CBemDialog(aufruf, model, parent), frostModel_(model) {
  // The templates have neither the long name nor remembered remarks.
  langName_->hide();
  bemerkungCombo_->hide();
  bemerkungLabel_->setText("Bemerkungen:");
  // The combo is hidden, so the label's shortcut target is the edit itself.
  bemerkungLabel_->setBuddy(bemerkungEdit_);

  pruefdatum_ = new CMonatComboBox(this);
  pruefdatum_->setObjectName("1037");
  pruefkoernung_ = new CRecentComboBox(this);
  pruefkoernung_->setObjectName("1038");
  pruefFluessigkeit_ = new CRecentComboBox(this);
  pruefFluessigkeit_->setObjectName("1422");

  // The grid has no parent yet; the derived constructor has to add it to the dialog's layout.
  werte_ = new QGridLayout;
  werte_->addWidget(MakeSpaltenKopf(this, "Prüfkörnung"), 0, kSpalteKoernung);
  werte_->addWidget(MakeSpaltenKopf(this, "Prüfdatum"), 0, kSpalteDatum);
  werte_->addWidget(pruefkoernung_, 1, kSpalteKoernung);
  werte_->addWidget(pruefdatum_, 1, kSpalteDatum);
  kopfKorn_ = MakeSpaltenKopf(this, "Korngr. [mm]");
  werte_->addWidget(kopfKorn_, 0, kSpalteKorn);

  // Only as many lists are created as the model has; the remaining slots of listen_ get none.
  CWiderstandFrostModel& m = FrostModel();
  for (int n = 0; n < m.ListenAnzahl(); ++n) {
    listen_[static_cast<size_t>(n)] = new CSollListView(m.sollListen[static_cast<size_t>(n)], this);
    listen_[static_cast<size_t>(n)]->setObjectName(Id(CWiderstandFrostModel::ListenId(n)));
  }
}

CWiderstandFrostDlg::~CWiderstandFrostDlg() = default;

// Adds one row of single values with its mean. zeile counts from 0 and lies one grid row lower,
// below the captions. With three values a row, zeile = 2 fills indexes 6 to 8 in grid row 3.
void CWiderstandFrostDlg::AddWertZeile(int zeile, const char* korn) {
  const size_t r = static_cast<size_t>(zeile);
  QLabel* label = MakeSpaltenKopf(this, korn);
  // The labels of rows 1 and 2 change for id 50.
  if (zeile < 2) label->setObjectName(Id(1619 + zeile));
  werte_->addWidget(label, zeile + 1, kSpalteKorn);
  for (int s = 0; s < CWiderstandFrostModel::kWerteJeZeile; ++s) {
    const int index = zeile * CWiderstandFrostModel::kWerteJeZeile + s;
    QLineEdit* edit = MakeZahlEdit(this, CWiderstandFrostModel::EinzelwertId(index));
    OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
    einzelwerte_[static_cast<size_t>(index)] = edit;
    werte_->addWidget(edit, zeile + 1, kSpalteWert + s);
  }
  mittelwerte_[r] = MakeZahlEdit(this, CWiderstandFrostModel::MittelwertId(zeile));
  SetNurAnzeige(mittelwerte_[r]);
  werte_->addWidget(mittelwerte_[r], zeile + 1, kSpalteMittel);
}

// The button keeps its own copy of lauf, so the caller may pass a temporary lambda. Only a
// confirmed sheet rewrites the fields; after any other outcome they stay as typed.
QPushButton* CWiderstandFrostDlg::AddBerechnung(const char* id, std::function<BlattAufruf(const BlattStarter&)> lauf) {
  QPushButton* button = MakeButton(this, id, "Berechnung");
  connect(button, &QPushButton::clicked, HandlerContext(), [this, lauf] {
    // Typed values stay where the sheet computes none.
    DataFromControls();
    if (lauf([this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); }) == BlattAufruf::Bestaetigt)
      DataToControls();
  });
  return button;
}

// Places everything below the values. It needs a list for each label, so labels may hold no more
// entries than the model's ListenAnzahl().
void CWiderstandFrostDlg::LayoutUnten(QVBoxLayout* layout, const std::vector<const char*>& labels) {
  // Two lists side by side, each under its label: four lists with the rows
  // of three specifications still fit a small screen.
  auto* listen = new QGridLayout;
  for (size_t n = 0; n < labels.size(); ++n) {
    // Each pair of lists takes two grid rows, labels above lists: n = 3 gives row 2 and column 1
    // for the label, and row 3 for its list.
    const int zeile = 2 * static_cast<int>(n / 2);
    const int spalte = static_cast<int>(n % 2);
    // The labels are kept because a derived dialog renames or hides them later.
    listenLabels_[n] = new QLabel(QString::fromUtf8(labels[n]), this);
    listen->addWidget(listenLabels_[n], zeile, spalte);
    listen->addWidget(listen_[n], zeile + 1, spalte);
  }
  layout->addLayout(listen);

  auto* fluessigkeit = new QHBoxLayout;
  QLabel* fluessigkeitLabel = MakeLabel(this, "2423", "Prüfflüssigkeit:");
  fluessigkeitLabel->setBuddy(pruefFluessigkeit_);
  fluessigkeit->addWidget(fluessigkeitLabel);
  fluessigkeit->addWidget(pruefFluessigkeit_, 1);
  fluessigkeit->addStretch(1);
  layout->addLayout(fluessigkeit);
  layout->addWidget(bemerkungLabel_);
  // Room for four remark lines at least; the edit takes what is left.
  bemerkungEdit_->setMinimumHeight(bemerkungEdit_->fontMetrics().lineSpacing() * 4 + 2 * bemerkungEdit_->frameWidth() +
                                   8);
  layout->addWidget(bemerkungEdit_, 1);
  layout->addLayout(okAbbrechen_);
}

// Prepares the shared controls before the first transfer. DataToControls is virtual and already
// runs the derived override here, before the derived OnInitDialog has done its own part.
void CWiderstandFrostDlg::OnInitDialog() {
  CBemDialog::OnInitDialog();
  CWiderstandFrostModel& m = FrostModel();
  pruefkoernung_->Init(m.werk.comboboxTexte, m.PruefkoernungKey());
  pruefFluessigkeit_->Init(m.werk.comboboxTexte, CWiderstandFrostModel::PruefFluessigkeitKey(),
                           CWiderstandFrostModel::PruefFluessigkeitVorgaben().c_str());
  // The height follows the number of specifications within limits: an empty list still gets one
  // row, two get two, and seven get three and scroll.
  for (CSollListView* liste : listen_)
    if (liste) FitSollListe(liste, std::clamp(liste->Liste().GetRowCount(), 1, kListenZeilen));
  // Integer division turns the index into its row: with three values a row, index 5 belongs to row
  // 1. A whole row is thus enabled or disabled together.
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (einzelwerte_[i])
      einzelwerte_[i]->setEnabled(m.IsZeileAktiv(static_cast<int>(i) / CWiderstandFrostModel::kWerteJeZeile));
  DataToControls();
  // Relies on the derived constructor having added row 0.
  einzelwerte_[0]->setFocus();
}

void CWiderstandFrostDlg::DataToControls() {
  CBemDialog::DataToControls();
  CWiderstandFrostModel& m = FrostModel();
  pruefdatum_->SetText(m.pruefdatum);
  pruefkoernung_->SetText(m.pruefkoernung);
  pruefFluessigkeit_->SetText(m.pruefFluessigkeit);
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (einzelwerte_[i]) SetTextIfChanged(einzelwerte_[i], m.einzelwerte[i]);
  for (size_t r = 0; r < mittelwerte_.size(); ++r)
    if (mittelwerte_[r]) SetTextIfChanged(mittelwerte_[r], m.mittelwerte[r]);
}

void CWiderstandFrostDlg::DataFromControls() {
  CBemDialog::DataFromControls();
  CWiderstandFrostModel& m = FrostModel();
  m.pruefdatum = pruefdatum_->Text();
  m.pruefkoernung = pruefkoernung_->Text();
  m.pruefFluessigkeit = pruefFluessigkeit_->Text();
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (einzelwerte_[i]) m.einzelwerte[i] = platform::ToCp1252(einzelwerte_[i]->text());
}

// Covers the combos of this class only; the base's version is not called, and the remark combo is
// hidden here.
void CWiderstandFrostDlg::RememberTexts() {
  pruefkoernung_->RememberText();
  pruefFluessigkeit_->RememberText();
}

// The controls are read before the calculation, as DataToControls would otherwise replace the new
// entry with the old model text.
void CWiderstandFrostDlg::Recalculate() {
  DataFromControls();
  FrostModel().Recalculate();
  DataToControls();
}

// --- C_PCDlg_widerstandfrost -------------------------------------------------------

C_PCDlg_widerstandfrost::C_PCDlg_widerstandfrost(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  // The lambdas below capture m by reference. As m is itself a reference, they reach the model and
  // not a local variable, and stay usable after the constructor as long as the model exists.
  C_PCDlg_widerstandfrostModel& m = Model();
  werte_->addWidget(MakeSpaltenKopf(this, "Einzelwerte Absplitterung [M%]"), 0, kSpalteWert, 1, 3);
  werte_->addWidget(MakeSpaltenKopf(this, "Mittewertl [M%]"), 0, kSpalteMittel);
  AddWertZeile(0, "0.71 - 4,0");
  AddWertZeile(1, "0.063 - 0,71");
  AddWertZeile(2, "<= 0,063");
  // The first sheet's button stands beside the first row of values, the second's beside the third,
  // whose grading and month are separate as well.
  werte_->addWidget(AddBerechnung("1020", [&m](const BlattStarter& s) { return m.BerechnungFrost(s); }), 1,
                    kSpalteButton);
  werte_->addWidget(AddBerechnung("1021", [&m](const BlattStarter& s) { return m.BerechnungGemisch(s); }), 3,
                    kSpalteButton);
  // Row 3 has its own grading and month.
  pruefdatum2_ = new CMonatComboBox(this);
  pruefdatum2_->setObjectName("1039");
  pruefkoernung2_ = new CRecentComboBox(this);
  pruefkoernung2_->setObjectName("1040");
  werte_->addWidget(pruefkoernung2_, 3, kSpalteKoernung);
  werte_->addWidget(pruefdatum2_, 3, kSpalteDatum);

  auto* summe = new QHBoxLayout;
  // Display only: the model supplies the sum, and DataFromControls does not read it.
  summe_ = MakeZahlEdit(this, 1090);
  SetNurAnzeige(summe_);
  summe->addWidget(MakeLabel(this, "labelSumme", "Anteil < 0,063 (Siebung) + Anteil < 0,063 (Frostversuch):"));
  summe->addWidget(summe_);
  summe->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(werte_);
  layout->addLayout(summe);
  LayoutUnten(layout, {"< 4,0 mm", "< 0,71 mm", "< 0,063 mm", "< 0,063 mm (Siebung + Frostversuch)"});
  // Must come after LayoutUnten, which creates the labels.
  listenLabels_[0]->setObjectName("1622");
  listenLabels_[1]->setObjectName("1621");
}

C_PCDlg_widerstandfrost::~C_PCDlg_widerstandfrost() = default;

void C_PCDlg_widerstandfrost::OnInitDialog() {
  CWiderstandFrostDlg::OnInitDialog();
  C_PCDlg_widerstandfrostModel& m = Model();
  pruefkoernung2_->Init(m.werk.comboboxTexte, m.PruefkoernungKey2());
  // In this mode the second list is disabled and loses its label, and the captions of the first
  // two rows change. They are found by the ids 1619 and 1620 that AddWertZeile gave them.
  if (m.HmvaModus()) {
    // No row below 0,71 mm: the first row is "<= d/2".
    listen_[1]->setEnabled(false);
    listenLabels_[1]->hide();
    SetDlgItemTextIfChanged(this, "1619", "<=d/2");
    SetDlgItemTextIfChanged(this, "1620", "");
    listenLabels_[0]->setText("< 4.0\n(<= d/2)");
  }
  // The base's OnInitDialog has already set this text, but before Init filled the combo above; it
  // is set again so that the model's value stands.
  pruefkoernung2_->SetText(m.pruefkoernung2);
}

void C_PCDlg_widerstandfrost::DataToControls() {
  CWiderstandFrostDlg::DataToControls();
  C_PCDlg_widerstandfrostModel& m = Model();
  pruefdatum2_->SetText(m.pruefdatum2);
  pruefkoernung2_->SetText(m.pruefkoernung2);
  SetTextIfChanged(summe_, m.summeFeinanteil);
}

// Adds the second month and grading to what the base reads; both belong to the third row only.
void C_PCDlg_widerstandfrost::DataFromControls() {
  CWiderstandFrostDlg::DataFromControls();
  C_PCDlg_widerstandfrostModel& m = Model();
  m.pruefdatum2 = pruefdatum2_->Text();
  m.pruefkoernung2 = pruefkoernung2_->Text();
}

// The second grading is remembered by its own combo, in addition to the two of the base.
void C_PCDlg_widerstandfrost::RememberTexts() {
  CWiderstandFrostDlg::RememberTexts();
  pruefkoernung2_->RememberText();
}

// --- C_PCDlg_widerstandfrostSts ----------------------------------------------------

C_PCDlg_widerstandfrostSts::C_PCDlg_widerstandfrostSts(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  // Adds only two value rows and one sheet, so the slots of a third row stay null; this is why the
  // base's loops test each pointer.
  C_PCDlg_widerstandfrostStsModel& m = Model();
  // The column stays, but without the caption the base gave it.
  kopfKorn_->clear();
  werte_->addWidget(MakeSpaltenKopf(this, "Einzelwerte"), 0, kSpalteWert, 1, 3);
  werte_->addWidget(MakeSpaltenKopf(this, "Istwert"), 0, kSpalteMittel);
  AddWertZeile(0, "<= 4,0");
  AddWertZeile(1, "<= 0,71");
  werte_->addWidget(AddBerechnung("1020", [&m](const BlattStarter& s) { return m.Berechnung(s); }), 1, kSpalteButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(werte_);
  // Two labels make a single pair, so both lists stand side by side in one line.
  LayoutUnten(layout, {"< 4,0 mm", "< 0,71 mm"});
}

C_PCDlg_widerstandfrostSts::~C_PCDlg_widerstandfrostSts() = default;
