// The client register reader on arbitrary bytes: every address it finds is a
// non-empty text without a bracket, and a register written from them reads
// back as the same addresses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/auftraggeber.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto adressen = ParseAuftraggeberadressen(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string text = "START\n";
  for (const std::string& adresse : adressen) {
    FUZZ_CHECK(!adresse.empty());
    FUZZ_CHECK(adresse.find(']') == std::string::npos);
    FUZZ_CHECK(adresse.find('\n') == std::string::npos);
    text += "[" + adresse + "]\n";
    FormatAuftraggeberAdresse(adresse);
  }
  FUZZ_CHECK(ParseAuftraggeberadressen(text + "STOPP\n") == adressen);
  return 0;
}
