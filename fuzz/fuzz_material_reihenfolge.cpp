// The material order file's reader on arbitrary bytes, and its writer on
// names of arbitrary bytes: every name comes back whole, whatever it carries
// (the separator 0xBF of UTF-8 names, line ends, white space at its end).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "veri/specs/material_auswahl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> gelesen = ParseReihenfolge(bytes);
  for (const std::string& name : gelesen) FUZZ_CHECK(!name.empty());
  FUZZ_CHECK(ParseReihenfolge(FormatReihenfolge(gelesen)) == gelesen);

  // The bytes as names, split at NUL, which no file name holds.
  std::vector<std::string> namen;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\0', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start) namen.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  const std::string text = FormatReihenfolge(namen);
  FUZZ_CHECK(text.find('\n') == text.size() - 1);
  FUZZ_CHECK(ParseReihenfolge(text) == namen);
  return 0;
}
