// The index-file reader (lab-number and report indexes, material lists) and
// the name check its names pass, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/index_file.h"
#include "common/plain_file_name.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  const IndexState state = ParseIndexText(bytes, lines);
  FUZZ_CHECK(state == IndexState::Read ? !bytes.empty() && bytes.back() == '\n' : lines.empty());
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    if (IsPlainFileName(line)) {
      FUZZ_CHECK(line.find_first_of("/\\") == std::string::npos);
      FUZZ_CHECK(line != "." && line != "..");
    }
  }
  return 0;
}
