#include "veri/ui/main_frame.h"

#include <QCloseEvent>
#include <QShortcut>

#include "common/ui/about_dlg.h"
#include "common/ui/moment_bitte_dlg.h"
#include "common/ui/screen_fit.h"
#include "common/ui/window_placement.h"
#include "veri/ui/veri_view.h"

CMainFrame::CMainFrame(CVeriApp& app, QWidget* parent) : QMainWindow(parent) {
  setObjectName("CMainFrame");
  ResizeForFont(this, 190, 50);
  view_ = new CVeriView(app, this);
  setCentralWidget(view_);
  view_->OnInitialUpdate();
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setObjectName("helpShortcut");
  connect(help, &QShortcut::activated, this, &CMainFrame::OnAbout);
}

void CMainFrame::ActivateFrame() {
  if (!placementRestored_) {
    placementRestored_ = true;
    RestoreWindowPlacement(this, kVeriMainFramePlacement);
  }
  show();
}

void CMainFrame::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  SaveWindowPlacement(this, kVeriMainFramePlacement);
  QMainWindow::closeEvent(event);
}

std::shared_ptr<void> ShowMomentBitte() {
  auto* box = new CMomentBitteDlg;
  box->Create();
  box->ShowNow();
  return std::shared_ptr<void>(box, [](void* p) { delete static_cast<CMomentBitteDlg*>(p); });
}
