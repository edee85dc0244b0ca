// The axis-text reader on arbitrary bytes: every entry it keeps is a
// non-empty key without "=" and a non-empty value of one line, and every
// lookup works.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/achs_texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CAchsTexte store;
  store.ReadAxisTexts(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(store.anfangsZeichen.size() <= 1 && store.trennZeichen.size() <= 1 && store.endZeichen.size() <= 1);
  for (const auto& [key, value] : store.werte) {
    FUZZ_CHECK(!key.empty() && !value.empty());
    FUZZ_CHECK(key.find('=') == std::string_view::npos);
    FUZZ_CHECK(value.find('\n') == std::string_view::npos);
    for (int index = -1; index < 4; ++index) store.LookupAxisText(key, index);
  }
  return 0;
}
