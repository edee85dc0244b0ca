#include "common/ui/small_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "common/month_list.h"
#include "common/record_string.h"
#include "platform/qt/text_convert.h"

CMonatComboBox::CMonatComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  FillMonths(CurrentLocalYear());
}

void CMonatComboBox::FillMonths(int year) {
  clear();
  for (const auto& entry : MonthEntries(year)) addItem(platform::ToQString(entry));
  setCurrentIndex(-1);
  setEditText(QString());
}

std::string CMonatComboBox::Text() const {
  return platform::ToCp1252(currentText());
}

void CMonatComboBox::SetText(const std::string& text) {
  setEditText(platform::ToQString(text));
}

CRestrictEdit::CRestrictEdit(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would pass the filter.
  setAcceptDrops(false);
}

bool CRestrictEdit::HasOnlyAllowedText() const {
  return IsAllowedText(allowed, Text());
}

std::string CRestrictEdit::Text() const {
  return platform::ToCp1252(text());
}

void CRestrictEdit::SetText(const std::string& text) {
  setText(platform::ToQString(text));
}

void CRestrictEdit::Refuse() {
  QApplication::beep();
  emit refused();
}

void CRestrictEdit::InsertFiltered(const QString& text) {
  const std::string typed = platform::ToCp1252(text);
  const std::string kept = FilterAllowed(allowed, typed);
  if (!kept.empty()) insert(platform::ToQString(kept));
  if (kept.size() != typed.size()) Refuse();
}

void CRestrictEdit::PasteFiltered() {
  // A line break in the clipboard is refused like any other character.
  InsertFiltered(QApplication::clipboard()->text());
}

void CRestrictEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) PasteFiltered();
    return;
  }
  const QString text = event->text();
  const bool typesCharacter =
      !text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && text.at(0).isPrint();
  if (typesCharacter && !isReadOnly()) {
    InsertFiltered(text);
    return;
  }
  if (event->key() == Qt::Key_Backspace && !IsAllowedChar(allowed, '\b')) {
    Refuse();
    return;
  }
  // Editing and moving keys, Return and Tab go their usual way.
  QLineEdit::keyPressEvent(event);
}

QMenu* CRestrictEdit::CreateContextMenu() {
  QMenu* menu = createStandardContextMenu();
  // The paste entry is known by its shortcut, which follows a tab in its text.
  const QString pasteKey = "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions())
    if (action->text().endsWith(pasteKey)) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, &CRestrictEdit::PasteFiltered);
    }
  return menu;
}

void CRestrictEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  menu->exec(event->globalPos());
  delete menu;
}

void CRestrictEdit::inputMethodEvent(QInputMethodEvent* event) {
  const std::string committed = platform::ToCp1252(event->commitString());
  if (!IsAllowedText(allowed, committed)) {
    event->setCommitString(platform::ToQString(FilterAllowed(allowed, committed)));
    Refuse();
  }
  QLineEdit::inputMethodEvent(event);
}

MyEdit::MyEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
}

std::string MyEdit::Text() const {
  return ReplaceAllCopy(platform::ToCp1252(toPlainText()), "\n", "\r\n");
}

void MyEdit::SetText(const std::string& text) {
  setPlainText(platform::ToQString(ReplaceAllCopy(text, "\r\n", "\n")));
}
