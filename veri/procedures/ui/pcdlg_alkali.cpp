/*
 * Records an actual value and notes, with three buttons that choose where the value comes from.
 * Typed text goes to the model through DataFromControls before a button or a recalculation acts on
 * it. The model then decides by its mode which controls are usable, and UpdateMode carries that
 * over to the widgets. With petrographie set, the value row is hidden and the notes remain.
 */
#include "veri/procedures/ui/pcdlg_alkali.h"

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
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_alkali::C_PCDlg_alkali(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  // The template has neither the long name nor remembered remarks.
  langName_->hide();
  bemerkungCombo_->hide();
  bemerkungLabel_->setText("Bemerkungen:");
  bemerkungLabel_->setObjectName("1072");
  bemerkungLabel_->setBuddy(bemerkungEdit_);

  auto* kopf = new QHBoxLayout;
  QLabel* datumLabel = MakeLabel(this, "labelPruefdatum", "Prüfdatum:");
  datumLabel->setBuddy(pruefdatum_);
  kopf->addWidget(datumLabel);
  // Room for a month ("05.2024").
  pruefdatum_->setMinimumContentsLength(7);
  kopf->addWidget(pruefdatum_);
  kopf->addSpacing(fontMetrics().height());
  QLabel* koernungLabel = MakeLabel(this, "1069", "Prüfkörnung:");
  koernungLabel->setBuddy(pruefkoernung_);
  kopf->addWidget(koernungLabel);
  kopf->addWidget(pruefkoernung_, 1);

  istwert_ = new QLineEdit(this);
  istwert_->setObjectName("1107");
  OnFocusOut(istwert_, HandlerContext(), [this] { Recalculate(); });
  auto* standard = MakeButton(this, "4005", "Standard");
  // The fields are read first, so that the model switches mode with the text now on screen.
  connect(standard, &QPushButton::clicked, HandlerContext(), [this] {
    DataFromControls();
    Model().SetMode(C_PCDlg_alkaliModel::kStandard);
    UpdateMode();
  });
  auto* eintragen = MakeButton(this, "4003", "Werte &eintragen");
  // Both sheet buttons share OpenBlatt; the member pointer tells it which model method to run.
  connect(eintragen, &QPushButton::clicked, HandlerContext(),
          [this] { OpenBlatt(&C_PCDlg_alkaliModel::WerteEintragen); });
  auto* berechnen = MakeButton(this, "4004", "Werte &berechnen");
  connect(berechnen, &QPushButton::clicked, HandlerContext(),
          [this] { OpenBlatt(&C_PCDlg_alkaliModel::WerteBerechnen); });
  standard_ = standard;
  eintragen_ = eintragen;
  berechnen_ = berechnen;
  auto* ist = new QHBoxLayout;
  QLabel* istLabel = MakeLabel(this, "1139", "Istwert:");
  istLabel->setBuddy(istwert_);
  ist->addWidget(istLabel);
  ist->addWidget(istwert_, 1);
  ist->addWidget(standard);
  ist->addWidget(eintragen);
  ist->addWidget(berechnen);

  anmerkungen_ = new MyEdit(this);
  anmerkungen_->setObjectName("8001");
  // Tab moves on instead of entering a tab character, so leaving the notes by keyboard also sets
  // off Recalculate.
  anmerkungen_->setTabChangesFocus(true);
  OnFocusOut(anmerkungen_, HandlerContext(), [this] { Recalculate(); });
  QLabel* anmerkungenLabel = MakeLabel(this, "1073", "Anmerkungen:");
  anmerkungenLabel->setBuddy(anmerkungen_);

  // The list only shows the verdict.
  sollListe_->setEnabled(false);
  const int zeile = fontMetrics().lineSpacing();
  bemerkungEdit_->setMinimumHeight(4 * zeile);

  // The dialog builds its own column. langName_ and bemerkungCombo_ are not placed in it, which is
  // why they have to stay hidden.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(ist);
  layout->addWidget(anmerkungenLabel);
  // Spare height goes to notes and remarks at about two to one.
  layout->addWidget(anmerkungen_, 2);
  layout->addWidget(sollListe_);
  layout->addWidget(bemerkungLabel_);
  layout->addWidget(bemerkungEdit_, 1);
  layout->addLayout(okAbbrechen_);
}

C_PCDlg_alkali::~C_PCDlg_alkali() = default;

void C_PCDlg_alkali::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  C_PCDlg_alkaliModel& m = Model();
  // The list is sized for one to three rows: no requirement still gives 1, two give 2, seven give
  // 3.
  FitSollListe(sollListe_, std::clamp(m.sollListe.GetRowCount(), 1, 3));
  if (m.petrographie)
    for (const char* id : {"1107", "1139", "4005", "4003", "4004"}) ShowDlgItem(this, id, false);
  // Enabling must come before the focus call at the end, since Qt ignores setFocus on a disabled
  // widget. With petrographie the notes get the focus because the value edit is hidden.
  UpdateMode();
  DataToControls();
  (m.petrographie ? static_cast<QWidget*>(anmerkungen_) : istwert_)->setFocus();
}

void C_PCDlg_alkali::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_alkaliModel& m = Model();
  SetTextIfChanged(istwert_, m.istwert);
  // Equal text is not set again, so a recalculation that leaves the notes alone does not rewrite
  // the edit.
  if (m.AnmerkungenText() != anmerkungen_->Text()) anmerkungen_->SetText(m.AnmerkungenText());
}

void C_PCDlg_alkali::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_alkaliModel& m = Model();
  m.istwert = platform::ToCp1252(istwert_->text());
  m.SetAnmerkungenText(anmerkungen_->Text());
}

void C_PCDlg_alkali::RememberTexts() {
  pruefkoernung_->RememberText();
}

void C_PCDlg_alkali::Recalculate() {
  // Reading must come first: DataToControls would otherwise overwrite the new input with the
  // model's old values.
  DataFromControls();
  Model().Recalculate();
  DataToControls();
}

void C_PCDlg_alkali::UpdateMode() {
  const C_PCDlg_alkaliModel& m = Model();
  // The "Standard" button is not disabled here, so typing the value can be chosen again from
  // either sheet mode.
  istwert_->setEnabled(m.IstwertAktiv());
  eintragen_->setEnabled(m.EintragenAktiv());
  berechnen_->setEnabled(m.BerechnenAktiv());
}

void C_PCDlg_alkali::OpenBlatt(BlattAufruf (C_PCDlg_alkaliModel::*lauf)(const BlattStarter&)) {
  DataFromControls();
  // The starter lets the model open a sheet without knowing about widgets. It is a local object
  // holding this dialog's pointer, so it is meant for the duration of the call only.
  const BlattStarter starter = [this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); };
  // With a result other than Bestaetigt the controls stay enabled or disabled as they were.
  if ((Model().*lauf)(starter) == BlattAufruf::Bestaetigt) UpdateMode();
}
