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

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.filename().empty()) return false;
  struct stat st {};
  // Renaming over a folder would replace nothing and lose the write. A link
  // at the name is replaced, never followed: what it leads to stays as it is.
  if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  TemporaryBeside temporary(path, bytes);
  if (!temporary.ok()) return false;
  if (::rename(temporary.name().c_str(), path.c_str()) != 0) return false;
  return temporary.Placed();
}

bool WriteTextFileAtomically(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(path, ToCrLf(text));
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
  std::string bytes;
  return ReadFileBytes(from, bytes) && WriteFileAtomically(to, bytes);
}

namespace {

// Gives the file `from` the name `to` unless that name is taken, in one step
// where the file system can (no moment in which the file has both names).
// 0, or the error: EEXIST when the name is taken; EPERM, EINVAL, ENOSYS or
// ENOTSUP when the file system can do neither.
int RenameExclusively(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // File systems without it: a hard link fails when the name is taken; a
  // crash before the old name goes leaves both, and the next program writing
  // into the folder takes the temporary name away.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) == 0) return 0;
  const int error = errno;
  ::unlink(to.c_str());
  return error;
}

// Where the file system has neither: the name is first taken by a
// placeholder, held until the file replaces it, so no other creation or
// rename gets it too. The caller holds a temporary file naming the target
// meanwhile: a crash in between leaves the placeholder beside it, and both
// go with the leftovers once their writer is gone.
bool RenameOntoPlaceholder(const fs::path& from, const fs::path& to) {
  const int placeholder = TakeNameWithPlaceholder(to);
  if (placeholder < 0) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) {
    GiveBack(placeholder, to);
    return false;
  }
  ::close(placeholder);
  return true;
}

}  // namespace

bool CreateFileExclusively(const fs::path& path, std::string_view bytes) {
  // Written in full beside it, then given the real name unless it is taken:
  // nobody ever sees a half file, and a crash leaves at most the temporary
  // file, which the next program writing into the folder removes.
  if (path.filename().empty()) return false;
  TemporaryBeside temporary(path, bytes);
  if (!temporary.ok()) return false;
  const int error = RenameExclusively(temporary.name(), path);
  if (error == 0) return temporary.Placed();
  if (error == EEXIST) return false;
  return RenameOntoPlaceholder(temporary.name(), path) && temporary.Placed();
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (to.filename().empty()) return false;
  const int error = RenameExclusively(from, to);
  if (error == 0) return true;
  if (error == EEXIST) return false;
  // The move's mark: an empty temporary file naming the target, held while
  // the placeholder stands and removed after, so that a sweep knows the
  // placeholder for a writer's when the move stops halfway.
  const TemporaryBeside mark(to, {});
  return mark.ok() && RenameOntoPlaceholder(from, to);
}

bool RenameReplacing(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace platform
