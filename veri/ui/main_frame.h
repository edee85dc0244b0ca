#pragma once
// The main window of `veri`: a frame titled "Veri:   <plant name>" holding
// the view with the three pages. It remembers its placement ("WinPos" /
// "VeriMainFrame"): restored when it is first shown, saved when it closes.
// Closing it ends the program. F1 opens "Info über Gravimo".
#include <QMainWindow>
#include <memory>

class CVeriApp;
class CVeriView;

inline constexpr const char* kVeriMainFramePlacement = "VeriMainFrame";

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(CVeriApp& app, QWidget* parent = nullptr);

  CVeriView* View() const { return view_; }

  // Shows the frame; the first call restores the remembered placement.
  void ActivateFrame();

  // "Info über Gravimo".
  void OnAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CVeriView* view_;
  bool placementRestored_ = false;
};

// The box "Moment bitte!" for CVeriApp::showWaitBox: shown and painted at
// once, gone when the token is released.
std::shared_ptr<void> ShowMomentBitte();
