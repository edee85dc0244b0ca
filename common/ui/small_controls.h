#pragma once
// Small input controls of the dialogs:
//   CMonatComboBox     test-month combo: an empty entry and the months of the
//                      current year and the three before, newest first
//   CRestrictEdit      an edit that takes only the characters of a set
//   MyEdit             the multi-line remarks edit of the result dialogs
//   CVirtPropertyPage  the common base of the Proctor test's pages
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "common/restrict_text.h"

class QMenu;

class CMonatComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CMonatComboBox(QWidget* parent = nullptr);
  // Offers the months of the year and the three years before; nothing selected.
  void FillMonths(int year);

  std::string Text() const;
  void SetText(const std::string& text);
};

class CRestrictEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CRestrictEdit(QWidget* parent = nullptr);

  // The allowed characters (Windows-1252); the owner may replace the set
  // before the control is used. Backspace is in the default set.
  std::string allowed{kRestrictDefaultChars};

  // Typed and pasted text is filtered; text set by the program is not. The
  // owner checks the whole text again on OK.
  bool HasOnlyAllowedText() const;

  std::string Text() const;
  void SetText(const std::string& text);

  // The edit's standard context menu whose "paste" filters too; owned by the caller.
  QMenu* CreateContextMenu();

 signals:
  // Something typed or pasted was refused (the control has beeped).
  void refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void InsertFiltered(const QString& text);
  void PasteFiltered();
  void Refuse();
};

class MyEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MyEdit(QWidget* parent = nullptr);

  // The text as Windows-1252 with CR LF line ends, as the records keep it.
  std::string Text() const;
  // Accepts CR LF and LF.
  void SetText(const std::string& text);
};

class CVirtPropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit CVirtPropertyPage(QWidget* parent = nullptr) : QWidget(parent) {}
};
