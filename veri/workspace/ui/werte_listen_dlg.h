#pragma once
// The plant's lists of monthly test values and their new-entry dialogs:
//   CPsvDlg     "PSV-Daten" on the plant's "POLIEREN", with CPSVNeuDlg
//   CSchlagDlg  "Schlagversuches-Daten" on "SCHLAGWERTE", with CSchlagNeuDlg
// The plant page opens them through EditPsvWerte and EditSchlagWerte.
// "Beenden" hands back the new stored value; any other way out discards
// the changes.
#include <QDialog>
#include <string>
#include <vector>

#include "common/ui/model_dialog.h"
#include "veri/workspace/werte_listen.h"

class CVeriDatei;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Runs the list on the plant's value; on "Beenden" stores the new value and
// saves the plant file. True when the plant file was written.
bool EditPsvWerte(CVeriDatei& plant, QWidget* parent = nullptr);
bool EditSchlagWerte(CVeriDatei& plant, QWidget* parent = nullptr);

// What the two new-entry dialogs share.
class CWerteNeuDlg : public CModelDialog<CWerteNeuModel> {
  Q_OBJECT

 public:
  std::string entry;  // the new entry on OK
  const CWerteNeuModel& Model() const { return model; }

  void accept() override;

 protected:
  CWerteNeuDlg(const WerteArt& art, const char* name, const char* title, const char* valuesLabel, QWidget* parent);

 private:
  void TakeControls();
  // Normalises the values, shows the mean and enables OK.
  void OnChange();
  void EnableOk();

  QComboBox* month_;
  QComboBox* year_;
  std::vector<QLineEdit*> values_;
  QLineEdit* mean_;
  QPushButton* ok_;
};

class CPSVNeuDlg : public CWerteNeuDlg {
  Q_OBJECT
 public:
  explicit CPSVNeuDlg(QWidget* parent = nullptr);
};

class CSchlagNeuDlg : public CWerteNeuDlg {
  Q_OBJECT
 public:
  explicit CSchlagNeuDlg(QWidget* parent = nullptr);
};

// What the two list dialogs share.
class CWerteListeDlg : public QDialog {
  Q_OBJECT

 public:
  std::string stored;  // the list's stored value: given, and new after "Beenden"
  const CWerteListe& Liste() const { return liste_; }

  // "neuer Eintrag" (1027) and "Eintrag löschen" (1026).
  void OnNew();
  void OnDelete();
  // "Beenden".
  void accept() override;

 protected:
  CWerteListeDlg(const WerteArt& art, const std::string& storedValue, const char* name, QWidget* parent);
  void Refresh();
  // Runs the new-entry dialog; the entry, or empty when cancelled.
  virtual std::string RunNewEntryDialog() = 0;

  CWerteListe liste_;
  QListWidget* list_;
  QLineEdit* meanOfMeans_ = nullptr;  // PSV only
  QPushButton* new_;
  QPushButton* delete_;
  QPushButton* close_;
};

class CPsvDlg : public CWerteListeDlg {
  Q_OBJECT
 public:
  explicit CPsvDlg(const std::string& storedValue, QWidget* parent = nullptr);

 private:
  std::string RunNewEntryDialog() override;
};

class CSchlagDlg : public CWerteListeDlg {
  Q_OBJECT
 public:
  explicit CSchlagDlg(const std::string& storedValue, QWidget* parent = nullptr);

 private:
  std::string RunNewEntryDialog() override;
};
