// The writers of file_io.h: a save replaces its file crash-safe, a creation
// gives a new file its name in one step.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/temporary_file.h"

namespace platform {

namespace {

// A step on a shared name that failed after the fence's last question for
// want of the writer's own file (ENOENT): where the writer's holds are no
// longer its own at their names, another program took them away (it judged
// this writer gone while it stood still between the question and the step),
// and the writer was given up; else it failed.
bool FailedOrGaveUp(const WriterFence& fence) {
  return errno != ENOENT || fence.Holds() ? false : GaveUp();
}

}  // namespace

bool WriteFileWithin(const fs::path& path, std::string_view bytes, WriterFence* within) {
  WriteBegins();
  if (path.filename().empty()) return false;
  struct stat st {};
  // Renaming over a folder would replace nothing and lose the write. A link
  // at the name is replaced, never followed: what it leads to stays as it is.
  if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  TemporaryBeside temporary(path, bytes, within);
  if (!temporary.ok()) return false;
  // Written and flushed: a writer that stood still longer than its last
  // renewal allows may have been judged gone, and commits nothing. The
  // question is the last call before the rename.
  if (!temporary.Fence().Holds()) return GaveUp();
  if (::rename(temporary.name().c_str(), path.c_str()) != 0) return FailedOrGaveUp(temporary.Fence());
  return temporary.Placed();
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  return WriteFileWithin(path, bytes, nullptr);
}

bool WriteTextFileAtomically(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(path, ToCrLf(text));
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
  std::string bytes;
  return ReadFileBytes(from, bytes, kWholeFile) == ReadOutcome::Read && WriteFileAtomically(to, bytes);
}

namespace {

// How a rename without replace ended: the file has the new name; the name
// was taken, or the rename failed or was given up (the file keeps its old
// name); or the file system can do neither rename-without-replace nor hard
// links.
enum class Renamed { Done, Failed, Unsupported };

Renamed GivenUp() {
  GaveUp();
  return Renamed::Failed;
}

Renamed FailedOrGivenUp(const WriterFence& fence) {
  FailedOrGaveUp(fence);
  return Renamed::Failed;
}

bool WithoutLinks(int error) {
  return error == EPERM || error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Gives the file `from` the name `to` unless that name is taken, in one step
// where the file system can (no moment in which the file has both names),
// while the writer's fence holds: its question is the last call before each
// step.
Renamed RenameExclusively(const fs::path& from, const fs::path& to, const WriterFence& fence) {
  if (!fence.Holds()) return GivenUp();
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Renamed::Done;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return FailedOrGivenUp(fence);
  // File systems without it: a hard link fails when the name is taken; a
  // crash before the old name goes leaves both, and the next program writing
  // into the folder takes the temporary name away. The fence is asked again
  // after the calls on the share since its last question.
  struct stat linked {};
  if (lstat(from.c_str(), &linked) != 0) return FailedOrGivenUp(fence);
  if (!fence.Holds()) return GivenUp();
  if (::link(from.c_str(), to.c_str()) != 0) return WithoutLinks(errno) ? Renamed::Unsupported : FailedOrGivenUp(fence);
  // The file has both names: the old one goes only while the writer still
  // holds (one that stood still since may find its new name replaced by
  // another's save, and must not be told done over it).
  const bool holds = fence.Holds();
  if (holds && ::unlink(from.c_str()) == 0) return Renamed::Done;
  // The old name stays, or another program took it away meanwhile (it
  // judged this writer gone, or moved the file itself): the new name goes
  // again, but only while it still leads to this file. What another program
  // put there since is its own.
  RemoveIfStillThere(to, linked, to);
  return holds ? Renamed::Failed : GivenUp();
}

// Where the file system has neither: the name is first taken by a
// placeholder, held until the file replaces it, so no other creation or
// rename gets it too. The caller holds a temporary file naming the target
// meanwhile (in the fence): a crash in between leaves the placeholder beside
// it, and both go with the leftovers once their writer is gone.
bool RenameOntoPlaceholder(const fs::path& from, const fs::path& to, WriterFence& fence) {
  int placeholder = -1;
  {
    // Taking the name may wait for a moment (another program testing it)
    // and asks the share several times.
    KeptRenewed renewed(fence);
    placeholder = TakeNameWithPlaceholder(to);
  }
  if (placeholder < 0) return false;
  fence.Hold(placeholder, to);
  // The last question before a plain rename, which replaces whatever stands
  // at the name by then: nothing else lies between them.
  const bool holds = fence.Holds();
  if (!holds || ::rename(from.c_str(), to.c_str()) != 0) {
    // Asked again before the placeholder goes: a rename that failed because
    // the temporary file was taken away meanwhile was given up.
    if (holds) FailedOrGaveUp(fence);
    GiveBack(placeholder, to);
    return holds ? false : GaveUp();
  }
  ::close(placeholder);
  return true;
}

}  // namespace

bool CreateFileExclusively(const fs::path& path, std::string_view bytes) {
  WriteBegins();
  // Written in full beside it, then given the real name unless it is taken:
  // nobody ever sees a half file, and a crash leaves at most the temporary
  // file, which the next program writing into the folder removes.
  if (path.filename().empty()) return false;
  TemporaryBeside temporary(path, bytes);
  if (!temporary.ok()) return false;
  switch (RenameExclusively(temporary.name(), path, temporary.Fence())) {
    case Renamed::Done:
      return temporary.Placed();
    case Renamed::Failed:
      return false;
    case Renamed::Unsupported:
      break;
  }
  return RenameOntoPlaceholder(temporary.name(), path, temporary.Fence()) && temporary.Placed();
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  WriteBegins();
  if (to.filename().empty()) return false;
  // A move holds nothing of its own until it takes the name by a placeholder.
  switch (RenameExclusively(from, to, WriterFence())) {
    case Renamed::Done:
      return true;
    case Renamed::Failed:
      return false;
    case Renamed::Unsupported:
      break;
  }
  // The move's mark: an empty temporary file naming the target, held while
  // the placeholder stands and removed after, so that a sweep knows the
  // placeholder for a writer's when the move stops halfway. Its fence holds
  // the mark and the placeholder up to the plain rename; between that last
  // question and the rename no step of the move lies, but the rename still
  // replaces what another program may have put at the name in that moment.
  TemporaryBeside mark(to, {});
  return mark.ok() && RenameOntoPlaceholder(from, to, mark.Fence());
}

bool RenameReplacing(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace platform
