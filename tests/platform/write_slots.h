#pragma once
// The names of the writer's temporary files in a folder, where tests of the
// writer place what a crash or another user may leave there. The writer
// names its files with a random part nobody can guess; earlier versions
// numbered them 0 to 15, and what such a version left at those names is
// found as well.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system_info.h"

namespace testing_support {

// Name `slot` of the writes of the file `target` in earlier versions.
inline std::string Slot(const std::string& folder, const std::string& target, int slot) {
  return folder + "/." + target + ".gravimo-tmp." + platform::ComputerName() + "." + std::to_string(slot);
}

// Name `slot` of the folder, where earlier versions made new files.
inline std::string FolderSlot(const std::string& folder, int slot) {
  return folder + "/.gravimo-tmp." + platform::ComputerName() + "." + std::to_string(slot);
}

// The entries of the folder whose names mark them as a write's temporary files.
inline std::vector<std::string> TemporaryFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".gravimo-tmp.") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace testing_support
