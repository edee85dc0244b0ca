#pragma once
// The one place where data-model text (Windows-1252 bytes) meets QString.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view cp1252);

// A character that Windows-1252 cannot hold becomes "?".
std::string ToCp1252(const QString& text);

}  // namespace platform
