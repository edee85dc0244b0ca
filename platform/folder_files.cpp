// The folders of the data folder and the files in them as names: listing,
// removing, making folders, permissions.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_io.h"
#include "platform/folder_names.h"
#include "platform/name_owner.h"

namespace platform {

namespace {

// Calls `file(entry)` for every entry of the folder that is no folder; false
// when the folder cannot be listed whole.
template <typename File>
bool ForEachFolderEntry(const fs::path& folder, File&& file) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  // The type comes with the name; only file systems that do not give it
  // cost a look at the entry.
  const int fd = ::dirfd(dir);
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st {};
      isFolder = fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (!isFolder) file(*entry);
  }
  const bool ok = errno == 0;
  ::closedir(dir);
  return ok;
}

}  // namespace

bool ListFolderFiles(const fs::path& folder, std::vector<std::string>& names) {
  names.clear();
  if (ForEachFolderEntry(folder, [&](const dirent& entry) { names.emplace_back(entry.d_name); })) return true;
  names.clear();
  return false;
}

bool ListFolderFiles(const fs::path& folder, std::vector<FolderFile>& files) {
  files.clear();
  if (ForEachFolderFile(folder, [&](std::string_view name, unsigned long long id) {
        files.push_back({std::string(name), id});
      }))
    return true;
  files.clear();
  return false;
}

bool ForEachFolderFile(const fs::path& folder, const std::function<void(std::string_view, unsigned long long)>& file) {
  return ForEachFolderEntry(
      folder, [&](const dirent& entry) { file(entry.d_name, static_cast<unsigned long long>(entry.d_ino)); });
}

bool ForEachNameInFolder(const fs::path& folder,
                         const std::function<void(std::string_view, unsigned long long)>& name) {
  return ForEachNameBatch(folder, [&](const NameBatch& batch) { batch.ForEach(name); });
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool RemoveFile(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RemoveFileIfHolds(const fs::path& path, std::string_view bytes, const FileIdentity* identity) {
  const int fd = OpenFoundName(path.c_str());
  if (fd < 0) return false;
  // Kept open while it goes: no other file can take its inode meanwhile.
  struct stat st {};
  std::string held(bytes.size() + 1, '\0');
  size_t got = 0;
  bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              (!identity || (st.st_dev == identity->device && st.st_ino == identity->inode));
  while (read && got < held.size()) {
    const ssize_t n = ::pread(fd, held.data() + got, held.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    read = n >= 0;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  const bool removed = read && std::string_view(held.data(), got) == bytes && RemoveIfStillThere(path, st, path);
  ::close(fd);
  return removed;
}

bool RemoveFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

bool RemoveFolderTreeIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec;
}

bool EnsureFolder(const fs::path& path) {
  if (DirectoryExists(path)) return true;
  return ::mkdir(path.c_str(), 0777) == 0 || DirectoryExists(path);
}

bool EnsureFolders(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return DirectoryExists(path);
}

std::string MakeTemporaryFolder(std::string_view prefix) {
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path(ec);
  if (ec) return {};
  std::string name = (folder / prefix).string() + "XXXXXX";
  if (!::mkdtemp(name.data())) return {};
  return name;
}

bool LinkFolder(const fs::path& target, const fs::path& link) {
  std::error_code ec;
  fs::create_directory_symlink(target, link, ec);
  return !ec;
}

namespace {

// Gives the file the mode made of its present one. The name is taken as it
// is: a link placed at it in a shared folder gives the permission to no
// file elsewhere.
bool ChangeFileMode(const fs::path& path, mode_t (*mode)(mode_t present)) {
  const int fd = OpenFoundName(path.c_str());
  if (fd < 0) return false;
  struct stat st {};
  const bool made = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fchmod(fd, mode(st.st_mode & 07777)) == 0;
  ::close(fd);
  return made;
}

}  // namespace

bool MakeExecutable(const fs::path& path) {
  return ChangeFileMode(path, [](mode_t present) -> mode_t { return present | 0111; });
}

bool MakeOwnerOnly(const fs::path& path) {
  return ChangeFileMode(path, [](mode_t) -> mode_t { return 0600; });
}

}  // namespace platform
