#include "common/ui/moment_bitte_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/ui/screen_fit.h"

CMomentBitteDlg::CMomentBitteDlg() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("CMomentBitteDlg");
  setFixedSize(FontSize(this, 22, 3.7));
  // Without a title bar, the panel's edge sets the box off from what lies below.
  auto* text = new QLabel("Moment bitte!", this);
  text->setObjectName("momentBitteText");
  text->setAlignment(Qt::AlignCenter);
  text->setFrameStyle(QFrame::Panel | QFrame::Raised);
  text->setLineWidth(2);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->hide();
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("2");
  cancel->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
}

bool CMomentBitteDlg::Create() {
  winId();  // the native window, still hidden
  return true;
}

void CMomentBitteDlg::ShowNow() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  // The window must be on the screen before the caller's work holds the
  // event loop up; only the showing and painting are let through.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}
