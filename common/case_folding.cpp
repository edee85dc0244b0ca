#include "common/case_folding.h"

#include <algorithm>
#include <array>

namespace {

struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int c = 0; c < 256; ++c) t.lower[c] = t.upper[c] = static_cast<unsigned char>(c);
  auto pair = [&t](int upper, int lower) {
    t.lower[upper] = static_cast<unsigned char>(lower);
    t.upper[lower] = static_cast<unsigned char>(upper);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 32);  // À..Þ and à..þ, without × and ÷
  pair(0x8A, 0x9A);                  // Š š
  pair(0x8C, 0x9C);                  // Œ œ
  pair(0x8E, 0x9E);                  // Ž ž
  pair(0x9F, 0xFF);                  // Ÿ ÿ
  return t;
}

constexpr CaseTables kCase = MakeCaseTables();

}  // namespace

unsigned char LowerCp1252Byte(unsigned char c) {
  return kCase.lower[c];
}

unsigned char UpperCp1252Byte(unsigned char c) {
  return kCase.upper[c];
}

std::string ToLowerCp1252(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(LowerCp1252Byte(static_cast<unsigned char>(c)));
  return lower;
}

std::string ToUpperCp1252(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(UpperCp1252Byte(static_cast<unsigned char>(c)));
  return upper;
}

bool EqualsNoCaseCp1252(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCaseCp1252(a, b) == 0;
}

int CompareNoCaseCp1252(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int ca = LowerCp1252Byte(static_cast<unsigned char>(a[i]));
    int cb = LowerCp1252Byte(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int FindPrefixNoCaseCp1252(const std::vector<std::string>& entries, std::string_view text) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].size() >= text.size() &&
        EqualsNoCaseCp1252(std::string_view(entries[i]).substr(0, text.size()), text))
      return static_cast<int>(i);
  return -1;
}
