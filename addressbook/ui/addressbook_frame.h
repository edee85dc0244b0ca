#pragma once
// The main window of `addressbook`: "Adressenverwaltung" with the address
// list. It remembers its placement ("WinPos" / "Adressverwaltung") and the
// list's column widths. Closing it writes what is not written yet; when
// that fails the user decides whether to end all the same. F1 (or the
// window's context menu) opens "Info über Gravimo".
#include <QMainWindow>

class CAddressbookApp;
class CAddressbookView;

class CAddressbookFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CAddressbookFrame(CAddressbookApp& app, QWidget* parent = nullptr);

  CAddressbookView* View() const { return view_; }

  // Shows the frame; the first call restores the remembered placement.
  void ActivateFrame();
  // Restores a minimised window and brings it to the front (a second start
  // of the program asks for it).
  void BringToFront();

  // "Info über Gravimo".
  void OnAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CAddressbookApp& app_;
  CAddressbookView* view_;
  bool placementRestored_ = false;
};
