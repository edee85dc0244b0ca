#include "common/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>

#include "common/ui/screen_fit.h"
#include "common/window_placement.h"
#include "platform/qt/settings.h"

namespace {

QString SettingsKey(const std::string& key) {
  return QString(kWindowPlacementSection) + "/" + QString::fromStdString(key);
}

// The frame the desktop's window manager put around the windows of the last
// run (left, top, right, bottom), beside the placements: a place restored
// with it needs no correction once the window is framed.
const QString kFrameKey = QString(kWindowPlacementSection) + "/Fensterrahmen";

void RestoreAssumedFrame(QSettings& settings) {
  const QStringList parts = settings.value(kFrameKey).toString().split(',');
  if (parts.size() != 4) return;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    // No frame of a window manager is negative or larger than a title bar of
    // a few lines.
    if (!ok || values[i] < 0 || values[i] > 200) return;
  }
  SetAssumedWindowFrame(QMargins(values[0], values[1], values[2], values[3]));
}

void KeepAssumedFrame(QSettings& settings) {
  const QMargins frame = AssumedWindowFrame();
  if (frame != kAssumedWindowFrame)
    settings.setValue(kFrameKey,
                      QString("%1,%2,%3,%4").arg(frame.left()).arg(frame.top()).arg(frame.right()).arg(frame.bottom()));
}

}  // namespace

bool RestoreWindowPlacement(QWidget* window, const std::string& key) {
  auto settings = platform::OpenSettings();
  RestoreAssumedFrame(*settings);
  QVariant value = settings->value(SettingsKey(key));
  // An entry written by hand without quotes reads back as a list.
  QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(",") : value.toString();
  auto record = ParseWindowPlacement(text.toStdString());
  if (!record) return false;
  // A place far off the screens is brought back to them first, so that the
  // screen it belongs to can be found.
  if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
    QRect area = screen->virtualGeometry();
    *record = ClampToScreen(*record, {area.left(), area.top(), area.width(), area.height()});
  }
  PlaceOnScreen(window, QRect(record->left, record->top, record->width, record->height));
  if (record->state == 1)
    window->setWindowState(Qt::WindowMaximized);
  else if (record->state == -1)
    window->setWindowState(Qt::WindowMinimized);
  else
    window->setWindowState(Qt::WindowNoState);
  return true;
}

void SaveWindowPlacement(QWidget* window, const std::string& key) {
  QRect normal = window->normalGeometry();
  if (normal.isEmpty()) normal = window->geometry();
  WindowPlacementRecord record;
  QScreen* primary = QGuiApplication::primaryScreen();
  record.screenWidth = primary ? primary->geometry().width() : 0;
  record.left = normal.left();
  record.top = normal.top();
  record.width = normal.width();
  record.height = normal.height();
  record.state = window->isMinimized() ? -1 : window->isMaximized() ? 1 : 0;
  auto settings = platform::OpenSettings();
  settings->setValue(SettingsKey(key), QString::fromStdString(FormatWindowPlacement(record)));
  KeepAssumedFrame(*settings);
}

void RestoreAssumedWindowFrame() {
  RestoreAssumedFrame(*platform::OpenSettings());
}

void KeepAssumedWindowFrame() {
  KeepAssumedFrame(*platform::OpenSettings());
}
