#pragma once
// The dialogs of the plant's master data, opened from the page
// "  Allg. Daten  " (CPP_0):
//   CAenderDlg        "Angaben ändern": names, responsibilities and flags
//   CWerksadresseDlg  "Werksadresse": the plant's postal address
//   CTexteDlg         the nine texts describing the deposit
//   CProdGangDlg      "Beschreibung des Produktionsganges"
//   CRCAnlageDlg      "Angaben für die Anlagen zum Baustoff-Recycling"
// Each works on the copy the caller sets before running it and holds the
// entries after OK; cancel leaves the copy as it was.
#include <QDialog>
#include <array>
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/workspace/werk_angaben.h"

class CComboboxTexte;
class CFileComboBox;
class CRecentComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;

// A dialog that sets its controls from the members when it is first shown.
class CWerkDlg : public CContextDialog {
  Q_OBJECT

 protected:
  using CContextDialog::CContextDialog;
  void OnInitDialog() override = 0;
};

class CAenderDlg : public CWerkDlg {
  Q_OBJECT

 public:
  // The two combo boxes offer the plant's remembered entries of the store
  // (not owned; none: nothing is offered or remembered).
  explicit CAenderDlg(CComboboxTexte* store, QWidget* parent = nullptr);

  CAenderModel model;

  // Shows the environmental compatibility only for a recycling plant.
  void OnRcWerkChanged();
  void accept() override;

 private:
  void OnInitDialog() override;

  CComboboxTexte* store_;
  CRecentComboBox* petrogrTyp_;
  CRecentComboBox* material_;
  QComboBox* rcWerk_;
  QCheckBox* ohneTpGestein_;
  QLabel* umweltLabel_;
  QPlainTextEdit* umwelt_;
};

class CWerksadresseDlg : public CWerkDlg {
  Q_OBJECT

 public:
  explicit CWerksadresseDlg(QWidget* parent = nullptr);

  // "WERKSADRESSE": given, and the new text after OK.
  std::string adresse;

  void accept() override;

 private:
  void OnInitDialog() override;
};

class CTexteDlg : public CWerkDlg {
  Q_OBJECT

 public:
  explicit CTexteDlg(QWidget* parent = nullptr);

  // Stored form ("{{CR}}"): given, and the new texts after OK.
  WerkTexte texte;

  // Keeps the text of the topic left and shows the one of the new topic.
  void OnTabChanged(int index);
  void accept() override;

 private:
  void OnInitDialog() override;
  void ShowCurrent();

  QListWidget* tabs_;
  QPlainTextEdit* edit_;
  int current_ = 0;
};

class CProdGangDlg : public CWerkDlg {
  Q_OBJECT

 public:
  explicit CProdGangDlg(QWidget* parent = nullptr);

  // "RC_PRODGANG", stored form: given, and the new text after OK.
  std::string text;

  void accept() override;

 private:
  void OnInitDialog() override;

  QPlainTextEdit* edit_;
};

class CRCAnlageDlg : public CWerkDlg {
  Q_OBJECT

 public:
  // The heap boxes offer the data folder's extensible list.
  explicit CRCAnlageDlg(const std::string& dataPath, QWidget* parent = nullptr);

  // "RC_ANLAGE": given, and the new value after OK.
  std::string value;

  void accept() override;

 private:
  void OnInitDialog() override;
  void ShowFelder();
  void TakeFelder();

  std::string listPath_;
  std::array<CFileComboBox*, 5> halden_;
  RcAnlageFelder felder_;
};
