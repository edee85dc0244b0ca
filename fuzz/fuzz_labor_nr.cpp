// The ".labnr" reader on arbitrary bytes, then everything that walks the
// record; a record that was read is written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "veri/workspace/labor_nr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Files without "VERI_ID" belong to the plant with the empty id.
  const std::string plantId;
  // What a whole file says of itself is what the whole reader reads of it;
  // a file cut short says only what its whole lines say.
  CLaborNr bytes;
  LaborNrKopf kopf;
  bytes.ParseFileBytes(text, plantId, {}, nullptr, &kopf);
  if (kopf.ganz) FUZZ_CHECK(kopf.veriId == bytes.GetValue("VERI_ID") && kopf.nummer == bytes.GetValue("LABORNUMMER"));
  FUZZ_CHECK(ReadLaborNrKopf(text) == kopf);
  CLaborNr record;
  if (!record.ParseText(text, plantId, {})) {
    FUZZ_CHECK(record.GetMaterial() == nullptr);
    FUZZ_CHECK(record.FormatText().empty());
    return 0;
  }
  record.GetAllStatusDigits();
  record.GetStatusGroup1();
  record.GetAuswaagen();
  record.IsRequired(46);
  record.PruneEvaluations();
  std::string written = record.FormatText();
  // What the program writes is whole.
  FUZZ_CHECK(ReadLaborNrKopf(written).ganz);
  CLaborNr again;
  FUZZ_CHECK(again.ParseText(written, plantId, {}));
  FUZZ_CHECK(again.FormatText() == written);
  return 0;
}
