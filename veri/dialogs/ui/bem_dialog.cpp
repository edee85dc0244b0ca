/*
 * Puts the remark lines, and in the derived class month, grading and requirement list, on screen
 * and moves them between controls and model. The constructors create the widgets, OnInitDialog
 * loads the model and then sets up the combos, and the layout functions arrange what exists when
 * they run. The derived OnInitDialog and data transfers call the base's version. The remark combo
 * may have been removed, so later steps test its pointer.
 */
#include "veri/dialogs/ui/bem_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/record_string.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/soll_list_view.h"

// --- CBemDialog ----------------------------------------------------------------

CBemDialog::CBemDialog(const PruefDialogAufruf& aufruf, CBemDialogModel& model, QWidget* parent)
    : CPruefDialog(aufruf, model, parent), bemModel_(model) {
  setObjectName(QString::number(aufruf.vorlage));
  langName_ = MakeLabel(this, "1800", "");
  bemerkungLabel_ = MakeLabel(this, "1070", "Bemerkungen (Strg-E bearb.):");
  bemerkungCombo_ = new CRecentComboBox(this);
  bemerkungCombo_->setObjectName("1591");
  bemerkungEdit_ = new MyEdit(this);
  bemerkungEdit_->setObjectName("8003");
  bemerkungEdit_->setTabChangesFocus(true);
  // Routes the edit's key presses through eventFilter, which enforces the line limit.
  bemerkungEdit_->installEventFilter(this);
  bemerkungLabel_->setBuddy(bemerkungCombo_);

  okAbbrechen_ = MakeOkCancelRow(this, "OK", &ok_);

  // A remembered remark replaces the remark lines; ";" breaks the line.
  connect(bemerkungCombo_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    // Qt sends activated only for a user's choice, so the SetText in RememberTexts does not
    // overwrite the remark lines.
    const std::string eintrag = platform::ToCp1252(bemerkungCombo_->itemText(index));
    std::string text;
    for (const std::string& zeile : CBemDialogModel::EintragAlsZeilen(eintrag)) {
      // The break depends on text being non-empty, so leading empty lines vanish: "", "a" gives
      // "a", while "a", "", "b" keeps its gap.
      if (!text.empty()) text += "\n";
      text += zeile;
    }
    bemerkungEdit_->SetText(text);
  });
}

CBemDialog::~CBemDialog() = default;

void CBemDialog::OnInitDialog() {
  LoadModel();
  langName_->setText(platform::ToQString(bemModel_.LangName()));
}

void CBemDialog::DataToControls() {
  BemerkungToControls();
}

void CBemDialog::DataFromControls() {
  BemerkungFromControls();
}

void CBemDialog::BemerkungToControls() {
  std::string text;
  const std::vector<std::string> zeilen = bemModel_.GetBemerkungZeilen();
  for (size_t i = 0; i < zeilen.size(); ++i) {
    // Breaks by index here, so a leading empty line survives: "", "a" gives a break followed by
    // "a".
    if (i > 0) text += "\n";
    text += zeilen[i];
  }
  // Unchanged lines keep the cursor where it is.
  if (platform::ToCp1252(bemerkungEdit_->toPlainText()) != text) bemerkungEdit_->SetText(text);
}

void CBemDialog::BemerkungFromControls() {
  std::vector<std::string> zeilen;
  const int count = std::min(bemerkungEdit_->blockCount(), bemModel_.maxBemerkungZeilen);
  for (int i = 0; i < count; ++i) zeilen.push_back(GetEditLine(bemerkungEdit_, i));
  bemModel_.SetBemerkungZeilen(zeilen);
}

void CBemDialog::OhneBemerkungCombo() {
  // Run this before BemerkungTeil, which chooses between combo and stretch by this pointer. The
  // null also makes CPCDlg1 skip setting up and remembering remarks, and the label needs a new
  // buddy because its old one is gone.
  delete bemerkungCombo_;
  bemerkungCombo_ = nullptr;
  bemerkungLabel_->setText("Bemerkungen:");
  bemerkungLabel_->setBuddy(bemerkungEdit_);
}

QLayout* CBemDialog::BemerkungTeil() {
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(bemerkungLabel_);
  if (bemerkungCombo_)
    kopf->addWidget(bemerkungCombo_, 1);
  else
    kopf->addStretch();
  auto* teil = new QVBoxLayout;
  teil->addLayout(kopf);
  teil->addWidget(bemerkungEdit_);
  return teil;
}

bool CBemDialog::eventFilter(QObject* watched, QEvent* event) {
  // No more lines than the record keeps.
  if (watched == bemerkungEdit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true swallows the key. With a limit of 5, Enter on 4 lines still adds the fifth,
    // and on 5 lines it does nothing. Key_Enter is the keypad's key.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && bemerkungEdit_->blockCount() >= bemModel_.maxBemerkungZeilen)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- CPCDlg1 -------------------------------------------------------------------

CPCDlg1::CPCDlg1(const PruefDialogAufruf& aufruf, CPCDlg1Model& model, QWidget* parent)
    : CBemDialog(aufruf, model, parent), pcModel_(model) {
  pruefdatum_ = new CMonatComboBox(this);
  pruefdatum_->setObjectName("1037");
  pruefkoernung_ = new CRecentComboBox(this);
  pruefkoernung_->setObjectName("1038");
  sollListe_ = new CSollListView(PcModel().sollListe, this);
  sollListe_->setObjectName("5024");
}

CPCDlg1::~CPCDlg1() = default;

void CPCDlg1::OnInitDialog() {
  // The base must load the model first: the combos below take their remembered entries from werk,
  // which comes with the call.
  CBemDialog::OnInitDialog();
  CPCDlg1Model& m = PcModel();
  pruefkoernung_->Init(m.werk.comboboxTexte, m.PruefkoernungKey());
  if (bemerkungCombo_)
    bemerkungCombo_->Init(m.werk.comboboxTexte, m.BemerkungKey(),
                          m.bemerkungVorgaben.empty() ? nullptr : m.bemerkungVorgaben.c_str());
}

void CPCDlg1::DataToControls() {
  CPCDlg1Model& m = PcModel();
  pruefdatum_->SetText(m.pruefdatum);
  pruefkoernung_->SetText(m.pruefkoernung);
  CBemDialog::DataToControls();
}

void CPCDlg1::DataFromControls() {
  CPCDlg1Model& m = PcModel();
  m.pruefdatum = pruefdatum_->Text();
  m.pruefkoernung = pruefkoernung_->Text();
  CBemDialog::DataFromControls();
}

void CPCDlg1::RememberTexts() {
  pruefkoernung_->RememberText();
  if (!bemerkungCombo_) return;
  // The remark lines go into the combo as one entry, because RememberText takes no argument. They
  // are read from the model, so DataFromControls must have run for freshly typed lines to count.
  bemerkungCombo_->SetText(PcModel().BemerkungAlsEintrag());
  bemerkungCombo_->RememberText();
}

QLayout* CPCDlg1::DatumKoernungZeile() {
  auto* zeile = new QHBoxLayout;
  auto* datum = MakeLabel(this, "labelPruefdatum", "Prüfdatum:");
  datum->setBuddy(pruefdatum_);
  zeile->addWidget(datum);
  zeile->addWidget(pruefdatum_);
  // The gap is taken from the label's height, so it grows with the font.
  zeile->addSpacing(datum->sizeHint().height());
  auto* koernung = MakeLabel(this, "labelPruefkoernung", "Prüfkörnung:");
  koernung->setBuddy(pruefkoernung_);
  zeile->addWidget(koernung);
  zeile->addWidget(pruefkoernung_, 1);
  return zeile;
}

// Installs the dialog's own layout, so call it once, after any OhneBemerkungCombo. The passed
// layout must not have a parent yet, since addLayout takes it over. Only the requirement list is
// added with a stretch factor, so it is favoured when spare height is shared out.
void CPCDlg1::LayoutSpalte(QLayout* eigeneFelder) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(langName_);
  layout->addLayout(DatumKoernungZeile());
  layout->addLayout(eigeneFelder);
  layout->addWidget(sollListe_, 1);
  layout->addLayout(BemerkungTeil());
  layout->addLayout(okAbbrechen_);
  ResizeForFont(this, 100, 34);
}
