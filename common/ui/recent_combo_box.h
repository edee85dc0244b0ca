#pragma once
// CRecentComboBox: an editable combo box whose drop-down list offers the
// earlier entries of a field, kept in the program's remembered-entry store
// (CComboboxTexte) under a key chosen by the dialog. The dialog fills it when
// it opens (Init or Refill) and calls RememberText when the user confirms.
// Ctrl+E in the box opens the list editor CEditRecentListDlg. A text wider
// than the box shows its whole in a tool tip (ShowCutTextsInToolTips). An
// entry longer than kMaxShownChars (a damaged store) is not offered.
#include <QComboBox>
#include <QDialog>
#include <string>

class CComboboxTexte;
class QPlainTextEdit;

class CRecentComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CRecentComboBox(QWidget* parent = nullptr);

  // Not owned. Dialogs may assign the three members and call Refill.
  CComboboxTexte* store = nullptr;
  std::string key;
  std::string defaultList;  // used when the store holds nothing for the key

  // Sets store, key and default list (null: none) and refills.
  void Init(CComboboxTexte* store, const std::string& key, const char* defaultList = nullptr);
  // Rebuilds the drop-down list from the store; a default list that is used
  // is also put into the store. The typed text stays.
  void Refill();
  // Puts the typed text in front of the key's list when the box does not
  // offer it yet (letters compared without case). The box is not refilled.
  void RememberText();
  // The list editor on the key's list; OK replaces the list and refills.
  void EditList();

  // The edit text as Windows-1252.
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  // Ctrl+E reaches the edit field, which holds the focus of the box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool IsEditRequest(QEvent* event);
};

// "Auswahlliste bearbeiten": the list with one entry per line.
class CEditRecentListDlg : public QDialog {
  Q_OBJECT

 public:
  // The text is Windows-1252 with CR LF line ends.
  CEditRecentListDlg(QWidget* parent, const std::string& text);
  std::string Text() const;

 private:
  QPlainTextEdit* edit_;
};
