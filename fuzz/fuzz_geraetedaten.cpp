// The equipment file reader on arbitrary bytes; the records it reads must
// come back unchanged from the text the writer makes of them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/geraetedaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto records = ParseGeraeteRecords(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& record : records) {
    FUZZ_CHECK(!record.empty());
    GeraeteDetailTexts(record);
  }
  FUZZ_CHECK(ParseGeraeteRecords(FormatGeraeteDatei(records)) == records);
  return 0;
}
