// The records of a report's settings on arbitrary text: the signature-text
// file, the general-data record, the distribution table and the list of lab
// numbers. What the program writes reads back as it was written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_string.h"
#include "fuzz/fuzz_check.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/reports/zeugnis_allg_angaben.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/verteiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // Signature texts: a saved list reads back whole; a text joined from
  // lines splits back into them.
  const std::vector<std::string> texte = ParseUnterschriftentexte(text);
  FUZZ_CHECK(ParseUnterschriftentexte(FormatUnterschriftentexte(texte)) == texte);
  const std::string zeile(text.substr(0, std::min<size_t>(text.size(), 40)));
  const std::string unterschrift = JoinUnterschrift({zeile, zeile, zeile});
  FUZZ_CHECK(unterschrift.find_first_of("[]\r\n") == std::string::npos);
  FUZZ_CHECK(ParseUnterschriftentexte(FormatUnterschriftentexte({unterschrift})) ==
             std::vector<std::string>{unterschrift});
  const std::string einmal = JoinUnterschrift(SplitUnterschrift(unterschrift));
  FUZZ_CHECK(JoinUnterschrift(SplitUnterschrift(einmal)) == einmal);

  // General data: always 21 fields, stable once written.
  const std::string record = BuildAllgAngaben(LoadAllgAngaben(text, CVeriDatei()));
  FUZZ_CHECK(CountFields(record, '|') == kAllgAngabenFelder);
  FUZZ_CHECK(BuildAllgAngaben(LoadAllgAngaben(record, CVeriDatei())) == record);

  // Distribution table: stable once written.
  const std::string tabelle = FormatVerteiler(ParseVerteiler(text));
  FUZZ_CHECK(FormatVerteiler(ParseVerteiler(tabelle)) == tabelle);

  // Lab numbers (which hold no brackets): moving keeps every item.
  std::string liste(text);
  std::vector<std::string> vorher = LabNummernItems(liste);
  for (const std::string& item : vorher)
    if (item.find('[') != std::string::npos) return 0;
  int index = size > 0 ? data[0] % 8 : 0;
  MoveListEntry(liste, index, size > 1 && (data[1] & 1) ? 1 : -1);
  std::vector<std::string> nachher = LabNummernItems(liste);
  std::sort(vorher.begin(), vorher.end());
  std::sort(nachher.begin(), nachher.end());
  FUZZ_CHECK(vorher == nachher);
  return 0;
}
