// The cache of what each lab-number file held, on arbitrary bytes: read as a
// cache file or its text, they do no harm; taken as the entries a load
// learnt (one a line, its fields split at tabs), what the cache writes, as
// its file and as text, it reads back the same, and a file written after
// reading only the own part keeps the others' entries and keeps aside the
// entries of the numbers looked for.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/file_io.h"
#include "veri/workspace/labor_nr_cache.h"

namespace {

struct Gelernt {
  std::string name;
  platform::FileStamp stamp;
  LaborNrKopf kopf;
};

// The fields of a line: name, inode, size, change time, plant, number.
Gelernt FromLine(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
    fields.push_back(line.substr(0, tab));
  fields.push_back(line);
  fields.resize(6);
  Gelernt gelernt{std::string(fields[0]), {}, {std::string(fields[4]), std::string(fields[5])}};
  auto number = [](std::string_view field, auto& value) {
    std::from_chars(field.data(), field.data() + field.size(), value);
  };
  number(fields[1], gelernt.stamp.inode);
  number(fields[2], gelernt.stamp.size);
  number(fields[3], gelernt.stamp.ctimeNs);
  return gelernt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  auto all = [](std::string_view, const platform::FileStamp&) { return true; };

  std::vector<Gelernt> lines;
  for (const std::string& line : platform::SplitLines(bytes)) lines.push_back(FromLine(line));
  // Every stamp counts as settled: the file system's clock has passed them.
  const long long settled = std::numeric_limits<long long>::max();
  CLaborNrCache read({}, index, settled);
  read.Parse(bytes);
  for (const Gelernt& line : lines) read.Find(line.name, line.stamp);
  read.Format(all);
  read.Datei(all);

  CLaborNrCache cache({}, index, settled);
  for (const Gelernt& line : lines) cache.Merke(line.name, line.stamp, line.kopf);
  CLaborNrCache text({}, index, settled), datei({}, index, settled);
  text.Parse(cache.Format(all));
  const std::string geschrieben = cache.Datei(all);
  datei.Parse(geschrieben);
  // Read as a report reads it (the own part only), learning one more file
  // of the plant, and written: the others' entries go back as they were.
  CLaborNrCache bericht({}, index, settled);
  bericht.Parse(geschrieben, true);
  const std::string neu = "#000000000000.labnr";
  bericht.Merke(neu, {1, 1, 1}, {"1", "neu"});
  CLaborNrCache danach({}, index, settled);
  danach.Parse(bericht.Datei(all));
  FUZZ_CHECK(danach.Find(neu, {1, 1, 1}) == (LaborNrKopf{"1", "neu"}));
  // The entries kept aside as the own part is read, for the numbers looked
  // for: each of such a number, the plant's and in force (a look-up by name
  // finds it); on arbitrary bytes they do no harm.
  std::vector<std::string> nummern;
  for (const Gelernt& line : lines) nummern.push_back(line.kopf.nummer);
  const GesuchteNummern gesucht(nummern);
  CLaborNrCache roh({}, index, settled), eigene({}, index, settled);
  roh.SucheNummern(&gesucht);
  roh.Parse(bytes, true);
  roh.ForEachGesuchte([](const CLaborNrCache::Eintrag&) {});
  eigene.SucheNummern(&gesucht);
  eigene.Parse(geschrieben, true);
  eigene.ForEachGesuchte([&](const CLaborNrCache::Eintrag& e) {
    FUZZ_CHECK(gesucht.Hat(e.nummer) && e.veriId == "1");
    FUZZ_CHECK(eigene.Find(e.name, e.stamp) == (LaborNrKopf{std::string(e.veriId), std::string(e.nummer)}));
  });
  // A walk in the cache's order finds what a look-up by name finds.
  CLaborNrCache::Folge folge;
  for (const Gelernt& line : lines) {
    CLaborNrCache::Eintrag eintrag;
    if (datei.EinEintrag(line.name, eintrag, folge))
      FUZZ_CHECK(datei.Find(line.name, eintrag.stamp) ==
                 (LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)}));
  }
  for (const Gelernt& line : lines) {
    const std::optional<LaborNrKopf> first = cache.Find(line.name, line.stamp);
    if (!first) continue;
    for (const CLaborNrCache* again : {&text, &datei, &danach}) {
      if (again == &danach && line.name == neu) continue;
      const std::optional<LaborNrKopf> second = again->Find(line.name, line.stamp);
      FUZZ_CHECK(second && *second == *first);
    }
  }
  return 0;
}
