#pragma once
// "Neues Veri": asks for the name of a new plant. OK needs a name.
#include <QDialog>
#include <string>

class QLineEdit;

class CWerkdatenDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CWerkdatenDlg(QWidget* parent = nullptr);

  // The name typed (Windows-1252), set on OK.
  std::string name;

  void accept() override;

 private:
  QLineEdit* nameEdit_;
};
