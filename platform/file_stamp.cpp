#include "platform/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <utility>

#include "platform/name_owner.h"

namespace platform {

namespace {

std::function<long long(long long)>& ChangeTimeView() {
  static std::function<long long(long long)> view;
  return view;
}

long long ChangeTime(long long seconds, long long nanoseconds) {
  const long long ns = seconds * 1000000000LL + nanoseconds;
  const auto& view = ChangeTimeView();
  return view ? view(ns) : ns;
}

}  // namespace

FileStamp StampOf(const struct stat& status) {
  return {static_cast<unsigned long long>(status.st_ino), static_cast<unsigned long long>(status.st_size),
          ChangeTime(status.st_ctim.tv_sec, status.st_ctim.tv_nsec)};
}

std::optional<long long> FolderChangeTime(const std::filesystem::path& folder) {
  struct statx status {};
  // A network file system answers from the server: its clock, not this
  // computer's, and not what this computer kept of the folder a while ago.
  if (statx(AT_FDCWD, folder.c_str(), AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_CTIME, &status) == 0) {
    if (!S_ISDIR(status.stx_mode) || !(status.stx_mask & STATX_CTIME)) return std::nullopt;
    return ChangeTime(status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec);
  }
  struct stat st {};
  if (errno != ENOSYS || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return ChangeTime(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
}

std::optional<long long> FileSystemNow(const std::filesystem::path& folder, const std::filesystem::path& written) {
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return std::nullopt;
  struct statx status {};
  constexpr unsigned kWanted = STATX_TYPE | STATX_CTIME;
  if (!written.empty() &&
      statx(AT_FDCWD, written.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, kWanted, &status) == 0 &&
      S_ISREG(status.stx_mode) && (status.stx_mask & STATX_CTIME) &&
      makedev(status.stx_dev_major, status.stx_dev_minor) == dir.st_dev)
    return ChangeTime(status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec);
  // A file of its own, made as every writer makes its temporary file (a
  // name nobody can guess, O_EXCL, held): one left by a killed program goes
  // with the next write into the folder.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string name = TemporaryName(folder / "gravimo-uhr");
    int fd = -1;
    const Made made = MakeHeldFile(name, 0600, std::chrono::milliseconds(0), fd);
    if (made == Made::Lost || made == Made::Taken) continue;
    if (made != Made::Held) return std::nullopt;
    std::optional<long long> now;
    // Asked of the file server, not taken from what this computer kept.
    if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, kWanted, &status) == 0 && (status.stx_mask & STATX_CTIME))
      now = ChangeTime(status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec);
    ::unlink(name.c_str());
    ::close(fd);
    return now;
  }
  return std::nullopt;
}

bool IsSettled(const FileStamp& stamp, long long seenNs) {
  return stamp.ctimeNs < seenNs;
}

void SetChangeTimeView(std::function<long long(long long)> view) {
  ChangeTimeView() = std::move(view);
}

// Opened as a path: its files are only looked up by name, which needs the
// right to enter the folder, not to list it.
OpenFolder::OpenFolder(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
  if (fd_ >= 0) ::close(fd_);
}

const char* OpenFolder::ZeroEnded(std::string_view name, char (&buffer)[256], std::string& longName) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return nullptr;
  if (name.size() < sizeof buffer) {
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    return buffer;
  }
  longName.assign(name);
  return longName.c_str();
}

std::optional<FileStamp> OpenFolder::StampOf(std::string_view name) const {
  // Names of the folder are short: no memory is taken for them.
  char buffer[256];
  std::string longName;
  const char* zName = ZeroEnded(name, buffer, longName);
  if (fd_ < 0 || !zName) return std::nullopt;
  // Filled whole by the system where the call succeeds.
  struct statx status;
  // A network file system answers from the server, never from what this
  // computer kept of the file a while ago.
  if (statx(fd_, zName, AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME, &status) == 0) {
    if (!S_ISREG(status.stx_mode) || !(status.stx_mask & STATX_CTIME) || !(status.stx_mask & STATX_INO))
      return std::nullopt;
    return FileStamp{status.stx_ino, status.stx_size, ChangeTime(status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec)};
  }
  if (errno != ENOSYS) return std::nullopt;
  struct stat st {};
  if (fstatat(fd_, zName, &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return platform::StampOf(st);
}

}  // namespace platform
