/*
 * Holds the controls and handlers of the standard result dialog, working on a model that the
 * derived dialog supplies by reference. The constructor creates every control any criterion may
 * need, and OnInitDialog then shows, hides or disables them by what the model says. Each action
 * follows one path: DataFromControls stores the typed texts, the model computes, and
 * DataToControls writes the result back. Both transfer methods are virtual, so a derived dialog
 * with more fields joins the same path by overriding them.
 */
#include "veri/procedures/ui/pcdlg_standard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_standard::C_PCDlg_standard(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {}

// The model is kept as a reference and must stay valid as long as the dialog uses it. The object
// names set here are more than labels: OnInitDialog and the two-class dialog find controls by
// them.
CStandardDialog::CStandardDialog(const PruefDialogAufruf& aufruf, C_PCDlg_standardModel& model, QWidget* parent)
    : CPCDlg1(aufruf, model, parent), standardModel_(model) {
  static const char* const kWertIds[] = {"1053", "1054", "1055", "1056", "1057"};
  // The captions stand over their fields: the single values, then the mean.
  // Column 0 is left for the row captions of a dialog with more rows.
  auto* werte = werteRaster_ = new QGridLayout;
  // The caption spans columns 1 to 5, one for each single value; the value with index i stands in
  // column 1 + i.
  werte->addWidget(MakeLabel(this, "labelEinzelwerte", "Einzelwerte"), 0, 1, 1, 5);
  for (size_t i = 0; i < einzelwerte_.size(); ++i) {
    einzelwerte_[i] = new QLineEdit(this);
    einzelwerte_[i]->setObjectName(kWertIds[i]);
    einzelwerte_[i]->setMaximumWidth(FontSize(einzelwerte_[i], 13, 0).width());
    OnFocusOut(einzelwerte_[i], HandlerContext(), [this] { Recalculate(); });
    werte->addWidget(einzelwerte_[i], 1, 1 + static_cast<int>(i));
  }
  mittel_ = MakeLabel(this, "1364", "i.M.");
  werte->addWidget(mittel_, 1, 6);
  istwert_ = new QLineEdit(this);
  istwert_->setObjectName("1043");
  istwert_->setReadOnly(true);
  istwert_->setMaximumWidth(FontSize(istwert_, 17, 0).width());
  werte->addWidget(MakeLabel(this, "labelIstwert", "Istwert"), 0, 7);
  werte->addWidget(istwert_, 1, 7);
  auto* berechnen = MakeButton(this, "1013", "Berechnen");
  connect(berechnen, &QPushButton::clicked, this, &CStandardDialog::OnBerechnen);
  berechnen_ = berechnen;
  werte->addWidget(berechnen, 1, 8);
  auto* kleiner = MakeButton(this, "1109", "<");
  kleiner->setMaximumWidth(FontSize(kleiner, 5, 0).width());
  connect(kleiner, &QPushButton::clicked, this, &CStandardDialog::OnToggleKleiner);
  kleiner_ = kleiner;
  werte->addWidget(kleiner, 1, 9);
  // Column 10 lies behind the last button and takes the spare width, so the fields stay together
  // on the left.
  werte->setColumnStretch(10, 1);

  // Particle density and particle shape (ids 20, 28).
  rohdichte_ = new QLineEdit(this);
  rohdichte_->setObjectName("1066");
  kornform_ = new QLineEdit(this);
  kornform_->setObjectName("1067");
  auto* kornformBerechnen = MakeButton(this, "1114", "Berechnen");
  connect(kornformBerechnen, &QPushButton::clicked, this, &CStandardDialog::OnBerechnenKornform);
  auto* kornformZeile = new QHBoxLayout;
  kornformZeile->addWidget(MakeLabel(this, "1064", "Rohdichte [Mg/m³]:"));
  kornformZeile->addWidget(rohdichte_);
  kornformZeile->addWidget(MakeLabel(this, "1065", "Kornform [M.-%]:"));
  kornformZeile->addWidget(kornform_);
  kornformZeile->addWidget(kornformBerechnen);
  kornformZeile->addStretch();

  // Control aggregate, test liquid or plant-typical value.
  zusatzLabel_ = MakeLabel(this, "2423", "Prüfflüssigkeit:");
  zusatz_ = new CRecentComboBox(this);
  zusatz_->setObjectName("1422");
  zusatz_->setMinimumWidth(FontSize(zusatz_, 42, 0).width());
  auto* zusatzZeile = new QHBoxLayout;
  zusatzZeile->addWidget(zusatzLabel_);
  zusatzZeile->addWidget(zusatz_);
  zusatzZeile->addStretch();

  auto* datum = new QHBoxLayout;
  datum->addWidget(MakeLabel(this, "labelPruefdatum", "Prüfdatum:"));
  pruefdatum_->setMinimumWidth(FontSize(pruefdatum_, 17, 0).width());
  datum->addWidget(pruefdatum_);
  datum->addSpacing(20);
  datum->addWidget(MakeLabel(this, "labelPruefkoernung", "Prüfkörnung:"));
  datum->addWidget(pruefkoernung_, 1);

  auto* bemerkungKopf = new QHBoxLayout;
  bemerkungKopf->addWidget(bemerkungLabel_);
  bemerkungKopf->addWidget(bemerkungCombo_, 1);

  // The order of the items matters to a derived dialog, which inserts its own widgets by the
  // position of sollListe_ in this column.
  auto* layout = spalte_ = new QVBoxLayout(this);
  layout->addWidget(langName_);
  layout->addLayout(datum);
  layout->addLayout(werte);
  layout->addLayout(kornformZeile);
  layout->addLayout(zusatzZeile);
  // The requirement list is the only item with a stretch factor.
  layout->addWidget(sollListe_, 1);
  layout->addLayout(bemerkungKopf);
  bemerkungEdit_->setMaximumHeight(FontSize(bemerkungEdit_, 0, 9).height());
  layout->addWidget(bemerkungEdit_);
  layout->addLayout(okAbbrechen_);
  ResizeForFont(this, 120, 40);
}

CStandardDialog::~CStandardDialog() = default;

void CStandardDialog::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  C_PCDlg_standardModel& m = StandardModel();

  // A mean needs more than one value, so a single value goes without the "i.M." label.
  mittel_->setVisible(m.anzahlEinzelwerte > 1);
  // Surplus fields are disabled, not hidden: with three single values the first three accept input
  // and the last two stay grey, so the grid keeps its shape.
  for (int i = 0; i < C_PCDlg_standardModel::kMaxEinzelwerte; ++i)
    einzelwerte_[static_cast<size_t>(i)]->setEnabled(i < m.anzahlEinzelwerte);
  berechnen_->setVisible(m.HasBerechnen());
  kleiner_->setVisible(m.HasKleinerModus());
  // Labels, fields and button of the particle-shape row are switched together by object name, as
  // the labels are not kept in members.
  for (const char* id : {"1064", "1065", "1066", "1067", "1114"})
    if (QWidget* w = findChild<QWidget*>(id)) w->setVisible(m.HasKornform());
  zusatzLabel_->setVisible(m.HasZusatz());
  zusatz_->setVisible(m.HasZusatz());
  // The combo is set up only for a criterion that uses it, and before DataToControls puts the
  // model's text into it. The other methods check HasZusatz() for the same reason.
  if (m.HasZusatz()) {
    static_cast<QLabel*>(zusatzLabel_)->setText(platform::ToQString(m.ZusatzCaption()));
    zusatz_->Init(m.werk.comboboxTexte, m.ZusatzKey());
  }
  // Virtual: in a derived dialog this already runs the override, so its controls must exist when
  // its constructor ends.
  DataToControls();
  einzelwerte_[0]->setFocus();
}

void CStandardDialog::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_standardModel& m = StandardModel();
  for (size_t i = 0; i < einzelwerte_.size(); ++i) SetTextIfChanged(einzelwerte_[i], m.einzelwerte[i]);
  SetTextIfChanged(istwert_, m.istwert);
  SetTextIfChanged(rohdichte_, m.rohdichte);
  SetTextIfChanged(kornform_, m.kornform);
  if (m.HasZusatz()) zusatz_->SetText(m.zusatzText);
  // The button's face shows the mode: "<" while it is on, blank while it is off. The cast holds
  // because the constructor stores a QPushButton in this member.
  static_cast<QPushButton*>(kleiner_)->setText(m.kleinerModus ? "<" : "");
}

void CStandardDialog::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_standardModel& m = StandardModel();
  for (size_t i = 0; i < einzelwerte_.size(); ++i) m.einzelwerte[i] = platform::ToCp1252(einzelwerte_[i]->text());
  m.rohdichte = platform::ToCp1252(rohdichte_->text());
  m.kornform = platform::ToCp1252(kornform_->text());
  // Without the extra text the combo was never set up, so the model's text is left as it is.
  if (m.HasZusatz()) m.zusatzText = zusatz_->Text();
}

// Reading comes first: otherwise DataToControls would overwrite the text just typed with the
// model's older value. The two transfers also cover the fields of a derived dialog.
void CStandardDialog::Recalculate() {
  DataFromControls();
  StandardModel().Recalculate();
  DataToControls();
}

void CStandardDialog::OnToggleKleiner() {
  DataFromControls();
  StandardModel().ToggleKleiner();
  DataToControls();
}

void CStandardDialog::OnBerechnen() {
  OpenBlatt(false);
}

void CStandardDialog::OnBerechnenKornform() {
  OpenBlatt(true);
}

// Runs a calculation sheet on the current entries. A sheet that is not available gives a message,
// a confirmed one refreshes the fields, and any other outcome leaves the controls untouched.
void CStandardDialog::OpenBlatt(bool kornform) {
  DataFromControls();
  const BlattStarter starter = [this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); };
  // The leading :: is needed: the class has member functions of the same names, which would
  // otherwise hide the free functions that take a model and a starter.
  const BlattAufruf aufruf =
      kornform ? ::OnBerechnenKornform(StandardModel(), starter) : ::OnBerechnen(StandardModel(), starter);
  if (aufruf == BlattAufruf::NichtVerfuegbar) TellBerechnungsblattMissing(StandardModel().pruefkriteriumId);
  if (aufruf == BlattAufruf::Bestaetigt) DataToControls();
}

void CStandardDialog::RememberTexts() {
  if (StandardModel().HasZusatz()) zusatz_->RememberText();
  CPCDlg1::RememberTexts();
}
