#include "gradix/basistuerme.h"

#include "common/record_string.h"
#include "platform/file_io.h"

std::vector<BASISTURM> ParseBasistuerme(std::string_view text) {
  std::vector<BASISTURM> tuerme;
  BASISTURM turm;
  bool offen = false;
  for (std::string& line : platform::SplitLines(text)) {
    if (line.starts_with(";")) continue;
    if (line.starts_with("TURM_START")) {
      turm = {};
      offen = true;
      continue;
    }
    if (line.starts_with("TURM_STOPP")) {
      if (offen) tuerme.push_back(turm);
      offen = false;
      continue;
    }
    if (!offen) continue;
    TrimRight(line);
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    if (key == "BEZEICHUNG")
      turm.bezeichnung = value;
    else if (key == "SIEBE")
      turm.siebe = value;
    else if (key == "BEMERKUNG")
      turm.bemerkung = value;
  }
  return tuerme;
}

bool LoadBasistuerme(const std::string& path, std::vector<BASISTURM>& tuerme) {
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  tuerme = ParseBasistuerme(text);
  return true;
}
