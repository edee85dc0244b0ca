// The plant file reader on arbitrary bytes; what it writes must read back to
// the same record (empty values are not written, line breaks inside a value
// are written as "{{CR}}").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "fuzz/fuzz_check.h"
#include "veri/workspace/veri_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CVeriDatei datei;
  datei.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = datei.FormatText();
  CVeriDatei again;
  again.ParseText(written);
  FUZZ_CHECK(again.FormatText() == written);
  FUZZ_CHECK(again.id == EncodeCrMarker(datei.id));
  return 0;
}
