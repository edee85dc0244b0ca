#include "platform/qt/settings.h"

#include <QCoreApplication>

namespace platform {

void UseGravimoSettingsIdentity() {
  QCoreApplication::setOrganizationName(kOrganisation);
  QCoreApplication::setApplicationName(kApplication);
}

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
}

}  // namespace platform
