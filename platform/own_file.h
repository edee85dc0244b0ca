#pragma once
// A file of the user's own that is read at every start (the lab-number
// cache), read in pieces where they are wanted and copied into the
// program's memory, never mapped: another program may cut the file short or
// write into it while it is read (the same user's other computer on a home
// folder on a network share, a hand), and a mapping would then fault. Here
// such a change gives fewer bytes or other ones, which the reader tells.
#include <filesystem>

namespace platform {

class OwnFile {
 public:
  OwnFile() = default;
  ~OwnFile();
  OwnFile(OwnFile&& other) noexcept;
  OwnFile& operator=(OwnFile&& other) noexcept;
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;

  // Opens a regular file only the user may have written: a link at the name
  // is not followed, a pipe is not waited on, and a file of another user or
  // one that others may write into is not taken (false): it could say
  // anything.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return fd_ >= 0; }
  // Its size when it was opened.
  unsigned long long Size() const { return size_; }
  // Reads `length` bytes from `offset` into `into`: false where fewer are
  // there now (the file was cut meanwhile) or they cannot be read. Several
  // threads may read at once.
  bool ReadAt(unsigned long long offset, size_t length, char* into) const;

 private:
  void Close();

  int fd_ = -1;
  unsigned long long size_ = 0;
};

}  // namespace platform
