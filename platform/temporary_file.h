#pragma once
// A write's temporary file beside its target (name_owner.h names it), and
// the sweep of what crashes of this computer left at such names. Used by the
// writers of file_io.h only (and by the benchmark that sets the sweep against
// its floor).
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "platform/name_owner.h"

namespace platform {

// Whether every write flushes its file and folder at once (no BulkWrite
// lives on this thread).
bool FlushEachWrite();

// The threads the sweep of a folder looks at its names on, the listing's
// among them.
unsigned SweepThreads();

// Flushes the folder's entries, so a renamed file keeps its new name after a
// power loss (deferred while a BulkWrite lives on this thread).
bool SyncFolder(const fs::path& folder);

// A new temporary file beside the target holding the bytes, written and
// flushed, held while it lives and removed unless it was placed (only while
// it is still this one at its name). The first one of a process in a folder
// sweeps the folder first. Its fence holds it (within the fence given, a
// replace's token), and a placeholder the writer adds; it renews them while
// it sweeps, writes and flushes. Not ok when anything failed, or the fence
// no longer held (given up, WriteGaveUp).
class TemporaryBeside {
 public:
  TemporaryBeside(const fs::path& target, std::string_view bytes, WriterFence* within = nullptr);
  ~TemporaryBeside();
  TemporaryBeside(const TemporaryBeside&) = delete;
  TemporaryBeside& operator=(const TemporaryBeside&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }
  WriterFence& Fence() { return fence_; }

  // After the file went to its place (its temporary name is gone): the
  // folder is flushed and the file given up.
  bool Placed();

 private:
  void Discard();

  fs::path target_;
  std::string name_;
  int fd_ = -1;
  WriterFence fence_;
};

// WriteFileAtomically within the fence of an enclosing writer (a replace
// under its take-over token): the rename asks that fence as well.
bool WriteFileWithin(const fs::path& path, std::string_view bytes, WriterFence* within);

}  // namespace platform
