#include "platform/file_system_clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file_stamp.h"
#include "platform/name_owner.h"

namespace platform {

std::optional<long long> FileSystemNow(const std::filesystem::path& folder) {
  // A writer's name: should this program end before it is removed, the next
  // sweep of the folder takes it away.
  const std::string probe = TemporaryName(folder / "gravimo-uhr");
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  const bool told = fstat(fd, &st) == 0;
  ::unlink(probe.c_str());
  ::close(fd);
  if (!told) return std::nullopt;
  return StampOf(st).ctimeNs;
}

}  // namespace platform
