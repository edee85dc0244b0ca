#pragma once
// German text in the source is UTF-8; data-model text is Windows-1252. The
// literal suffix _cp converts at compile time: "Prüfbericht"_cp is the
// std::string of Windows-1252 bytes. A character that Windows-1252 cannot hold
// stops the build.
#include <cstddef>
#include <string>

#include "platform/cp1252.h"

namespace text_literal {

template <std::size_t N>
struct Cp1252Text {
  char bytes[N]{};
  std::size_t size = 0;

  consteval Cp1252Text(const char (&utf8)[N]) {
    std::size_t i = 0;
    while (i + 1 < N) {
      unsigned char lead = static_cast<unsigned char>(utf8[i]);
      char32_t cp = 0;
      std::size_t length = 1;
      if (lead < 0x80) {
        cp = lead;
      } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F, length = 2;
      } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F, length = 3;
      } else {
        cp = lead & 0x07, length = 4;
      }
      for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      int byte = platform::CodePointToCp1252Byte(cp);
      if (byte < 0) NotInWindows1252();
      bytes[size++] = static_cast<char>(byte);
      i += length;
    }
  }

  static void NotInWindows1252() {}  // not constexpr: using it fails the build
};

}  // namespace text_literal

template <text_literal::Cp1252Text T>
std::string operator""_cp() {
  return std::string(T.bytes, T.size);
}
