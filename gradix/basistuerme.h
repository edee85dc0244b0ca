#pragma once
// "#basistuerme" of the system-data folder: the base sieve towers from which
// a material's sieving tower is put together. Blocks from a line beginning
// "TURM_START" to one beginning "TURM_STOPP" hold "key=value" lines; the key
// of the name is spelled "BEZEICHUNG" (without N) in this file.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kBasistuermeDatei = "#basistuerme";

struct BASISTURM {
  std::string bezeichnung;  // name of the tower
  std::string siebe;        // its sieves, blank-separated as the file gives them
  std::string bemerkung;    // remark
};

// The towers in file order. ";" lines are comments; a block that a new
// "TURM_START" interrupts is dropped, a "TURM_STOPP" outside a block is
// ignored, lines outside blocks and lines without "=" too; other keys are
// ignored and a value keeps everything after the first "=".
std::vector<BASISTURM> ParseBasistuerme(std::string_view text);

// False when the file cannot be read (the list is then left as it was).
bool LoadBasistuerme(const std::string& path, std::vector<BASISTURM>& tuerme);
