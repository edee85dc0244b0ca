#include "platform/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"

namespace platform {

PrivateFolder::~PrivateFolder() {
  if (fd_ >= 0) ::close(fd_);
}

bool PrivateFolder::Open(const std::filesystem::path& path, bool make) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (make && !path.parent_path().empty()) EnsureFolders(path.parent_path());
  if (make) ::mkdir(path.c_str(), 0700);
  // A link at the name is not followed (ELOOP), and anything but a folder
  // is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The files in it are reached through the open folder (the kernel's name
  // of an open file): where that is not there, the folder is not used.
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
      ::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

std::string PrivateFolder::PathOf(std::string_view name) const {
  return "/proc/self/fd/" + std::to_string(fd_) + "/" + std::string(name);
}

}  // namespace platform
