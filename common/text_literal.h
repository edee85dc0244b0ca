#pragma once
// German text in the source is UTF-8; data-model text is Windows-1252. The
// literal suffix _cp converts at compile time: "Prüfbericht"_cp is the
// std::string of Windows-1252 bytes. A character that Windows-1252 cannot hold
// stops the build.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace text_literal {

template <std::size_t N>
struct Cp1252Text {
  char bytes[N]{};
  std::size_t size = 0;

  consteval Cp1252Text(const char (&utf8)[N]) {
    std::string_view text(utf8, N - 1);
    for (std::size_t i = 0; i < text.size();) {
      platform::Utf8Step step = platform::DecodeUtf8At(text, i);
      int byte = step.codePoint == platform::kBrokenUtf8 ? -1 : platform::CodePointToCp1252Byte(step.codePoint);
      if (byte < 0) NotInWindows1252();
      bytes[size++] = static_cast<char>(byte);
      i += step.length;
    }
  }

  static void NotInWindows1252() {}  // not constexpr: using it fails the build
};

}  // namespace text_literal

template <text_literal::Cp1252Text T>
std::string operator""_cp() {
  return std::string(T.bytes, T.size);
}
