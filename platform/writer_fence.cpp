// What still holds when a writer commits: its holds at their names, and
// their age on a clock that counts a suspended computer.
#include <sys/stat.h>
#include <time.h>

#include "platform/name_owner.h"
#include "platform/name_owner_parts.h"

namespace platform {

namespace {

// This computer's clock since its start, the time it was suspended
// included: a laptop asleep in the middle of a save finds its holds as old
// as others on the file system's clock find its names.
long long SuspendCountingNs() {
  timespec now{};
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

void WriterFence::Hold(int fd, const std::string& path) {
  struct stat st {};
  Held held{path, {}, SuspendCountingNs()};
  // A file whose status cannot be read holds nothing that can be checked:
  // no identity, so the fence never holds.
  if (fstat(fd, &st) == 0) held.identity = name_owner_parts::IdentityOf(st);
  holds_.push_back(std::move(held));
}

bool WriterFence::Holds() const {
  if (!within_ && holds_.empty()) return true;
  return HoldsAt(SuspendCountingNs());
}

bool WriterFence::HoldsAt(long long nowNs) const {
  if (within_ && !within_->HoldsAt(nowNs)) return false;
  const long long limitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(kCommitWithin).count();
  for (const Held& held : holds_) {
    struct stat st {};
    if (held.identity == FileIdentity{} || nowNs - held.sinceNs >= limitNs || lstat(held.path.c_str(), &st) != 0 ||
        name_owner_parts::IdentityOf(st) != held.identity)
      return false;
  }
  return true;
}

}  // namespace platform
