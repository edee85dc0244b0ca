#include "platform/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/file_system.h"
#include "platform/name_owner.h"
#include "platform/parallel.h"

namespace platform {
namespace {

// The pieces a long write is cut into: between two, the writer renews its
// holds when it is due. A piece takes a few seconds even on a share that
// writes 100 KB a second, and a renewal is seldom more than one call.
constexpr size_t kPiece = 256 * 1024;

// Writes the bytes, renewing the fence's holds between pieces; false when
// a write fails or the fence no longer holds (then given up).
bool WriteAll(int fd, std::string_view bytes, WriterFence& fence) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  size_t piece = 0;
  while (left > 0) {
    if (piece >= kPiece) {
      if (!fence.RenewIfDue()) return GaveUp();
      piece = 0;
    }
    ssize_t n = ::write(fd, data, std::min(left, kPiece - piece));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    piece += static_cast<size_t>(n);
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the file: renewed before, and by another thread while the flush
// runs (a share may take long). The writer's next question asks after it.
bool Flush(int fd, WriterFence& fence) {
  if (!fence.RenewIfDue()) return GaveUp();
  KeptRenewed renewed(fence);
  return fsync(fd) == 0;
}

// What a placeholder at the target of gone writers' names told the sweep.
enum class BesidePlaceholder { NoPlaceholder, HeldByItsCreation, CreationRemoved, Stays };

// Removes a writer's leftover (its lstat `st`), judged by the writer's hold
// (then removed while held, as a writer that took its hold since keeps it)
// or its age. A leftover naming a placeholder goes with it, both only when
// that creation is gone (RemoveStoppedCreation): where the placeholder
// stays, the leftover stays beside it as the sign of a creation that
// stopped (FindPlaceholder); one a running creation holds lets another
// writer's leftover go alone.
void RemoveLeftover(const fs::path& folder, std::string_view name, const struct stat& st, WriterJudge& judge,
                    std::map<std::string, BesidePlaceholder>& targets) {
  const auto writer = ParseWriterName(name);
  const std::string path = folder / name;
  bool seen = false;
  if (judge.Judge(path, st, IsThisComputers(*writer), &seen) != Writer::Gone) return;
  const fs::path target = folder / (writer->target.empty() ? std::string(name) : writer->target);
  if (!writer->target.empty()) {
    auto [at, first] = targets.try_emplace(writer->target, BesidePlaceholder::NoPlaceholder);
    if (first) {
      if (const auto placeholder = FindPlaceholder(target)) {
        if (placeholder->held)
          at->second = BesidePlaceholder::HeldByItsCreation;
        else
          at->second = RemoveStoppedCreation(target) ? BesidePlaceholder::CreationRemoved : BesidePlaceholder::Stays;
      }
    }
    if (at->second == BesidePlaceholder::CreationRemoved || at->second == BesidePlaceholder::Stays) return;
  }
  if (seen)
    judge.RemoveGone(path, st, target);
  else
    RemoveIfStill(path, st, target);
}

// Writers' names of a listing in a batch, each ended by a null byte, and
// what a look at its status told (with its change time where only its age
// can tell).
struct NameBatch {
  static constexpr size_t kNames = 1024;
  std::string names;
  std::vector<size_t> starts;
  std::vector<WriterJudge::Look> looks;
  std::vector<long long> changed;
};

// Lists the folder and removes the leftovers of writers that are gone;
// false when the folder cannot be listed. Each writer's name costs one look
// at its status, taken by other threads while the listing goes on: a name
// this user may not remove is passed over by it, and a young one this user
// may not open (another user's thousands of such names) as well, never
// opened; the few left are looked at again and judged one by one. The file
// system's clock is asked after the listing, once, and only where an age
// must tell: asking it makes a file in the folder, which a kill meanwhile
// would leave beside the leftovers this sweep came to remove.
bool RemoveLeftovers(const fs::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  const int fd = ::dirfd(dir);
  WriterJudge judge(folder);
  auto look = [&judge, fd](NameBatch& batch) {
    batch.looks.assign(batch.starts.size(), WriterJudge::Look::Pass);
    batch.changed.assign(batch.starts.size(), 0);
    for (size_t i = 0; i < batch.starts.size(); ++i) {
      const char* name = batch.names.data() + batch.starts[i];
      struct stat st {};
      if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      batch.looks[i] = judge.LookAt(st, IsThisComputersWriterName(name));
      batch.changed[i] = StampOf(st).ctimeNs;
    }
  };
  std::vector<std::unique_ptr<NameBatch>> batches;
  WorkAlongside looks(SweepThreads());
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsWriterName(entry->d_name)) continue;
    if (!batches.empty() && batches.back()->starts.size() == NameBatch::kNames)
      looks.Hand([&look, full = batches.back().get()] { look(*full); });
    if (batches.empty() || batches.back()->starts.size() == NameBatch::kNames)
      batches.push_back(std::make_unique<NameBatch>());
    NameBatch& batch = *batches.back();
    batch.starts.push_back(batch.names.size());
    batch.names.append(entry->d_name).push_back('\0');
  }
  if (!batches.empty()) look(*batches.back());
  looks.Finish();
  ::closedir(dir);
  std::map<std::string, BesidePlaceholder> targets;
  for (const auto& batch : batches)
    for (size_t i = 0; i < batch->starts.size(); ++i) {
      const WriterJudge::Look seen = batch->looks[i];
      if (seen == WriterJudge::Look::Pass ||
          (seen == WriterJudge::Look::NeedsAge && !judge.IsOldChange(batch->changed[i])))
        continue;
      const char* name = batch->names.data() + batch->starts[i];
      struct stat st {};
      if (lstat((folder / name).c_str(), &st) == 0) RemoveLeftover(folder, name, st, judge, targets);
    }
  return true;
}

// Removes the leftovers before the first write of this process into the
// folder: one listing per folder and process, so no write has to list a
// folder of hundreds of thousands of files, and a crash's leftover goes
// with the next program that writes there.
void RemoveLeftoversOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<std::tuple<std::string, dev_t, ino_t>> done;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return;
  // By name and folder: a folder made anew may get a gone one's inode, and a
  // name through an open folder ("/proc/self/fd/<n>") may lead to another.
  const std::tuple key{AbsolutePath(folder).lexically_normal().string(), st.st_dev, st.st_ino};
  {
    std::lock_guard lock(mutex);
    if (done.contains(key)) return;
  }
  if (!RemoveLeftovers(folder)) return;
  std::lock_guard lock(mutex);
  done.insert(key);
}

// A new temporary file of the target, held by this process. A writer writes
// only into a file it made itself: never into one it found, which may be a
// link to a file elsewhere, a pipe or a second name of a data file. -1 when
// none can be made (the folder refuses it).
int MakeTemporary(const fs::path& target, std::string& name) {
  // A name taken by chance, or a new file that another program of this user
  // tested before it was held, is given up for another name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = TemporaryName(target);
    int fd = -1;
    switch (MakeHeldFile(name, 0600, std::chrono::milliseconds(0), fd)) {
      case Made::Held:
        if (fchmod(fd, DefaultFileMode()) == 0) return fd;
        ::unlink(name.c_str());
        ::close(fd);
        return -1;
      case Made::Lost:
      case Made::Taken:
        continue;
      case Made::Failed:
        return -1;
    }
  }
  return -1;
}

// How many BulkWrites live on this thread: while any does, files and folders
// are flushed once at its end instead of at every write.
thread_local int t_bulkWrites = 0;

}  // namespace

unsigned SweepThreads() {
  // Looks at the names of one folder gain little beyond a few threads: they
  // meet in the folder (and the listing with them).
  return std::min(ThreadsFor(NameBatch::kNames, NameBatch::kNames), 4u);
}

bool FlushEachWrite() {
  return t_bulkWrites == 0;
}

bool SyncFolder(const fs::path& folder) {
  if (!FlushEachWrite()) return true;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  // File systems that cannot flush a folder (EINVAL) keep its entries anyway.
  bool ok = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  ::close(fd);
  return ok;
}

TemporaryBeside::TemporaryBeside(const fs::path& target, std::string_view bytes, WriterFence* within)
    : target_(target), fence_(within) {
  {
    // The sweep may list a large folder, and making the file asks the share
    // several times: a replace's token is renewed meanwhile.
    KeptRenewed renewed(fence_);
    RemoveLeftoversOnce(FolderOf(target));
    fd_ = MakeTemporary(target, name_);
  }
  if (fd_ < 0) return;
  fence_.Hold(fd_, name_);
  if (WriteAll(fd_, bytes, fence_) && (!FlushEachWrite() || Flush(fd_, fence_))) return;
  Discard();
}

TemporaryBeside::~TemporaryBeside() {
  Discard();
}

bool TemporaryBeside::Placed() {
  const bool synced = SyncFolder(FolderOf(target_));
  ::close(fd_);
  fd_ = -1;
  return synced;
}

void TemporaryBeside::Discard() {
  if (fd_ < 0) return;
  RemoveOwn(fd_, name_, target_);
  ::close(fd_);
  fd_ = -1;
}

BulkWrite::BulkWrite(const fs::path& folder) : folder_(folder) {
  ++t_bulkWrites;
}

BulkWrite::~BulkWrite() {
  Finish();
}

bool BulkWrite::Finish() {
  if (finished_) return true;
  finished_ = true;
  if (--t_bulkWrites > 0) return true;
  // One flush of the whole file system: the data and names of every file
  // written meanwhile, wherever in it they lie.
  int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = syncfs(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace platform
