#include "platform/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

FileStamp StampOf(const struct stat& status) {
  return {static_cast<unsigned long long>(status.st_ino), static_cast<unsigned long long>(status.st_size),
          static_cast<long long>(status.st_ctim.tv_sec) * 1000000000LL + status.st_ctim.tv_nsec};
}

bool IsSettled(const FileStamp& stamp, std::time_t now) {
  constexpr long long kSettledSeconds = 2;
  return stamp.ctimeNs < (static_cast<long long>(now) - kSettledSeconds) * 1000000000LL;
}

OpenFolder::OpenFolder(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FileStamp> OpenFolder::StampOf(std::string_view name) const {
  if (fd_ < 0 || name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  // Names of the folder are short: no memory is taken for them.
  char buffer[256];
  std::string longName;
  const char* zName = buffer;
  if (name.size() < sizeof buffer) {
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
  } else {
    longName.assign(name);
    zName = longName.c_str();
  }
  struct statx status {};
  // A network file system answers from the server, never from what this
  // computer kept of the file a while ago.
  if (statx(fd_, zName, AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME, &status) == 0) {
    if (!S_ISREG(status.stx_mode) || !(status.stx_mask & STATX_CTIME) || !(status.stx_mask & STATX_INO))
      return std::nullopt;
    return FileStamp{status.stx_ino, status.stx_size,
                     static_cast<long long>(status.stx_ctime.tv_sec) * 1000000000LL + status.stx_ctime.tv_nsec};
  }
  if (errno != ENOSYS) return std::nullopt;
  struct stat st {};
  if (fstatat(fd_, zName, &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return platform::StampOf(st);
}

}  // namespace platform
