// What still holds when a writer commits: its holds at their names, and
// their age since their last renewal on a clock that counts a suspended
// computer; and the renewals themselves, while the writer works.
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/file_io.h"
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

long long Ns(std::chrono::milliseconds time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time).count();
}

// Zero: kWriterGoneAfter.
std::atomic<long long> goneAfterMs{0};

thread_local bool t_gaveUp = false;

}  // namespace

std::chrono::milliseconds WriterGoneAfter() {
  const long long set = goneAfterMs.load();
  return set > 0 ? std::chrono::milliseconds(set) : std::chrono::milliseconds(kWriterGoneAfter);
}

void SetWriterGoneAfter(std::chrono::milliseconds after) {
  goneAfterMs = after.count();
}

std::chrono::milliseconds CommitWithin() {
  return WriterGoneAfter() / 2;
}

std::chrono::milliseconds RenewEvery() {
  return WriterGoneAfter() / 12;
}

void WriteBegins() {
  t_gaveUp = false;
}

bool GaveUp() {
  t_gaveUp = true;
  return false;
}

bool WriteGaveUp() {
  return t_gaveUp;
}

void WriterFence::Hold(int fd, const std::string& path) {
  struct stat st {};
  Held held{path, {}, fd, SuspendCountingNs()};
  // A file whose status cannot be read holds nothing that can be checked:
  // no identity, so the fence never holds.
  if (fstat(fd, &st) == 0) held.identity = name_owner_parts::IdentityOf(st);
  holds_.push_back(std::move(held));
}

bool WriterFence::HoldsAny() const {
  return !holds_.empty() || (within_ && within_->HoldsAny());
}

// Every look at the names first, the clock after them: however long a look
// took, it counts.
bool WriterFence::Holds() const {
  if (!HoldsAny()) return true;
  return AllAtTheirNames() && YoungAt(SuspendCountingNs());
}

bool WriterFence::Renew() {
  if (!AllAtTheirNames()) return false;
  // Read before the files are touched: the hold counts from no later than
  // the change others will see.
  const long long nowNs = SuspendCountingNs();
  if (!YoungAt(nowNs)) return false;
  Touch(nowNs);
  return true;
}

bool WriterFence::RenewIfDue() {
  if (!HoldsAny()) return true;
  return SuspendCountingNs() - OldestSince() < Ns(RenewEvery()) || Renew();
}

bool WriterFence::AllAtTheirNames() const {
  if (within_ && !within_->AllAtTheirNames()) return false;
  for (const Held& held : holds_) {
    struct stat st {};
    if (held.identity == FileIdentity{} || lstat(held.path.c_str(), &st) != 0 ||
        name_owner_parts::IdentityOf(st) != held.identity)
      return false;
  }
  return true;
}

bool WriterFence::YoungAt(long long nowNs) const {
  return nowNs - OldestSince() < Ns(CommitWithin());
}

long long WriterFence::OldestSince() const {
  long long oldest = within_ ? within_->OldestSince() : std::numeric_limits<long long>::max();
  for (const Held& held : holds_) oldest = std::min(oldest, held.sinceNs);
  return oldest;
}

void WriterFence::Touch(long long nowNs) {
  if (within_) within_->Touch(nowNs);
  // Its change time, which others judge its age by, follows. A file that
  // cannot be touched keeps its last renewal: its deadline runs on.
  for (Held& held : holds_)
    if (::futimens(held.fd, nullptr) == 0) held.sinceNs = nowNs;
}

struct KeptRenewed::Renewer {
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  std::thread thread;
};

KeptRenewed::KeptRenewed(WriterFence& fence) {
  if (!fence.HoldsAny()) return;
  auto renewer = std::make_unique<Renewer>();
  Renewer* state = renewer.get();
  try {
    renewer->thread = std::thread([state, &fence] {
      std::unique_lock lock(state->mutex);
      // A renewal that fails ends them: the writer's next question tells it.
      while (!state->wake.wait_for(lock, RenewEvery(), [state] { return state->done; }))
        if (!fence.Renew()) return;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the call runs unrenewed, and its deadline tells.
    return;
  }
  renewer_ = std::move(renewer);
}

KeptRenewed::~KeptRenewed() {
  if (!renewer_) return;
  {
    std::lock_guard lock(renewer_->mutex);
    renewer_->done = true;
  }
  renewer_->wake.notify_one();
  renewer_->thread.join();
}

}  // namespace platform
