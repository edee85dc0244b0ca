#include "veri/workspace/workspace_files.h"

#include <algorithm>
#include <cstring>

#include "common/name_table.h"
#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "platform/file_io.h"

std::string LaborNrIndexPath(const std::string& dataPath, const std::string& plantId) {
  return dataPath + "/#daten/#labornummern/#" + plantId + ".veriLabnrs";
}

bool ReadLaborNrIndex(const std::string& path, std::string& bytes, std::vector<std::string_view>& names,
                      IndexState* state) {
  names.clear();
  const IndexState read = ReadIndexBytes(path, bytes);
  if (state) *state = read;
  if (read != IndexState::Read) return false;
  // Room for every line (found a line at a time, not a byte at a time).
  size_t lines = 0;
  for (const char *at = bytes.data(), *end = at + bytes.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))) != nullptr; ++at)
    ++lines;
  names.reserve(lines);
  // The first of each name counts. Names in increasing order (the
  // program's name the time they were made, and are indexed in that order)
  // cannot repeat: only an index out of that order is gone through again
  // for names it holds twice.
  bool steigend = true;
  ForEachIndexName(bytes, [&](std::string_view name) {
    if (name.empty() || !CheckPlainFileName(name, path)) return;
    steigend = steigend && (names.empty() || names.back() < name);
    names.push_back(name);
  });
  if (steigend) return true;
  NameTable seen;
  seen.Reserve(names.size());
  size_t kept = 0;
  auto nameAt = [&](size_t i) { return names[i]; };
  for (const std::string_view name : names)
    if (seen.Insert(name, kept, nameAt) == kept) names[kept++] = name;
  names.resize(kept);
  return true;
}

bool ReadLaborNrIndex(const std::string& path, std::vector<std::string>& names, IndexState* state) {
  std::string bytes;
  std::vector<std::string_view> views;
  names.clear();
  if (!ReadLaborNrIndex(path, bytes, views, state)) return false;
  names.assign(views.begin(), views.end());
  return true;
}

std::string LaborNrIndexName(const std::string& recordPath) {
  return std::string(LaborNrIndexNameIn(recordPath));
}

std::string_view LaborNrIndexNameIn(std::string_view recordPath) {
  // The file name ("#<time>.labnr" for every number the program creates). Not
  // the part from the last "#": a file copied in under another name would be
  // indexed with its folder and never found again.
  const size_t slash = recordPath.rfind('/');
  return slash == std::string_view::npos ? recordPath : recordPath.substr(slash + 1);
}

namespace {

std::string LaborNrIndexText(const std::vector<std::string>& names) {
  std::string text = LaborNrIndexAnfang();
  for (const auto& name : names) AddLaborNrIndexName(text, name);
  return text;
}

}  // namespace

bool WriteLaborNrIndex(const std::string& path, const std::vector<std::string>& names) {
  return WriteLaborNrIndexText(path, LaborNrIndexText(names));
}

bool WriteLaborNrIndexIfChanged(const std::string& path, const std::vector<std::string>& names) {
  const std::string text = LaborNrIndexText(names);
  std::string bytes;
  // What cannot be read (a link, a folder at its name) is written, and
  // what the writer finds there told as by every write.
  if (platform::ReadFileBytes(path, bytes, platform::kSharedDataFile) == platform::ReadOutcome::Read &&
      bytes == platform::ToCrLf(text))
    return true;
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
