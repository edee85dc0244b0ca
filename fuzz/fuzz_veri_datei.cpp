// The plant file reader on arbitrary bytes; what it reads must survive a
// write and a read unchanged (empty values are not written).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/veri_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CVeriDatei datei;
  datei.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  CVeriDatei again;
  again.ParseText(datei.FormatText());
  for (auto it = datei.values.begin(); it != datei.values.end();)
    it = it->second.empty() ? datei.values.erase(it) : std::next(it);
  FUZZ_CHECK(again.values == datei.values);
  FUZZ_CHECK(again.id == datei.id);
  return 0;
}
