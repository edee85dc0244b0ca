/*
 * Maps a regular file read-only and owns that mapping until it is closed, replaced or moved away.
 * Both ways of opening drop the former mapping first, so a failed open leaves no bytes, and views
 * taken before are no longer valid.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace platform {

MappedFile::~MappedFile() {
  Close();
}

// The source is left empty, so its destructor unmaps nothing; views stay valid, as the address
// does not change.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  // Assigned to itself, Close would unmap the very bytes to be kept.
  if (this != &other) {
    Close();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedFile::Close() {
  if (data_) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

bool MappedFile::Open(const std::filesystem::path& path) {
  Close();
  return Map(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), false);
}

bool MappedFile::OpenOwn(const std::filesystem::path& path) {
  Close();
  return Map(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC), true);
}

// Rounds inward, so bytes beside the part stay: with 4096-byte pages, offsets 100 to 10100 release
// only 4096 to 8192.
void MappedFile::Release(std::string_view part) const {
  const auto begin = reinterpret_cast<uintptr_t>(data_);
  const auto from = reinterpret_cast<uintptr_t>(part.data());
  if (!data_ || from < begin || from + part.size() > begin + size_) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (from + page - 1) / page * page;
  const uintptr_t end = (from + part.size()) / page * page;
  // The mapping is private and never written: its pages are the file's.
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// Takes over `fd` and closes it on every path once it is valid; the mapping outlives it. The
// checks ask the open descriptor, so the file judged is the file mapped.
bool MappedFile::Map(int fd, bool own) {
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            (!own || (st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0));
  // mmap refuses a length of zero, so an empty file succeeds without a mapping.
  if (ok && st.st_size > 0) {
    // Every byte is read: the pages are mapped at once, not one fault each.
    void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ok = data != MAP_FAILED;
    if (ok) {
      data_ = data;
      size_ = static_cast<size_t>(st.st_size);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace platform
