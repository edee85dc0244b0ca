// The Proctor block record on arbitrary bytes, through the Proctor test as
// it opens and stores a lab number's record: no value that is not a number
// reaches a text, the stored record has 20 blocks and no brace inside them,
// and a stored test opened and stored again gives the same record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "veri/grading/proctor_modell.h"

namespace {

bool HasNonNumber(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string record(reinterpret_cast<const char*>(data), size);
  CProctor2Model versuch;
  versuch.LoadFrom(record, "");
  versuch.SortColumns();
  std::string daten, grafik;
  FUZZ_CHECK(versuch.StoreTo(daten, grafik));
  for (const ProctorSpalte& s : versuch.messwerte.spalten)
    for (const std::string* text : {&s.V, &s.rho, &s.rhoD, &s.mzd, &s.wStrich, &s.rhoDStrich, &s.n, &s.na})
      FUZZ_CHECK(!HasNonNumber(*text));
  for (const std::string& text : versuch.grafik.luftporen) FUZZ_CHECK(!HasNonNumber(text));
  for (const std::string& text : versuch.grafik.dichten) FUZZ_CHECK(!HasNonNumber(text));
  FUZZ_CHECK(!HasNonNumber(grafik));
  FUZZ_CHECK(std::count(daten.begin(), daten.end(), '{') == kProctorBloecke);
  FUZZ_CHECK(std::count(daten.begin(), daten.end(), '}') == kProctorBloecke);
  FUZZ_CHECK(daten.front() == '{' && daten.back() == '}');

  // Whatever record it came from, the stored test comes back as it was stored.
  CProctor2Model wieder;
  wieder.LoadFrom(daten, grafik);
  std::string daten2, grafik2;
  FUZZ_CHECK(wieder.StoreTo(daten2, grafik2));
  FUZZ_CHECK(daten2 == daten);
  FUZZ_CHECK(grafik2 == grafik);
  return 0;
}
