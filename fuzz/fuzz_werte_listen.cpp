// The PSV and impact-test lists on arbitrary stored values: once the list
// has stored a value, reading and storing it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/werte_listen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const WerteArt* art : {&kPsvArt, &kSchlagArt}) {
    CWerteListe liste(*art);
    liste.Load(text);
    liste.Lines();
    const std::string stored = liste.StoredValue();
    CWerteListe again(*art);
    again.Load(stored);
    FUZZ_CHECK(again.StoredValue() == stored);
  }
  return 0;
}
