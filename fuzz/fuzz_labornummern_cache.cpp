// The report generator's cache of which lab-number file holds which number,
// on arbitrary bytes: what it reads, it writes back and reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "makepdf/labornummern_cache.h"
#include "platform/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  CLaborNrCache cache({}, index);
  cache.Parse(bytes);

  // The names of the lines, as an index would list them.
  std::vector<std::string> names;
  for (const std::string& line : platform::SplitLines(bytes)) names.push_back(line.substr(0, line.find('\t')));
  CLaborNrCache again({}, index);
  again.Parse(platform::ToCrLf(cache.Format(names)));
  for (const std::string& name : names) {
    const std::string* first = cache.Nummer(name);
    const std::string* second = again.Nummer(name);
    if (!first || name.empty() || name.find_first_of("\t\r\n") != std::string::npos ||
        first->find_first_of("\t\r\n") != std::string::npos)
      continue;
    FUZZ_CHECK(second && *second == *first);
  }
  return 0;
}
