#pragma once
// A file's bytes read through the page cache without copying them: for files
// of several megabytes read at every start (the lab-number cache), where
// fresh memory to copy them into costs more than reading. Only for files
// that are replaced whole (renamed into place by the writer), never written
// into: the mapping then keeps the bytes it was made with.
// All of the file is mapped at once: it is meant to be read through.
#include <filesystem>
#include <string_view>

namespace platform {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps a regular file (an empty one has no bytes); false, and no bytes,
  // when it cannot be opened or mapped. What is found at the name and is no
  // file (a pipe, a folder) is not waited on.
  bool Open(const std::filesystem::path& path);
  // The same for a file only the user may have written: a link at the name
  // is not followed, and a file of another user or one that others may
  // write into is not taken (false, no bytes): it could say anything.
  bool OpenOwn(const std::filesystem::path& path);
  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
  // Lets the pages that lie wholly within `part` (a view into Bytes) leave
  // the process's memory: a file read through once need not stay resident
  // behind the reader. They are read again from the page cache where they
  // are asked again. A view outside the mapping is passed over.
  void Release(std::string_view part) const;

 private:
  void Close();
  bool Map(int fd, bool own);

  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
