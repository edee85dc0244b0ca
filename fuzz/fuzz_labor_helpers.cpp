// The laboratory text helpers (decimals, value lists, criterion titles,
// report numbers) and the "#vorschriftenkuerzel" reader on arbitrary bytes: the input is split at its first NUL byte
// into two texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "common/value_list.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/system_daten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  std::string a(input.substr(0, nul));
  std::string b(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));

  std::string text = a;
  FormatByDecimalsCode(text, b);
  FormatWithDecimalsOf(a, b);
  NormalizeDecimalText(a);
  GetListValue(a, b);
  StringMap map;
  ParseListToMap(a, map);
  JoinMapToList(map);
  std::string key;
  FormatPruefkriteriumTitle(a, key);
  std::string kuerzel = ParseVorschriftKuerzel(a);
  LookupVorschriftKuerzel(kuerzel, b);
  LookupVorschriftKuerzel(a, b);
  FormatZeugnisNummer({{"NR", b}, {"VORSCHRIFTENKUERZEL", a}}, b);
  return 0;
}
