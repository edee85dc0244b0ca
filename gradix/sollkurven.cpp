#include "gradix/sollkurven.h"

#include "common/record_string.h"
#include "platform/file_io.h"

std::vector<std::string> ParseSollkurven(std::string_view text) {
  std::vector<std::string> records;
  std::string record;
  bool offen = false;
  for (std::string& line : platform::SplitLines(text)) {
    if (line.starts_with("#")) continue;
    if (line.starts_with("START")) {
      record.clear();
      offen = true;
    } else if (line.starts_with("STOPP")) {
      if (offen) records.push_back(record);
      offen = false;
    } else if (offen) {
      TrimRight(line);
      record += line;
    }
  }
  return records;
}

bool LoadSollkurven(const std::string& path, std::vector<std::string>& records) {
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) return false;
  records = ParseSollkurven(text);
  return true;
}

std::string SollkurveKorngroesse(std::string_view record) {
  return GetEnclosed(record, '[', ']', 0);
}

std::string SollkurveName(std::string_view record) {
  return GetEnclosed(record, '[', ']', 1);
}

bool IsMdvSollkurve(std::string_view record) {
  std::string kind = GetEnclosed(record, '[', ']', 4);
  return kind == "MDV" || kind == "SDV";
}

std::vector<std::string> FilterSollkurven(const std::vector<std::string>& records, std::string_view korngroessen) {
  std::vector<std::string> offered;
  for (const std::string& record : records)
    if (record.size() >= 9 && record.front() == '[' && SollkurveKorngroesse(record) == korngroessen)
      offered.push_back(record);
  return offered;
}
