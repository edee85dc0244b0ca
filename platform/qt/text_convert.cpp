#include "platform/qt/text_convert.h"

#include <QList>

#include "platform/cp1252.h"

namespace platform {

QString ToQString(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) out.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)))));
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (uint cp : text.toUcs4()) {
    auto byte = CodePointToCp1252(cp);
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace platform
