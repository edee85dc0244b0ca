// The "#basistuerme" reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gradix/basistuerme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const BASISTURM& turm : ParseBasistuerme(text)) {
    for (const std::string* value : {&turm.bezeichnung, &turm.siebe, &turm.bemerkung})
      FUZZ_CHECK(value->find('\n') == std::string::npos && text.find(*value) != std::string_view::npos);
  }
  return 0;
}
