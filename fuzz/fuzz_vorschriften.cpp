// The "#vorschriften" reader (also the block reader of ".labnr") on
// arbitrary bytes; its block text reads back to the same list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/specs/vorschrift.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VorschriftListe list;
  ParseVorschriften(list, std::string_view(reinterpret_cast<const char*>(data), size));
  VorschriftListe again;
  ParseVorschriften(again, FormatVorschriften(list));
  FUZZ_CHECK(again == list);
  for (const VORSCHRIFT& v : list) {
    v.FormatBezeichnung();
    NormalizeVorschriftName(v.NAT_BEZ);
  }
  return 0;
}
