/*
 * Puts a question with three radio answers and stores the chosen index in the model. The
 * constructor creates the buttons, and OnInitDialog replaces the question and the first two
 * captions with the model's texts. A click stores the answer at once through DataFromControls.
 */
#include "veri/procedures/ui/pcdlg_ja_nein.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_ja_nein::C_PCDlg_ja_nein(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  OhneBemerkungCombo();
  frage_ = new QPlainTextEdit(this);
  frage_->setObjectName("1105");
  frage_->setReadOnly(true);
  frage_->setFocusPolicy(Qt::NoFocus);
  frage_->setMaximumHeight(3 * frage_->fontMetrics().lineSpacing());

  auto* gruppe = new QButtonGroup(this);
  const char* const ids[] = {"1032", "1033", "1034"};
  // The first two captions are placeholders until OnInitDialog sets the real ones; the third
  // stays.
  const char* const texte[] = {"{{DAS GUTE}}", "{{DAS SCHLECHTE}}", "noch unbestimmt"};
  auto* antworten = new QVBoxLayout;
  for (size_t i = 0; i < auswahl_.size(); ++i) {
    auswahl_[i] = new QRadioButton(QString::fromUtf8(texte[i]), this);
    auswahl_[i]->setObjectName(ids[i]);
    gruppe->addButton(auswahl_[i], static_cast<int>(i));
    antworten->addWidget(auswahl_[i]);
  }
  // idClicked comes from clicks, not from setChecked, so DataToControls can select a button
  // without writing back to the model.
  connect(gruppe, &QButtonGroup::idClicked, this, [this] { DataFromControls(); });

  sollListe_->setEnabled(false);
  auto* felder = new QVBoxLayout;
  felder->addWidget(frage_);
  felder->addLayout(antworten);
  LayoutSpalte(felder);
}

C_PCDlg_ja_nein::~C_PCDlg_ja_nein() = default;

void C_PCDlg_ja_nein::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  const C_PCDlg_ja_neinModel& m = Model();
  frage_->setPlainText(platform::ToQString(m.GetFrage().frage));
  auswahl_[0]->setText(platform::ToQString(m.GutText()));
  auswahl_[1]->setText(platform::ToQString(m.GetFrage().schlecht));
  DataToControls();
}

void C_PCDlg_ja_nein::DataToControls() {
  CPCDlg1::DataToControls();
  const int auswahl = Model().auswahl;
  // An index outside 0 to 2, such as -1, checks no button.
  if (auswahl >= 0 && auswahl < static_cast<int>(auswahl_.size()))
    auswahl_[static_cast<size_t>(auswahl)]->setChecked(true);
}

void C_PCDlg_ja_nein::DataFromControls() {
  CPCDlg1::DataFromControls();
  // If no button is checked, the model keeps its previous auswahl.
  for (size_t i = 0; i < auswahl_.size(); ++i)
    if (auswahl_[i]->isChecked()) Model().auswahl = static_cast<int>(i);
}
