#include "common/index_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "common/record_string.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

IndexState ReadIndexLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  const IndexState state = ReadIndexBytes(path, bytes);
  return state == IndexState::Read ? ParseIndexText(bytes, lines) : state;
}

IndexState ReadIndexBytes(const std::string& path, std::string& bytes) {
  const platform::ReadOutcome read = platform::ReadFileBytes(path, bytes, platform::kSharedDataFile);
  if (read != platform::ReadOutcome::Read) {
    bytes.clear();
    return read == platform::ReadOutcome::TooLarge || platform::KindOf(path) != platform::PathKind::Missing
               ? IndexState::Damaged
               : IndexState::Missing;
  }
  return bytes.empty() || bytes.back() != '\n' ? IndexState::Damaged : IndexState::Read;
}

IndexState ParseIndexText(std::string_view bytes, std::vector<std::string>& lines) {
  lines.clear();
  if (bytes.empty() || bytes.back() != '\n') return IndexState::Damaged;
  lines = platform::SplitLines(bytes);
  return IndexState::Read;
}

std::vector<std::string> FindUnlistedFiles(const std::string& folder, std::string_view extension,
                                           const IndexesOfKind& indexes, const std::vector<std::string>& listed,
                                           UnlistedNames names, bool* folderListed) {
  std::vector<std::string> files;
  const bool listedWhole = names == UnlistedNames::Files
                               ? platform::ListFolderFiles(folder, files)
                               : platform::ForEachNameInFolder(folder, [&](std::string_view name, unsigned long long) {
                                   files.emplace_back(name);
                                 });
  if (folderListed) *folderListed = listedWhole;
  if (!listedWhole) return {};
  std::vector<std::string> indexFiles;
  if (indexes.folder != folder && !platform::ListFolderFiles(indexes.folder, indexFiles)) indexFiles.clear();
  // The other indexes are read first: the set points into their bytes.
  std::vector<std::string> texts;
  for (const std::string& file : indexes.folder == folder ? files : indexFiles) {
    if (!file.ends_with(indexes.extension) || file == indexes.own) continue;
    if (platform::ReadFileBytes(indexes.folder + "/" + file, texts.emplace_back(), platform::kSharedDataFile) !=
        platform::ReadOutcome::Read)
      texts.pop_back();
  }
  std::unordered_set<std::string_view> known;
  for (const std::string& text : texts) ForEachIndexName(text, [&](std::string_view name) { known.insert(name); });
  known.reserve(known.size() + listed.size());
  for (const std::string& name : listed) known.insert(name);
  std::vector<std::string> unlisted;
  for (std::string& file : files)
    if (file.ends_with(extension) && !known.contains(file)) unlisted.push_back(std::move(file));
  std::sort(unlisted.begin(), unlisted.end());
  return unlisted;
}
