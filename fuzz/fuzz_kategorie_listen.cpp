// The prefix list "#kat_unterueberpraefix" and the intermediate-sieve
// categories "#kat_zwischensieb" on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gradix/kategorie_listen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> praefixe = ParseUnterUeberPraefixe(text);
  std::vector<std::string> kategorien = ParseZwischensiebKategorien(text);
  FUZZ_CHECK(praefixe.size() <= kategorien.size());
  for (const std::string& p : praefixe) FUZZ_CHECK(!p.empty() && p.find(']') == std::string::npos);
  for (const std::string& k : kategorien) FUZZ_CHECK(k.find('\n') == std::string::npos);
  return 0;
}
