// The report generator's content and layout on arbitrary report and
// lab-number texts (the input split at its first byte 0): whatever the files
// hold, the report is laid out on pages that carry their number, and nothing
// is placed outside the page.
// Each input builds and lays out a whole report of up to three lab numbers,
// so this target runs a hundred to a few hundred inputs a second where a
// reader of one file runs thousands.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/recording_canvas.h"
#include "fuzz/fuzz_check.h"
#include "makepdf/zeugnis_inhalt.h"
#include "makepdf/zeugnis_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view zeugnis = input.substr(0, split);
  const std::string_view laborNr = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  ZeugnisQuellen quellen;
  ParseZeugnisText(zeugnis, "1", quellen.zeugnis);
  quellen.vorschriftId = "0001";
  quellen.vorschrift = {"0001", "TL Gestein-StB", "DIN EN 13043", "Asphalt", ""};
  quellen.werk.ParseText(zeugnis);
  quellen.labornummern = GetZeugnisLabornummern(quellen.zeugnis, "0001");
  for (size_t i = 0; i < quellen.labornummern.size() && i < 3; ++i) {
    auto record = std::make_unique<CLaborNr>();
    record->ParseText(laborNr, "1", {quellen.vorschrift});
    quellen.laborNr.push_back(std::move(record));
  }
  quellen.labornummern.resize(quellen.laborNr.size());

  RecordingCanvas canvas;
  const SeitenFormat format;
  const auto seiten = LayoutZeugnis(BuildZeugnisInhalt(quellen, "20240601"), canvas, format);
  FUZZ_CHECK(!seiten.empty());
  const std::string letzte = " von " + std::to_string(seiten.size());
  for (const ZeugnisSeite& seite : seiten) {
    bool nummer = false;
    for (const std::string& text : seite.Texte()) nummer = nummer || text.ends_with(letzte);
    FUZZ_CHECK(nummer);
    for (const SeitenElement& e : seite.elemente) {
      FUZZ_CHECK(e.rect.left >= format.links - 0.01 && e.rect.right <= format.breite - format.rechts + 0.01);
      FUZZ_CHECK(e.rect.top >= format.oben - 0.01 && e.rect.bottom <= format.hoehe - format.unten + 0.01);
    }
  }
  return 0;
}
