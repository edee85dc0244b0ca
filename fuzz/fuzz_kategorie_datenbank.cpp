// The category database "#katsanfs" on arbitrary bytes: its lines, the
// choices of the properties they name and the records of their entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/record_string.h"
#include "fuzz/fuzz_check.h"
#include "gradix/kategorie_datenbank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> zeilen = ParseKategorieZeilen(std::string_view(reinterpret_cast<const char*>(data), size));
  int properties = 0;  // a few are enough; every one scans all lines again
  for (const std::string& zeile : zeilen) {
    FUZZ_CHECK(zeile.find('\n') == std::string::npos);
    if (!zeile.starts_with("#soll_") || ++properties > 4) continue;
    std::string eigenschaft = GetField(GetField(zeile.substr(6), '\xBF', 0), '!', 0);
    KategorieAuswahl auswahl = FindKategorieAuswahl(zeilen, eigenschaft);
    for (const auto* liste : {&auswahl.kategorien, &auswahl.anforderungen}) {
      for (const std::string& eintrag : *liste) {
        std::string record;
        std::string text = KategorieEintragText(eigenschaft, eintrag);
        if (MakeKategorieWahl(zeilen, eigenschaft, GetField(eintrag, '|', 0), "0001", text,
                              liste == &auswahl.kategorien, {"1", "2", "3"}, record))
          FUZZ_CHECK(!record.empty() && record.back() == ']');
      }
    }
  }
  return 0;
}
