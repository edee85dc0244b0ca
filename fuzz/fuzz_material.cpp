// The ".material" reader on arbitrary bytes; the definition survives a write
// and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/specs/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CMaterial material;
  material.ParseText(text);
  std::string sieve(text.substr(0, text.find(' ')));
  material.FindBasisturmValue(sieve);
  material.GetDruckBezeichnung();
  std::vector<std::string> ids;
  material.GetRelevantVorschriften(ids);
  CMaterial again;
  again.ParseText(material.FormatText());
  FUZZ_CHECK(again == material);
  return 0;
}
