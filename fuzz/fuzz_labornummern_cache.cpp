// The cache of what each lab-number file held, on arbitrary bytes: what it
// reads, it writes back for the files still listed and reads the same.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/file_io.h"
#include "veri/workspace/labor_nr_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  CLaborNrCache cache({}, index);
  cache.Parse(bytes);

  // The files of the lines, as a listing would give them: name and number.
  std::vector<platform::FolderFile> files;
  for (const std::string& line : platform::SplitLines(bytes)) {
    const size_t tab = line.find('\t');
    platform::FolderFile file{line.substr(0, tab), 0};
    if (tab != std::string::npos) {
      const std::string_view rest = std::string_view(line).substr(tab + 1);
      std::from_chars(rest.data(), rest.data() + rest.size(), file.id);
    }
    files.push_back(std::move(file));
  }
  CLaborNrCache again({}, index);
  again.Parse(platform::ToCrLf(cache.Format([&](std::string_view name, unsigned long long id) {
    for (const platform::FolderFile& file : files)
      if (file.name == name && file.id == id) return true;
    return false;
  })));
  for (const platform::FolderFile& file : files) {
    const std::optional<LaborNrKopf> first = cache.Find(file.name, file.id);
    if (!first) continue;
    const std::optional<LaborNrKopf> second = again.Find(file.name, file.id);
    FUZZ_CHECK(second && *second == *first);
  }
  return 0;
}
