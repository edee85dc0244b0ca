#pragma once
// What tells one state of a file's bytes from every other without reading
// them: the file itself (its inode), its size and its change time. The
// system sets the change time at every change of the file (its bytes, its
// size, its permissions), to the time of that change; no user can set it
// back, unlike the modification time, which anyone who may write the file
// sets to any date. So a file written in place (the same inode) after it was
// looked at has another stamp, and so has a new file that got the inode of a
// removed one, unless both changed within one tick of the file system's
// clock: what is remembered of a file by its stamp is kept only once that
// clock has passed the file's change time (IsSettled).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace platform {

struct ReadBound;
enum class ReadOutcome;

struct FileStamp {
  unsigned long long inode = 0;
  unsigned long long size = 0;
  long long ctimeNs = 0;  // change time, nanoseconds since 1970
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a status read of a file.
FileStamp StampOf(const struct stat& status);

// A moment the clock of the file system that holds the folder has passed,
// as that file system tells it: the folder's own change time (the last time
// a name in it was made, renamed or removed), asked of the file server where
// the folder lies on one. Nothing is written for it. None when the folder's
// status cannot be read.
std::optional<long long> FolderChangeTime(const std::filesystem::path& folder);

// The present of the clock of the file system that holds the folder, as
// that file system tells it: the change time of `written`, a file the
// program wrote at this start, where it is a regular file on that file
// system (no link at its name is followed); else of a file made for it in
// the folder now (a writer's temporary name, name_owner.h) and removed at
// once. None when neither can be had (the folder takes no new file). A
// folder's change time that lies ahead of it was given by a clock that has
// since been set back (a file server's): the changes made now get earlier
// times than it.
std::optional<long long> FileSystemNow(const std::filesystem::path& folder, const std::filesystem::path& written = {});

// Whether any change of the file after it was looked at gives it another
// stamp: its change time lies before `seenNs`, a time the same file system
// gave (FolderChangeTime) before the file was looked at, which does not lie
// ahead of its present (FileSystemNow). Its clock had then left the tick of
// the file's change behind, so every later change gets a later change time,
// whatever this computer's clock says and however coarse the file system's
// ticks are (whole seconds on some).
bool IsSettled(const FileStamp& stamp, long long seenNs);

// For tests: every change time the file system gives is passed through
// `view` from now on (whole seconds, a clock that stands still), as a file
// server with such a clock would give it; an empty function gives them back
// as they are. Set it only while no other thread asks for a stamp.
void SetChangeTimeView(std::function<long long(long long ctimeNs)> view);

// A folder opened to ask after many of its files by name, from several
// threads at once (the lab-number folder all plants share): no path is
// walked for each of them. It needs only the right to enter the folder, as
// whole paths do; listing it needs the right to read it.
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
  // ReadFileInto (file_io.h) of a file of the folder, within its bound: its
  // name is looked up in the open folder alone, not along the whole path
  // again for each of thousands of files.
  bool ReadInto(std::string_view name, std::string& buffer, FileStamp& stamp) const;
  // The same within a bound (file_io.h): a file larger than it gives its
  // beginning alone, with its stamp.
  ReadOutcome ReadInto(std::string_view name, std::string& buffer, FileStamp& stamp, const ReadBound& bound) const;

 private:
  // The name with a zero after it (short names need no memory); null for a
  // name no file can have.
  static const char* ZeroEnded(std::string_view name, char (&buffer)[256], std::string& longName);

  int fd_ = -1;
};

}  // namespace platform
