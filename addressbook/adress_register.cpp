#include "addressbook/adress_register.h"

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/system_helpers.h"
#include "platform/file_io.h"

std::string AuftraggeberadressenPfad(const std::string& dataPath) {
  return dataPath + "/#daten/#auftraggeberadressen";
}

std::vector<std::string> AdressRegisterZeilen(std::string_view text, bool* hasStart, bool* hasStop) {
  std::vector<std::string> zeilen;
  bool started = false;
  bool stopped = false;
  for (std::string& line : platform::SplitLines(text)) {
    if (line.starts_with("START")) {
      started = true;
      continue;
    }
    if (!started) continue;
    if (line.starts_with("STOPP")) {
      stopped = true;
      break;
    }
    zeilen.push_back(std::move(line));
  }
  if (hasStart) *hasStart = started;
  if (hasStop) *hasStop = stopped;
  return zeilen;
}

std::string FormatAdressRegister(const std::vector<std::string>& zeilen) {
  std::string text = "START\n";
  for (const std::string& zeile : zeilen) text += EncodeCrMarker(zeile) + "\n";
  return text + "STOPP\n";
}

std::string AdressText(std::string_view zeile) {
  return GetEnclosed(zeile, '[', ']', 0);
}

std::string FormatAdresseLine(std::string_view nr, std::string_view name, std::string_view strasse,
                              std::string_view plz, std::string_view ort, std::string_view zeitstempel) {
  std::string line = "[";
  for (std::string_view feld : {nr, name, strasse, plz, ort}) (line += feld) += '|';
  return (line += zeitstempel) += ']';
}

std::string AdressZeitstempel(char art) {
  return FormatLocalNow("%Y%m%d%H%M") + art;
}

void CAdresse::SetFromLine(std::string_view line) {
  line_ = std::string(line);
  const std::string text = AdressText(line);
  std::string* felder[] = {&nr_, &name_, &strasse_, &plz_, &ort_, &zeitstempel_};
  for (int i = 0; i < 6; ++i) *felder[i] = TrimmedCopy(GetField(text, '|', i));
}

const std::string& CAdresse::GetFeld(int feld) const {
  static const std::string kLeer;
  switch (feld) {
    case 0:
      return nr_;
    case 1:
      return name_;
    case 2:
      return strasse_;
    case 3:
      return plz_;
    case 4:
      return ort_;
    case 5:
      return zeitstempel_;
    default:
      return kLeer;
  }
}
