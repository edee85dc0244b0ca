#include "veri/workspace/workspace_files.h"

#include <unordered_set>

#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "platform/file_io.h"

std::string LaborNrIndexPath(const std::string& dataPath, const std::string& plantId) {
  return dataPath + "/#daten/#labornummern/#" + plantId + ".veriLabnrs";
}

bool ReadLaborNrIndex(const std::string& path, std::vector<std::string>& names, IndexState* state) {
  std::vector<std::string> lines;
  const IndexState read = ReadIndexLines(path, lines);
  if (state) *state = read;
  if (read != IndexState::Read) return false;
  names.clear();
  std::unordered_set<std::string> seen;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string name = TrimmedCopy(lines[i]);
    if (!name.empty() && CheckPlainFileName(name, path) && seen.insert(name).second) names.push_back(std::move(name));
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
