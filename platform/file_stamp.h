#pragma once
// What tells one state of a file's bytes from every other without reading
// them: the file itself (its inode), its size and its change time. The
// system sets the change time at every change of the file (its bytes, its
// size, its permissions), to the time of that change; no user can set it
// back, unlike the modification time, which anyone who may write the file
// sets to any date. So a file written in place (the same inode) after it was
// looked at has another stamp, and so has a new file that got the inode of a
// removed one, unless both changed within one tick of the file system's
// clock: what is remembered of a file by its stamp is kept only once its
// change time lies well in the past (IsSettled).
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

struct stat;

namespace platform {

struct FileStamp {
  unsigned long long inode = 0;
  unsigned long long size = 0;
  long long ctimeNs = 0;  // change time, nanoseconds since 1970
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a status read of a file.
FileStamp StampOf(const struct stat& status);

// Whether a change of the file after `now` (seconds since 1970, Now())
// gives it another stamp: its change time is at least two seconds older.
// A file system counts time in ticks of a few milliseconds (some in whole
// seconds); a file changed twice within one tick keeps its change time.
bool IsSettled(const FileStamp& stamp, std::time_t now);

// A folder opened to ask after many of its files by name, from several
// threads at once (the lab-number folder all plants share): no path is
// walked for each of them.
class OpenFolder {
 public:
  explicit OpenFolder(const std::filesystem::path& folder);
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The stamp of the file the name leads to (a link is followed, as every
  // reader follows it), asked of the file server where the folder lies on
  // one, not taken from what this computer kept of it; none when no regular
  // file is there or its status cannot be read.
  std::optional<FileStamp> StampOf(std::string_view name) const;

 private:
  int fd_ = -1;
};

}  // namespace platform
