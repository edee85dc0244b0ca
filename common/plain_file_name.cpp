#include "common/plain_file_name.h"

#include <string>

#include "common/log.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool CheckPlainFileName(std::string_view name, std::string_view source) {
  if (IsPlainFileName(name)) return true;
  std::string shown;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static const char kHex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  LogNote("\"" + shown + "\" in \"" + platform::Utf8ToCp1252(source) + "\" ist kein Dateiname und wird übergangen."_cp);
  return false;
}
