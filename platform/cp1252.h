#pragma once
// Windows-1252, the code page of every data file, and Unicode.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, so every byte
// survives a round trip.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code points of the bytes 0x80 to 0x9F; every other byte is Latin-1.
inline constexpr char32_t kCp1252HighTable[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr int CodePointToCp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252HighTable[i] == cp) return 0x80 + i;
  return -1;
}

// One UTF-8 sequence at text[pos]: its code point and length. A broken or
// cut sequence gives kBrokenUtf8 and the length 1.
inline constexpr char32_t kBrokenUtf8 = 0xFFFFFFFF;

struct Utf8Step {
  char32_t codePoint;
  std::size_t length;
};

constexpr Utf8Step DecodeUtf8At(std::string_view text, std::size_t pos) {
  unsigned char lead = static_cast<unsigned char>(text[pos]);
  char32_t cp = 0;
  std::size_t length = 1;
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F, length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F, length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07, length = 4;
  } else {
    return {kBrokenUtf8, 1};
  }
  if (pos + length > text.size()) return {kBrokenUtf8, 1};
  for (std::size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[pos + k]);
    if ((next & 0xC0) != 0x80) return {kBrokenUtf8, 1};
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, length};
}

char32_t Cp1252ToCodePoint(unsigned char byte);

// The byte of a code point; empty when Windows-1252 has no such character.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

// Conversions for consoles, logs and tests; a character that Windows-1252
// cannot hold becomes "?".
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);

// A name of the file system (UTF-8 as a rule, but any bytes) as a message
// shows it in Windows-1252, so that the user can find the file: each
// character Windows-1252 holds as it is; each byte of a name that is no
// UTF-8, of a character Windows-1252 lacks, or of a control character as
// "\x" and two hex digits (never "?", which would stand for any).
std::string FileNameToCp1252(std::string_view name);

}  // namespace platform
