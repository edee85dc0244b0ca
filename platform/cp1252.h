#pragma once
// Windows-1252, the code page of every data file, and Unicode.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, so every byte
// survives a round trip.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code points of the bytes 0x80 to 0x9F; every other byte is Latin-1.
inline constexpr char32_t kCp1252HighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr int CodePointToCp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252HighTable[i] == cp) return 0x80 + i;
  return -1;
}

char32_t Cp1252ToCodePoint(unsigned char byte);

// The byte of a code point; empty when Windows-1252 has no such character.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

// Conversions for consoles, logs and tests; a character that Windows-1252
// cannot hold becomes "?".
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace platform
