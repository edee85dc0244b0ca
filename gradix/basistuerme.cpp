#include "gradix/basistuerme.h"

#include "common/block_text.h"
#include "platform/file_io.h"

std::vector<BASISTURM> ParseBasistuerme(std::string_view text) {
  std::vector<BASISTURM> tuerme;
  BASISTURM turm;
  ReadBlocks(
      text, "TURM", [&] { turm = {}; },
      [&](std::string_view key, std::string_view value) {
        if (key == "BEZEICHUNG")
          turm.bezeichnung = value;
        else if (key == "SIEBE")
          turm.siebe = value;
        else if (key == "BEMERKUNG")
          turm.bemerkung = value;
      },
      [&] { tuerme.push_back(turm); });
  return tuerme;
}

bool LoadBasistuerme(const std::string& path, std::vector<BASISTURM>& tuerme) {
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) return false;
  tuerme = ParseBasistuerme(text);
  return true;
}
