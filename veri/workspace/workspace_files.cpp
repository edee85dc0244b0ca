#include "veri/workspace/workspace_files.h"

#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "platform/file_io.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void ParseNennkornsiebe(std::string_view text, std::map<std::string, std::string>& siebe) {
  bool inSection = false;
  for (std::string& line : platform::SplitLines(text)) {
    if (StartsWith(line, ";")) continue;
    if (StartsWith(line, "NENNKORN_SIEB_START")) {
      inSection = true;
      continue;
    }
    if (StartsWith(line, "NENNKORN_SIEB_STOPP")) {
      inSection = false;
      continue;
    }
    if (!inSection) continue;
    TrimRight(line);
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    siebe[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

bool LoadNennkornsiebe(const std::string& path, std::map<std::string, std::string>& siebe) {
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  ParseNennkornsiebe(text, siebe);
  return true;
}

std::string ParseVorschriftKuerzel(std::string_view text) {
  std::string list;
  for (std::string& line : platform::SplitLines(text)) {
    TrimRight(line);
    if (line.empty()) continue;
    std::string kuerzel = GetField(line, '=', 1);
    if (!kuerzel.empty()) list += "[" + GetField(line, '=', 0) + "=" + kuerzel + "]";
  }
  return list;
}

std::string LoadVorschriftKuerzel(const std::string& path) {
  std::string text;
  if (!platform::ReadTextFile(path, text)) return {};
  return ParseVorschriftKuerzel(text);
}

std::string LaborNrIndexPath(const std::string& dataPath, const std::string& plantId) {
  return dataPath + "/#daten/#labornummern/#" + plantId + ".veriLabnrs";
}

bool ReadLaborNrIndex(const std::string& path, std::vector<std::string>& names, IndexState* state) {
  std::vector<std::string> lines;
  const IndexState read = ReadIndexLines(path, lines);
  if (state) *state = read;
  if (read != IndexState::Read) return false;
  names.clear();
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string name = TrimmedCopy(lines[i]);
    if (!name.empty() && CheckPlainFileName(name, path)) names.push_back(std::move(name));
  }
  return true;
}

std::string LaborNrIndexName(const std::string& recordPath) {
  // The file name ("#<time>.labnr" for every number the program creates). Not
  // the part from the last "#": a file copied in under another name would be
  // indexed with its folder and never found again.
  size_t slash = recordPath.rfind('/');
  return slash == std::string::npos ? recordPath : recordPath.substr(slash + 1);
}

bool WriteLaborNrIndex(const std::string& path, const std::vector<std::string>& names) {
  std::string text = LaborNrIndexAnfang();
  for (const auto& name : names) AddLaborNrIndexName(text, name);
  return WriteLaborNrIndexText(path, text);
}

std::string LaborNrIndexAnfang() {
  return "v0\n";
}

void AddLaborNrIndexName(std::string& text, std::string_view name) {
  text.append(name).push_back('\n');
}

bool WriteLaborNrIndexText(const std::string& path, std::string_view text) {
  return platform::WriteTextFileAtomically(path, text);
}

std::string LookupVorschriftKuerzel(std::string_view list, std::string_view vorschriftId) {
  size_t firstNonZero = vorschriftId.find_first_not_of('0');
  std::string result =
      firstNonZero == std::string_view::npos ? std::string() : std::string(vorschriftId.substr(firstNonZero));
  // Items as GetEnclosed finds them, walked once: each "[" from just after
  // the previous one, up to the next "]".
  size_t open = list.find('[');
  while (open != std::string_view::npos) {
    size_t close = list.find(']', open + 1);
    if (close == std::string_view::npos || close == open + 1) break;
    std::string_view item = list.substr(open + 1, close - open - 1);
    if (GetField(item, '=', 0) == vorschriftId) result = GetField(item, '=', 1);
    open = list.find('[', open + 1);
  }
  return result;
}
