#include "common/plain_file_name.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "common/log.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"

namespace {

constexpr uint64_t kEins = 0x0101010101010101ull;
constexpr uint64_t kHoch = 0x8080808080808080ull;

// Whether a byte of the word is zero (exact as a whole: a borrow only
// follows a zero byte).
constexpr bool HasZeroByte(uint64_t word) {
  return ((word - kEins) & ~word & kHoch) != 0;
}

// Whether a byte of the word is below 0x20, 0x7F, "/" or "\".
constexpr bool HasNoNameByte(uint64_t word) {
  return ((word - 0x20 * kEins) & ~word & kHoch) != 0 || HasZeroByte(word ^ (0x7F * kEins)) ||
         HasZeroByte(word ^ ('/' * kEins)) || HasZeroByte(word ^ ('\\' * kEins));
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Asked of every name of an index of tens of thousands: eight bytes at a
  // time, the last eight overlapping the ones before.
  auto word = [&name](size_t at) {
    uint64_t bytes;
    std::memcpy(&bytes, name.data() + at, sizeof bytes);
    return bytes;
  };
  if (name.size() >= 8) {
    for (size_t at = 0; at + 8 < name.size(); at += 8)
      if (HasNoNameByte(word(at))) return false;
    return !HasNoNameByte(word(name.size() - 8));
  }
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) return false;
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
