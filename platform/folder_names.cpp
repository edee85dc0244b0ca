#include "platform/folder_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>

namespace platform {

bool ForEachNameBatch(const std::filesystem::path& folder, const std::function<void(const NameBatch&)>& batch) {
  // As a listing opens it: the right to enter the folder is not enough.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // One buffer for the whole listing, aligned for the entries the system
  // writes into it.
  constexpr size_t kBuffer = size_t{1} << 16;
  const std::unique_ptr<uint64_t[]> buffer(new uint64_t[kBuffer / sizeof(uint64_t)]);
  char* const bytes = reinterpret_cast<char*>(buffer.get());
  bool ok = true;
  for (;;) {
    const ssize_t got = ::getdents64(fd, bytes, kBuffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    batch(NameBatch(bytes, static_cast<size_t>(got)));
  }
  ::close(fd);
  return ok;
}

}  // namespace platform
