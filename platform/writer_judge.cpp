// Whether the writer of a name is gone, and removing only the file judged.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_stamp.h"
#include "platform/name_owner.h"
#include "platform/name_owner_parts.h"

namespace platform {

using name_owner_parts::IdentityOf;
using name_owner_parts::MayOpen;
using name_owner_parts::MoveAside;
using name_owner_parts::SameFile;

namespace {

// What this computer sees of the hold on the file at the name: a program of
// it holds it, nobody does, it cannot be opened to tell, or the name no
// longer leads to the file judged (another file, or none, is there now).
enum class Hold { Held, Released, Unseen, Moved };

Hold HoldOf(const std::string& path, const struct stat& st, const RemovableNames& who) {
  const bool placeholder = IsPlaceholder(st);
  if (!S_ISREG(st.st_mode) || !MayOpen(st, placeholder, who)) return Hold::Unseen;
  const int fd = OpenFoundName(path.c_str(), placeholder);
  if (fd < 0) return errno == ENOENT ? Hold::Moved : Hold::Unseen;
  struct stat open {};
  Hold hold = Hold::Unseen;
  if (fstat(fd, &open) != 0)
    hold = Hold::Unseen;
  else if (IdentityOf(open) != IdentityOf(st))
    hold = Hold::Moved;
  else
    hold = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK ? Hold::Held : Hold::Released;
  ::close(fd);
  return hold;
}

bool WithoutRenameNoReplace(int error) {
  return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

}  // namespace

namespace name_owner_parts {

void PutBack(const std::string& aside, const std::string& path) {
  if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return;
  struct stat st {};
  if (WithoutRenameNoReplace(errno) && lstat(path.c_str(), &st) != 0 && errno == ENOENT)
    ::rename(aside.c_str(), path.c_str());
}

std::optional<std::string> MoveAside(const std::string& path, const struct stat& judged, const fs::path& asideTarget,
                                     const WriterFence* askedLast) {
  const std::string aside = TemporaryName(asideTarget);
  if (askedLast && !askedLast->Holds()) return std::nullopt;
  if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
    // Without rename-without-replace: the aside name is new and nobody's.
    if (!WithoutRenameNoReplace(errno) || ::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  }
  struct stat moved {};
  if (lstat(aside.c_str(), &moved) == 0 && SameFile(moved, judged)) return aside;
  PutBack(aside, path);
  return std::nullopt;
}

}  // namespace name_owner_parts

WriterJudge::WriterJudge(const fs::path& folder) : folder_(folder), removable_(folder) {}

Writer WriterJudge::Judge(const std::string& path, const struct stat& st, bool thisComputers, bool* seen) {
  if (seen) *seen = false;
  if (S_ISDIR(st.st_mode)) return Writer::Unknown;
  // No writer makes anything but files.
  if (!S_ISREG(st.st_mode)) return Writer::Gone;
  switch (HoldOf(path, st, removable_)) {
    case Hold::Held:
      return Writer::Running;
    case Hold::Moved:
      // Nothing is left to judge of the file seen: no age is asked for it.
      return Writer::Unknown;
    case Hold::Released:
      if (!thisComputers) break;
      if (seen) *seen = true;
      return Writer::Gone;
    case Hold::Unseen:
      break;
  }
  return IsOld(st) ? Writer::Gone : Writer::Unknown;
}

bool WriterJudge::IsOld(const struct stat& st) {
  return IsOldChange(StampOf(st).ctimeNs);
}

bool WriterJudge::IsOldChange(long long changedNs) {
  AskClock();
  const long long limitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(WriterGoneAfter()).count();
  return nowNs_ && changedNs < *nowNs_ - limitNs;
}

void WriterJudge::AskClock() {
  if (asked_) return;
  asked_ = true;
  nowNs_ = FileSystemNow(folder_);
}

WriterJudge::Look WriterJudge::LookAt(const struct stat& st, bool thisComputers) const {
  if (S_ISDIR(st.st_mode) || !removable_.Removable(st)) return Look::Pass;
  if (!S_ISREG(st.st_mode)) return Look::Judge;
  return thisComputers && MayOpen(st, IsPlaceholder(st), removable_) ? Look::Judge : Look::NeedsAge;
}

bool WriterJudge::RemoveGone(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                             const WriterFence* askedLast) {
  const bool placeholder = IsPlaceholder(st);
  if (!S_ISREG(st.st_mode) || !MayOpen(st, placeholder, removable_)) return false;
  const int fd = OpenFoundName(path.c_str(), placeholder);
  if (fd < 0) return false;
  struct stat open {};
  bool removed = false;
  // Held until it is gone: the judgement was made with nothing held, and a
  // writer may have taken its hold since.
  if (fstat(fd, &open) == 0 && SameFile(open, st) && flock(fd, LOCK_EX | LOCK_NB) == 0 && IsFileAt(fd, path))
    if (const auto aside = MoveAside(path, st, asideTarget, askedLast)) removed = ::unlink(aside->c_str()) == 0;
  ::close(fd);
  return removed;
}

bool RemoveIfStill(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                   const WriterFence* askedLast) {
  const auto aside = MoveAside(path, st, asideTarget, askedLast);
  return aside && ::unlink(aside->c_str()) == 0;
}

bool RemoveIfStillThere(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                        const WriterFence* askedLast) {
  struct stat now {};
  return lstat(path.c_str(), &now) == 0 && SameFile(now, st) && RemoveIfStill(path, st, asideTarget, askedLast);
}

bool RemoveOwn(int fd, const std::string& path, const fs::path& asideTarget, const WriterFence* askedLast) {
  struct stat own {};
  return fstat(fd, &own) == 0 && RemoveIfStillThere(path, own, asideTarget, askedLast);
}

}  // namespace platform
