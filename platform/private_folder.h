#pragma once
// A folder of the user's own for files nobody else may change (the caches).
// It is used only when it is a real folder (no link at its name), the user's,
// and writable by nobody else; what is found otherwise is left as it is (no
// permission of it is changed) and not used. Once opened, every file in it
// is reached through the open folder, so nothing put at the folder's name
// meanwhile (a link to another folder) leads a read or a write elsewhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PrivateFolder {
 public:
  PrivateFolder() = default;
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // Opens the folder; with `make` it is made first where it is missing
  // (open to the user alone; the folders above it as EnsureFolders makes
  // them). False when it is missing or no such folder.
  bool Open(const std::filesystem::path& path, bool make);
  bool IsOpen() const { return fd_ >= 0; }

  // The path of a file of the folder, through the open folder.
  std::string PathOf(std::string_view name) const;

 private:
  int fd_ = -1;
};

}  // namespace platform
