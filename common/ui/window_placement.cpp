#include "common/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/window_placement.h"
#include "platform/qt/settings.h"

namespace {

QString SettingsKey(const std::string& key) {
  return QString(kWindowPlacementSection) + "/" + QString::fromStdString(key);
}

}  // namespace

bool RestoreWindowPlacement(QWidget* window, const std::string& key) {
  auto settings = platform::OpenSettings();
  QVariant value = settings->value(SettingsKey(key));
  // An entry written by hand without quotes reads back as a list.
  QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(",") : value.toString();
  auto record = ParseWindowPlacement(text.toStdString());
  if (!record) return false;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    QRect area = screen->virtualGeometry();
    *record = ClampToScreen(*record, {area.left(), area.top(), area.width(), area.height()});
  }
  window->setGeometry(record->left, record->top, record->width, record->height);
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
}
