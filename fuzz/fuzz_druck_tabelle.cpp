// The dialog-template reader of the print-cell table on arbitrary bytes:
// it never reads beyond them, and a control it finds carries only the
// alignment flags.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/diagrams/druck_tabelle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vorlage(reinterpret_cast<const char*>(data), size);
  for (int id : {0, 1, 100, 101, 102, 0xFFFF, -1}) {
    DRUCK_ZELLE zelle;
    if (CDruckTabelle::FindDialogItem(vorlage, id, zelle))
      FUZZ_CHECK((zelle.flags & ~(kDruckZelleZentriert | kDruckZelleRechts)) == 0);
    else
      FUZZ_CHECK(zelle.text.empty() && zelle.flags == 0);
  }
  CDruckTabelle tabelle;
  tabelle.AddRows(vorlage, 100, 10, 2);
  FUZZ_CHECK(tabelle.RowCount() == 2);
  return 0;
}
