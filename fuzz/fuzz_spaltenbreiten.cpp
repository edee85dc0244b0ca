// The reader of "#gradix_spaltenbreiten" and the column widths it holds, on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "gradix/spaltenbreiten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Spaltenbreiten breiten;
  ParseSpaltenbreiten(text, breiten);
  for (const auto& [key, widths] : breiten) {
    FUZZ_CHECK(!key.empty() && key.find_first_of("=\n") == std::string::npos);
    FUZZ_CHECK(widths.find_first_of("=\n") == std::string::npos);
    std::vector<int> columns(20, 50);
    ApplyColumnWidths(widths, 9, columns);
    for (int width : columns) FUZZ_CHECK(width >= 9);
  }
  // What is written reads back as the same keys.
  Spaltenbreiten wieder;
  ParseSpaltenbreiten(FormatSpaltenbreiten(breiten), wieder);
  FUZZ_CHECK(wieder.size() == breiten.size());
  return 0;
}
