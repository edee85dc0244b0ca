#include "veri/specs/pruefkriterium.h"

#include "common/record_string.h"
#include "veri/specs/pruefkriterien_tabelle.h"

namespace {

// Built once; a long name the table leaves empty reads as the name. The
// catalogue never changes afterwards, so every reference handed out stays valid.
const std::vector<PRUEFKRITERIUM>& Table() {
  static const std::vector<PRUEFKRITERIUM> table = [] {
    std::vector<PRUEFKRITERIUM> records = MakePruefkriterienTabelle();
    for (PRUEFKRITERIUM& record : records)
      if (record.longName.empty()) record.longName = record.name;
    return records;
  }();
  return table;
}

const PRUEFKRITERIUM kEmptyRecord{};

}  // namespace

const PRUEFKRITERIUM& FindPruefkriterium(int id) {
  const std::vector<PRUEFKRITERIUM>& table = Table();
  const int count = static_cast<int>(table.size());
  // Direct slots: ids 1-100 in slots 0-99, ids 201-242 in slots 100-141.
  if (id >= 1 && id <= 100 && id - 1 < count && table[id - 1].id == id) return table[id - 1];
  if (id >= 200 && id <= 242 && id - 101 < count && table[id - 101].id == id) return table[id - 101];
  for (const PRUEFKRITERIUM& record : table)
    if (record.id == id) return record;
  return kEmptyRecord;
}

const std::vector<PRUEFKRITERIUM>& GetPruefkriterien() {
  return Table();
}

const std::string* GetPruefkriteriumSchluessel(int id) {
  const PRUEFKRITERIUM& record = FindPruefkriterium(id);
  return record.key.empty() ? nullptr : &record.key;
}

std::string FormatPruefkriteriumZeile(const PRUEFKRITERIUM& r) {
  std::string line;
  line.reserve(128);
  line += r.plusMark == '+' ? "+" : "";
  line += '|' + r.standard;
  line += '|' + std::to_string(r.id);
  line += "|PC_" + r.code;
  line += '|' + r.name;
  line += '|' + r.usage;
  line += '|' + r.values;
  line += '|' + r.result;
  line += '|' + r.yesNo;
  line += '|' + r.unit;
  return line;
}

void SplitPruefkriteriumNorm(const std::string& standard, std::string& first, std::string& second) {
  size_t p = std::string::npos;
  for (const char* word : {"Anhang", "Abs.", "Teil"}) {
    p = standard.find(word);
    if (p != std::string::npos && p > 0) break;
  }
  if (p == std::string::npos || p == 0) {
    first = standard;
    second.clear();
    return;
  }
  first = standard.substr(0, p - 1);
  second = standard.substr(p);
}

std::string FormatPruefkriteriumPythonZeile(const PRUEFKRITERIUM& r) {
  std::string first, second;
  SplitPruefkriteriumNorm(r.standard, first, second);
  auto item = [](const std::string& text) { return "u'" + text + "'"; };
  std::string line = "'PC_" + r.code + "': [";
  line += item(r.plusMark == '+' ? "+" : "") + ",";
  line += item(first) + ",";
  line += item(second) + ",";
  line += item("PC_" + r.code) + ",";
  line += item(r.longName) + ",";
  line += item(r.usage) + ",";
  line += item(r.values) + ",";
  line += item(r.result) + ",";
  line += item(r.yesNo) + ",";
  line += item(r.unit) + "],\n";
  return line;
}

std::string GetPruefkriteriumResultKey(const PRUEFKRITERIUM& record) {
  return "PC_" + record.code;
}

std::string GetPruefkriteriumBerechnungKey(const PRUEFKRITERIUM& record) {
  return "PC_" + record.code + "_BERECHNUNG";
}

bool IsTeilkriterium(const PRUEFKRITERIUM& record) {
  return (record.flags & kTeilkriterium) != 0;
}

int GetEinzelwertAnzahl(const PRUEFKRITERIUM& record) {
  return TextToInt(GetField(record.values, ',', 0));
}

std::string GetEinzelwertDezimalCode(const PRUEFKRITERIUM& record) {
  return TrimmedCopy(GetField(record.values, ',', 1));
}

std::string GetErgebnisDezimalCode(const PRUEFKRITERIUM& record) {
  return TrimmedCopy(GetField(record.result, ',', 1));
}

std::string FormatPruefkriteriumTitle(std::string_view line, std::string& key) {
  std::string unit = TrimmedCopy(GetField(line, '|', 9));
  if (unit.empty()) unit = "-";
  key = GetField(line, '|', 3);
  return GetField(line, '|', 4) + " " + GetField(line, '|', 1) + "  [" + unit + "]";
}

std::string StripKeyPrefix(std::string_view text) {
  return text.size() > 3 ? std::string(text.substr(3)) : std::string();
}
