// The "#nennkornsiebe" reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/specs/system_daten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> siebe;
  ParseNennkornsiebe(std::string_view(reinterpret_cast<const char*>(data), size), siebe);
  for (const auto& [key, value] : siebe) FUZZ_CHECK(key.find('=') == std::string::npos);
  return 0;
}
