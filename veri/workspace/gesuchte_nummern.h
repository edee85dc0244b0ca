#pragma once
// A few lab numbers looked for (a report's), asked of each of tens of
// thousands of files and cache entries as a walk goes by them, on several
// threads at once: most numbers are told apart at once by a mark of their
// length and last two bytes (one of 64), the rest compared.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GesuchteNummern {
 public:
  explicit GesuchteNummern(const std::vector<std::string>& nummern) : nummern_(nummern) {
    for (const std::string& nummer : nummern_) marken_ |= Marke(nummer);
  }

  bool Hat(std::string_view nummer) const {
    if (!(marken_ & Marke(nummer))) return false;
    for (const std::string& gesucht : nummern_)
      if (gesucht == nummer) return true;
    return false;
  }

 private:
  static uint64_t Marke(std::string_view nummer) {
    const size_t n = nummer.size();
    const size_t bits = n * 7 + (n > 0 ? static_cast<unsigned char>(nummer[n - 1]) * 3u : 0u) +
                        (n > 1 ? static_cast<unsigned char>(nummer[n - 2]) * 11u : 0u);
    return uint64_t{1} << (bits % 64);
  }

  std::vector<std::string> nummern_;
  uint64_t marken_ = 0;
};
