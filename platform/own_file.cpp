/*
 * Opens a file, judges it by its descriptor rather than its name, and reads it by position, so
 * that the file checked is the one read even if the name changes hands.
 */
#include "platform/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

OwnFile::~OwnFile() {
  Close();
}

// The source is left at -1, so its destructor does not close the descriptor taken over.
OwnFile::OwnFile(OwnFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void OwnFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool OwnFile::Open(const std::filesystem::path& path) {
  Close();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // Mode 0644 passes, 0664 does not.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<unsigned long long>(st.st_size);
  return true;
}

bool OwnFile::ReadAt(unsigned long long offset, size_t length, char* into) const {
  if (fd_ < 0) return false;
  while (length > 0) {
    // Moves no shared file position, which lets threads read side by side.
    const ssize_t n = ::pread(fd_, into, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the file: with 100 bytes wanted and 60 there, the second pass fails,
    // `into` already partly filled.
    if (n <= 0) return false;
    into += n;
    offset += static_cast<unsigned long long>(n);
    length -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace platform
