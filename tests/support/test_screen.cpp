#include "tests/tools/test_screen.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

QSize LogicalScreen() {
  const QStringList size = qEnvironmentVariable("GRAVIMO_SCREEN", "1366x768").split('x');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

double ScaleFactor() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && scale > 0 ? scale : 1.0;
}

namespace {

// As many pixels as the scale needs for the logical size, and no window
// frames (the programs assume one, and so do the checks). Written before the
// application starts, whatever the environment asked for.
const bool kScreenSet = [] {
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
}();

}  // namespace

bool TestScreenSet() {
  return kScreenSet;
}
