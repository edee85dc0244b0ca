#pragma once
// The data-file viewer: shows the full path of the data file behind a list
// row and opens the file in an editor ("edit") or its folder on the desktop
// ("explore"). The editor is the command in EDITOR_GRAVIMO_DEBUG, else the
// desktop's default program for the file. Opened with Ctrl+X from the lists
// of laboratory numbers and test reports.
#include <QDialog>
#include <string>

class QLineEdit;

class CXDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CXDlg(QWidget* parent = nullptr);

  // The file's full path (file-system text); set by the caller before the
  // dialog is shown.
  std::string path;

  // Button "edit": true when the editor started. An editor that cannot be
  // started is not reported (this is a maintenance window); a file the
  // desktop cannot open is (OpenFileOnDesktop).
  bool OnEdit();
  // Button "explore": true when the desktop took the folder.
  bool OnExplore();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* pathEdit_;
};
