#include "common/ui/recent_combo_box.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/case_folding.h"
#include "common/combobox_texte.h"
#include "common/recent_list.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/ui/combo_width.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

CRecentComboBox::CRecentComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The box offers; it neither adds typed texts itself nor completes them
  // (a completed text would be stored in place of the typed one).
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  lineEdit()->installEventFilter(this);
  // A remembered text longer than the box is read whole in its tool tip.
  ShowCutTextsInToolTips(this);
}

void CRecentComboBox::Init(CComboboxTexte* storeToUse, const std::string& keyToUse, const char* defaults) {
  store = storeToUse;
  key = keyToUse;
  defaultList = defaults ? defaults : "";
  Refill();
}

void CRecentComboBox::Refill() {
  std::string list = store ? store->Lookup(key) : std::string();
  if (list.empty()) {
    list = defaultList;
    if (store && !defaultList.empty()) store->AddEntry(key, defaultList);
  }
  const QString typed = currentText();
  clear();
  // An entry longer than a line shows (a damaged store) is not offered: a
  // chosen entry becomes the field's value, which must never be a cut one.
  // The store keeps it.
  for (const auto& item : RecentListItems(list))
    if (item.size() <= kMaxShownChars) addItem(platform::ToQString(item));
  setCurrentIndex(-1);
  setEditText(typed);
}

void CRecentComboBox::RememberText() {
  const std::string text = CleanRecentEntry(Text());
  if (!store || text.empty()) return;
  for (int i = 0; i < count(); ++i)
    if (EqualsNoCaseCp1252(platform::ToCp1252(itemText(i)), text)) return;
  store->AddEntry(key, text);
}

void CRecentComboBox::EditList() {
  std::string list = store ? store->Lookup(key) : std::string();
  if (list.empty()) list = defaultList;
  CEditRecentListDlg dialog(this, RecentListToEditorText(list));
  if (dialog.exec() != QDialog::Accepted) return;
  if (store) store->SetAt(key, EditorTextToRecentList(dialog.Text()));
  Refill();
}

std::string CRecentComboBox::Text() const {
  return platform::ToCp1252(currentText());
}

void CRecentComboBox::SetText(const std::string& text) {
  setEditText(platform::ToQString(text));
  // A text longer than the box shows its start, not its end.
  if (lineEdit()) lineEdit()->setCursorPosition(0);
}

bool CRecentComboBox::IsEditRequest(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  return key->key() == Qt::Key_E && (key->modifiers() & Qt::ControlModifier);
}

bool CRecentComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Posted: the editor opens after the key press has been handled.
  if (watched == lineEdit() && IsEditRequest(event))
    QMetaObject::invokeMethod(this, &CRecentComboBox::EditList, Qt::QueuedConnection);
  return QComboBox::eventFilter(watched, event);
}

CEditRecentListDlg::CEditRecentListDlg(QWidget* parent, const std::string& text) : QDialog(parent) {
  setObjectName("5001");
  setWindowTitle("Auswahlliste bearbeiten");
  edit_ = new QPlainTextEdit(this);
  edit_->setObjectName("8001");
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setTabChangesFocus(true);
  edit_->setPlainText(platform::ToQString(ReplaceAllCopy(text, "\r\n", "\n")));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("1");
  ok->setDefault(false);
  ok->setAutoDefault(false);
  QPushButton* cancel = buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
  cancel->setObjectName("2");
  cancel->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  ResizeForFont(this, 92, 24);
}

std::string CEditRecentListDlg::Text() const {
  return ReplaceAllCopy(platform::ToCp1252(edit_->toPlainText()), "\n", "\r\n");
}
