// The target-curve file "#sollkurven" on arbitrary bytes: its records and
// the choice of the curves of one size.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gradix/sollkurven.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> records = ParseSollkurven(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& record : records) {
    FUZZ_CHECK(record.find('\n') == std::string::npos);
    IsMdvSollkurve(record);
    SollkurveName(record);
    for (const std::string& offered : FilterSollkurven(records, SollkurveKorngroesse(record)))
      FUZZ_CHECK(SollkurveKorngroesse(offered) == SollkurveKorngroesse(record));
  }
  return 0;
}
