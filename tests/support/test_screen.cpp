#include "tests/support/test_screen.h"

#include <QByteArray>
#include <QDir>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <cmath>

#include "common/ui/screen_fit.h"
#include "tests/support/x_desktop.h"

namespace {

bool screenSet = false;
bool onX = false;
std::string xMissing;

// As many pixels as the scale needs for the logical size, and no window
// frames.
bool SetOffscreen() {
  static QTemporaryFile config(QDir::tempPath() + "/gravimo-screen-XXXXXX.json");
  const QSize pixels = LogicalScreen() * ScaleFactor();
  if (!config.open()) return false;
  config.write(QString(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
  {"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
  return true;
}

}  // namespace

QSize LogicalScreen() {
  const QStringList size = qEnvironmentVariable("GRAVIMO_SCREEN", "1366x768").split('x');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

double ScaleFactor() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && scale > 0 ? scale : 1.0;
}

int ScreenPanel() {
  return qEnvironmentVariableIntValue("GRAVIMO_SCREEN_PANEL");
}

void PrepareTestScreen() {
  if (qEnvironmentVariable("GRAVIMO_SCREEN_X") == "1") {
    const QSize pixels = LogicalScreen() * ScaleFactor();
    const int panel = static_cast<int>(std::lround(ScreenPanel() * ScaleFactor()));
    onX = testing_support::StartXDesktop({pixels.width(), pixels.height(), panel}, xMissing);
    if (onX) {
      qputenv("QT_QPA_PLATFORM", "xcb");
      screenSet = true;
      return;
    }
  }
  screenSet = SetOffscreen();
}

bool TestScreenSet() {
  return screenSet;
}

bool OnXDesktop() {
  return onX;
}

std::string XDesktopMissing() {
  return xMissing;
}

void ReserveTestScreenPanel() {
  SetScreenReserve(QMargins(0, 0, 0, onX ? 0 : ScreenPanel()));
}
