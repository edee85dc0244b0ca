#include "addressbook/ui/addressbook_frame.h"

#include <QAction>
#include <QCloseEvent>

#include "addressbook/addressbook_app.h"
#include "addressbook/adress_liste.h"
#include "addressbook/ui/addressbook_view.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/screen_fit.h"
#include "common/ui/window_placement.h"

CAddressbookFrame::CAddressbookFrame(CAddressbookApp& app, QWidget* parent)
    : QMainWindow(parent), app_(app), view_(new CAddressbookView(app, this)) {
  setObjectName("CAddressbookFrame");
  setWindowTitle("Adressenverwaltung");
  setCentralWidget(view_);
  view_->OnInitialUpdate();
  ResizeOnScreen(this, view_->PreferredSize());

  auto* about = new QAction(QString::fromUtf8("Inf&o über Gravimo"), this);
  about->setObjectName("16");
  about->setShortcut(QKeySequence(Qt::Key_F1));
  connect(about, &QAction::triggered, this, &CAddressbookFrame::OnAbout);
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CAddressbookFrame::ActivateFrame() {
  if (!placementRestored_) {
    placementRestored_ = true;
    RestoreWindowPlacement(this, kFensterKey);
  }
  show();
}

void CAddressbookFrame::BringToFront() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void CAddressbookFrame::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CAddressbookFrame::closeEvent(QCloseEvent* event) {
  // Only a change whose write failed is left: the user decides.
  const SpeicherStatus status = app_.doc.SaveAdressen();
  if (status == SpeicherStatus::KopieBelassen) ShowMessage(SpeicherFehlerText(status, app_.doc.GetPath()));
  if (!IsSaved(status) &&
      !AskYesNo(
          SpeicherFehlerText(status, app_.doc.GetPath(), app_.doc.ZuGrossGroesse()) +
          "\n\nDie Adressverwaltung trotzdem beenden? Die nicht gespeicherten Änderungen gehen dann verloren."_cp)) {
    event->ignore();
    return;
  }
  view_->SaveColumnWidths();
  SaveWindowPlacement(this, kFensterKey);
  QMainWindow::closeEvent(event);
}
