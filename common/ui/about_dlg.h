#pragma once
// The two information dialogs every program shows, and the version label of
// the main windows:
// - CAboutDlg "Info über Gravimo": product line, the maker's contact lines and
//   four links (web site, e-mail, version history, updates).
// - CVersioninfoDlg "Versions- und Umgebungsdaten": the versions of the
//   program files of the installation folder and the installation and data
//   folders; its button "Info über Gravimo ..." opens the About dialog.
// - CVersionStatic: "Version 1.4.10.0 (dd.mm.yyyy)" with the build date; a
//   click opens the version dialog for the running program's folders.
#include <QDialog>
#include <QLabel>
#include <string>

class CLabel;
class QPlainTextEdit;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 private:
  CLabel* MakeLink(const char* id, const char* text, bool mail);
};

class CVersioninfoDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CVersioninfoDlg(QWidget* parent = nullptr);

  // Filled by the opener before the dialog is shown (file-system paths).
  std::string installPath;
  std::string dataPath;

  // Button "Info über Gravimo ...".
  void OnAbout();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* text_;
};

class CVersionStatic : public QLabel {
  Q_OBJECT
 public:
  explicit CVersionStatic(QWidget* parent = nullptr);

  // Opens the version dialog with the installation and data folder of the
  // running program (CGravimoApp): on a click, or on Space or Enter (the
  // label is a Tab stop).
  void OpenVersionDialog();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The build date of the programs ("Jan 12 2024").
const char* ProgramBuildDate();
