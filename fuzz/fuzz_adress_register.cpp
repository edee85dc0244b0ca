// The client register as `addressbook` reads and writes it, on arbitrary
// bytes: a written register reads back to the same records (whole, with both
// markers) and writes back byte for byte; a list cell shows no more than a
// line holds; a record stored through the dialogs always has six fields,
// whatever its text held, and storing it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "addressbook/adress_dialoge.h"
#include "addressbook/adress_liste.h"
#include "addressbook/adress_register.h"
#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> zeilen =
      AdressRegisterZeilen(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string text = FormatAdressRegister(zeilen);
  bool start = false, stop = false;
  const std::vector<std::string> gelesen = AdressRegisterZeilen(text, &start, &stop);
  FUZZ_CHECK(start && stop);
  FUZZ_CHECK(gelesen.size() == zeilen.size());
  for (size_t i = 0; i < zeilen.size(); ++i) FUZZ_CHECK(gelesen[i] == EncodeCrMarker(zeilen[i]));
  FUZZ_CHECK(FormatAdressRegister(gelesen) == text);

  for (const std::string& zeile : gelesen) {
    const CAdresse adresse(zeile);
    for (int column = -1; column <= 6; ++column) CompareAdressen(adresse, adresse, column);
    for (int column = 0; column < kAdressSpalten; ++column)
      FUZZ_CHECK(AdressSpaltenText(adresse, column).size() <= kMaxShownChars);
    AdressVorschau(adresse);

    const std::string gespeichert = AdressZeile(AdressFelderVon(adresse), adresse.GetZeitstempel());
    FUZZ_CHECK(CountFields(AdressText(gespeichert), '|') == 6);
    const CAdresse neu(gespeichert);
    FUZZ_CHECK(AdressZeile(AdressFelderVon(neu), neu.GetZeitstempel()) == gespeichert);
    FUZZ_CHECK(AdressRegisterZeilen(FormatAdressRegister({gespeichert})) == std::vector<std::string>{gespeichert});
  }
  return 0;
}
