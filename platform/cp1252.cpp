#include "platform/cp1252.h"

namespace platform {
namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kCp1252HighTable[byte - 0x80];
  return byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
  int byte = CodePointToCp1252Byte(cp);
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Utf8Step step = DecodeUtf8At(text, i);
    int byte = step.codePoint == kBrokenUtf8 ? -1 : CodePointToCp1252Byte(step.codePoint);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += step.length;
  }
  return out;
}

std::string FileNameToCp1252(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const Utf8Step step = DecodeUtf8At(name, i);
    const int byte = step.codePoint == kBrokenUtf8 ? -1 : CodePointToCp1252Byte(step.codePoint);
    if (byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0 && byte == static_cast<int>(step.codePoint))) {
      out += static_cast<char>(byte);
    } else {
      for (size_t k = i; k < i + step.length; ++k) {
        const auto b = static_cast<unsigned char>(name[k]);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
      }
    }
    i += step.length;
  }
  return out;
}

}  // namespace platform
