#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>
#include <thread>

#include "platform/file_system.h"
#include "platform/system_info.h"

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

mode_t DefaultFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A name found in the data folder (a data file, a temporary file, a token)
// is opened only this way: a link at it is not followed (ELOOP) and a pipe
// does not wait for its other end.
constexpr int kFoundName = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The file's bytes into `into` (its memory is reused) and its status, both
// of the one file opened. On failure `into` holds anything. Only a file is
// read: a pipe placed at a data file's name is opened without waiting for
// its other end and refused, as a folder is; a link at the name is not
// followed, so no file of another user's is read into the shared folder.
bool ReadWithStatus(const char* path, std::string& into, struct stat& st, int flags = kFoundName) {
  int fd = ::open(path, flags);
  if (fd < 0) return false;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // One byte more than the size: the end of the file shows without growing.
  into.resize(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1);
  size_t got = 0;
  for (;;) {
    if (got == into.size()) into.resize(2 * into.size());
    ssize_t n = ::read(fd, into.data() + got, into.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  into.resize(got);
  return true;
}

}  // namespace

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  struct stat st {};
  std::string read;
  if (!ReadWithStatus(path.c_str(), read, st)) return false;
  bytes = std::move(read);
  return true;
}

bool ReadFileBytes(const fs::path& path, std::string& bytes, FileIdentity& identity) {
  struct stat st {};
  std::string read;
  if (!ReadWithStatus(path.c_str(), read, st)) return false;
  bytes = std::move(read);
  identity = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

bool ReadFileInto(const std::string& path, std::string& buffer) {
  struct stat st {};
  return ReadWithStatus(path.c_str(), buffer, st);
}

bool ReadFileInto(const std::string& path, std::string& buffer, FileStamp& stamp) {
  struct stat st {};
  if (!ReadWithStatus(path.c_str(), buffer, st)) return false;
  stamp = StampOf(st);
  return true;
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  text = FromCrLf(bytes);
  return true;
}

bool ReadInstalledTextFile(const fs::path& path, std::string& text) {
  struct stat st {};
  std::string bytes;
  if (!ReadWithStatus(path.c_str(), bytes, st, kFoundName & ~O_NOFOLLOW)) return false;
  text = FromCrLf(bytes);
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, false, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

bool ReadTextLines(const fs::path& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string FromCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Whole runs up to each CR LF are copied at once: the data files are read
  // through here, thousands of them at a plant's start.
  size_t start = 0;
  for (size_t crlf; (crlf = text.find("\r\n", start)) != std::string_view::npos; start = crlf + 1)
    out.append(text.substr(start, crlf - start));
  out.append(text.substr(start));
  return out;
}

namespace {

// A write's temporary file is named "." + the target's name + ".gravimo-tmp."
// + this computer's name + "." + a random part, a new file's too: nobody can
// place anything at such a name before the writer makes it (O_EXCL), so
// nothing another user puts into the folder can stop a write. A writer holds
// an flock on its temporary file from creation to rename: one nobody holds
// is a crash's leftover. The first write of a process into a folder lists
// the folder once and removes the leftovers of this computer, found by the
// pattern (also those of earlier versions, which numbered the names 0 to 15
// instead, a new file's without the target's name). The computer's name
// keeps the writers of different computers apart, whose flocks need not see
// each other on a network folder.
constexpr size_t kRandomLetters = 12;

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

const std::string& TemporaryMark() {
  static const std::string mark = ".gravimo-tmp." + ComputerName() + ".";
  return mark;
}

std::string TemporaryName(const fs::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + TemporaryMark() + RandomName(kRandomLetters));
}

// Whether the open file is the one the name itself leads to now (a link at
// the name is not the file it leads to).
bool IsFileAt(int fd, const std::string& name) {
  struct stat open {
  }, named{};
  return fstat(fd, &open) == 0 && lstat(name.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// Where neither rename-without-replace nor hard links work, a new file's name
// is first taken by an empty file without any permission (mode 0), which the
// file then replaces. A creation killed in between leaves it, beside the
// creation's temporary file, which names it.
bool IsNamePlaceholder(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_size == 0 && (st.st_mode & 07777) == 0 && st.st_nlink == 1;
}

// Removes what a crash left at a temporary name of the folder: a file nobody
// holds (a second name of a data file loses only that name), and anything
// no write of ours makes, a link, a pipe, a socket, which is never opened:
// unlink takes the name, never what a link leads to. A file whose creation
// stopped at the placeholder loses the placeholder first. A folder, a file
// another write holds or that cannot be opened to tell, and a name this user
// may not remove (a sticky folder) stay.
void RemoveLeftover(const fs::path& folder, const std::string& name, const std::string& target) {
  const std::string path = folder / name;
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  if (!S_ISREG(st.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  int fd = ::open(path.c_str(), kFoundName);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && IsFileAt(fd, path)) {
    struct stat placeholder {};
    const std::string created = folder / target;
    if (!target.empty() && lstat(created.c_str(), &placeholder) == 0 && IsNamePlaceholder(placeholder))
      ::unlink(created.c_str());
    ::unlink(path.c_str());
  }
  ::close(fd);
}

// Lists the folder and removes the leftovers of this computer's writes;
// false when the folder cannot be listed.
bool RemoveLeftovers(const fs::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  const std::string& mark = TemporaryMark();
  std::vector<std::pair<std::string, std::string>> leftovers;  // name, target
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const size_t at = name.rfind(mark);
    if (at == std::string_view::npos || name[0] != '.') continue;
    leftovers.emplace_back(name, at == 0 ? std::string() : std::string(name.substr(1, at - 1)));
  }
  ::closedir(dir);
  for (const auto& [name, target] : leftovers) RemoveLeftover(folder, name, target);
  return true;
}

// Removes the leftovers before the first write of this process into the
// folder: one listing per folder and process, so no write has to list a
// folder of hundreds of thousands of files, and a crash's leftover goes
// with the next program that writes there.
void RemoveLeftoversOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<std::string> done;
  const std::string key = AbsolutePath(folder).lexically_normal().string();
  {
    std::lock_guard lock(mutex);
    if (done.contains(key)) return;
  }
  if (!RemoveLeftovers(folder)) return;
  std::lock_guard lock(mutex);
  done.insert(key);
}

// A new temporary file of the target, held (flock) by this process. A writer
// writes only into a file it made itself: never into one it found, which may
// be a link to a file elsewhere, a pipe or a second name of a data file. -1
// when none can be made (the folder refuses it).
int MakeTemporary(const fs::path& path, std::string& name) {
  // A name taken by chance, or a new file that another program of this user
  // took for a leftover before it was held, is given up for another name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = TemporaryName(path);
    // O_EXCL makes a new file or fails: it follows no link at the name. It is
    // the owner's alone until it is held.
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && IsFileAt(fd, name)) {
      if (fchmod(fd, DefaultFileMode()) == 0) return fd;
      ::unlink(name.c_str());
      ::close(fd);
      return -1;
    }
    ::close(fd);
  }
  return -1;
}

// How many BulkWrites live on this thread: while any does, files and folders
// are flushed once at its end instead of at every write.
thread_local int t_bulkWrites = 0;

bool FlushEachWrite() {
  return t_bulkWrites == 0;
}

// Flushes the folder's entries, so a renamed file keeps its new name after a
// power loss. File systems that cannot flush a folder (EINVAL) keep it anyway.
bool SyncFolder(const fs::path& folder) {
  if (!FlushEachWrite()) return true;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  bool ok = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  ::close(fd);
  return ok;
}

// A temporary file beside the target, written and flushed, held while it lives.
class TemporaryBeside {
 public:
  TemporaryBeside(const fs::path& path, std::string_view bytes) : path_(path) {
    RemoveLeftoversOnce(FolderOf(path));
    fd_ = MakeTemporary(path, name_);
    if (fd_ < 0) return;
    if (WriteAll(fd_, bytes) && (!FlushEachWrite() || fsync(fd_) == 0)) return;
    Discard();
  }
  ~TemporaryBeside() { Discard(); }
  TemporaryBeside(const TemporaryBeside&) = delete;
  TemporaryBeside& operator=(const TemporaryBeside&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }

  // After the file went to its place (its temporary name is gone): the
  // folder is flushed and the file given up.
  bool Placed() {
    const bool synced = SyncFolder(FolderOf(path_));
    ::close(fd_);
    fd_ = -1;
    return synced;
  }

 private:
  void Discard() {
    if (fd_ < 0) return;
    ::unlink(name_.c_str());
    ::close(fd_);
    fd_ = -1;
  }

  fs::path path_;
  std::string name_;
  int fd_ = -1;
};

}  // namespace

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
// 0, or the error: EEXIST when the name is taken.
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
  // File systems without hard links: the name is taken by a placeholder
  // (mode 0, empty), which the file then replaces. A crash in between leaves
  // it beside the temporary file, and both go with the leftovers.
  int placeholder = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
  if (placeholder < 0) return false;
  ::close(placeholder);
  if (::rename(temporary.name().c_str(), path.c_str()) == 0) return temporary.Placed();
  ::unlink(path.c_str());
  return false;
}

namespace {

// Holds the take-over token of a file: "." + its name + ".gravimo-takeover",
// created exclusively, held (flock) while the caller works and removed after.
// It is made open to its owner alone and held at once, without waiting: only
// then may others open it, to see that it is held. A token nobody on this
// computer holds that this computer wrote, or one older than a minute that
// nobody holds, is a crash's leftover and goes. Nothing makes the take-over
// wait for good: a token held by another program (or something at its name
// that can never go) is waited for up to a limit, never on a blocking lock.
class TakeOverToken {
 public:
  explicit TakeOverToken(const fs::path& path) : name_(TakeOverTokenName(path)) {}
  ~TakeOverToken() {
    if (fd_ < 0) return;
    ::unlink(name_.c_str());
    ::close(fd_);
  }
  TakeOverToken(const TakeOverToken&) = delete;
  TakeOverToken& operator=(const TakeOverToken&) = delete;

  enum class Result { Held, Busy, Failed };

  // Held; Busy when the token could not be had within the limit (at once
  // when the name can never be had); Failed when no token can be made there.
  Result Take(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        switch (HoldNew(late)) {
          case Holding::Held:
            return Result::Held;
          case Holding::Lost:
            if (late()) return Result::Busy;
            continue;
          case Holding::Late:
            return Result::Busy;
          case Holding::Failed:
            return Result::Failed;
        }
      }
      if (errno != EEXIST) return Result::Failed;
      if (RemoveIfLeftOver() == Found::Stuck) return Result::Busy;
      if (late()) return Result::Busy;
    }
  }

 private:
  enum class Holding { Held, Lost, Late, Failed };

  // Holds the token just made (flock without blocking, tried again until
  // late: another program of this user may have opened it meanwhile, a
  // leftover check for a moment or for good), then lets others see it.
  // Lost when it lost its name meanwhile; Late when it could not be held;
  // Failed when it cannot be written.
  template <typename Late>
  Holding HoldNew(Late late) {
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || late()) {
        Drop();
        return Holding::Late;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!IsFileAt(fd_, name_)) {
      Drop();
      return Holding::Lost;
    }
    // A leftover check leaves a token alone that holds no computer name yet.
    if (fchmod(fd_, DefaultFileMode()) == 0 && WriteAll(fd_, ComputerName() + "\n")) return Holding::Held;
    Drop();
    return Holding::Failed;
  }

  // Gives the token up: its name goes only while it is this one's.
  void Drop() {
    if (IsFileAt(fd_, name_)) ::unlink(name_.c_str());
    ::close(fd_);
    fd_ = -1;
  }

  // What sat at the token's name: it is gone now, it is held by a take-over
  // that may still end, or it stays for good (a folder, or what this user may
  // not remove in a sticky folder): waiting for it would only delay the
  // caller, who asks again and again.
  enum class Found { Gone, Held, Stuck };

  // Anything else at the name, a link or a pipe, is no token of ours: only
  // the name goes, what it leads to is never opened.
  Found RemoveIfLeftOver() {
    struct stat st {};
    if (lstat(name_.c_str(), &st) != 0) return errno == ENOENT ? Found::Gone : Found::Held;
    if (S_ISDIR(st.st_mode)) return Found::Stuck;
    if (!S_ISREG(st.st_mode)) return Unlinked();
    const bool old = std::time(nullptr) - st.st_ctime > 60;
    int fd = ::open(name_.c_str(), kFoundName);
    // Another user's token that is not open to others yet, or a file of
    // theirs: held as long as it is young.
    if (fd < 0) return errno == ENOENT ? Found::Gone : old ? Unlinked() : Found::Held;
    Found found = Found::Held;
    char buffer[256];
    ssize_t n = 0;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && (n = ::pread(fd, buffer, sizeof buffer, 0)) >= 0) {
      const bool ownComputer = std::string_view(buffer, static_cast<size_t>(n)) == ComputerName() + "\n";
      if (!IsFileAt(fd, name_))
        found = Found::Gone;
      else if (ownComputer || old)
        found = Unlinked();
    }
    ::close(fd);
    return found;
  }

  Found Unlinked() const { return ::unlink(name_.c_str()) == 0 || errno == ENOENT ? Found::Gone : Found::Stuck; }

  std::string name_;
  int fd_ = -1;
};

}  // namespace

std::string TakeOverTokenName(const fs::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + ".gravimo-takeover");
}

ReplaceResult ReplaceFileIfUnchanged(const fs::path& path, const FileIdentity& read, std::string_view readBytes,
                                     std::string_view bytes) {
  TakeOverToken token(path);
  switch (token.Take(kTakeOverLimit)) {
    case TakeOverToken::Result::Held:
      break;
    case TakeOverToken::Result::Busy:
      return ReplaceResult::Busy;
    case TakeOverToken::Result::Failed:
      return ReplaceResult::Failed;
  }
  // Whoever replaces the file holds the token: while it is held, the file is
  // either still the one that was read or another one for good.
  std::string now;
  FileIdentity nowIdentity;
  if (!ReadFileBytes(path, now, nowIdentity) || !(nowIdentity == read) || now != readBytes)
    return ReplaceResult::Changed;
  return WriteFileAtomically(path, bytes) ? ReplaceResult::Replaced : ReplaceResult::Failed;
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  const int error = RenameExclusively(from, to);
  if (error == 0) return true;
  if (error == EEXIST) return false;
  // File systems without hard links: check, then rename.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Calls `file(entry)` for every entry of the folder that is no folder; false
// when the folder cannot be listed whole.
template <typename File>
bool ForEachFolderEntry(const fs::path& folder, File&& file) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  // The type comes with the name; only file systems that do not give it
  // cost a look at the entry.
  const int fd = ::dirfd(dir);
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st {};
      isFolder = fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (!isFolder) file(*entry);
  }
  const bool ok = errno == 0;
  ::closedir(dir);
  return ok;
}

}  // namespace

bool ListFolderFiles(const fs::path& folder, std::vector<std::string>& names) {
  names.clear();
  if (ForEachFolderEntry(folder, [&](const dirent& entry) { names.emplace_back(entry.d_name); })) return true;
  names.clear();
  return false;
}

bool ListFolderFiles(const fs::path& folder, std::vector<FolderFile>& files) {
  files.clear();
  if (ForEachFolderFile(folder, [&](std::string_view name, unsigned long long id) {
        files.push_back({std::string(name), id});
      }))
    return true;
  files.clear();
  return false;
}

bool ForEachFolderFile(const fs::path& folder, const std::function<void(std::string_view, unsigned long long)>& file) {
  return ForEachFolderEntry(
      folder, [&](const dirent& entry) { file(entry.d_name, static_cast<unsigned long long>(entry.d_ino)); });
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool RenameReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool RemoveFile(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RemoveFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

bool RemoveFolderTreeIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec;
}

bool EnsureFolder(const fs::path& path) {
  if (DirectoryExists(path)) return true;
  return ::mkdir(path.c_str(), 0777) == 0 || DirectoryExists(path);
}

bool EnsureFolders(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return DirectoryExists(path);
}

std::string MakeTemporaryFolder(std::string_view prefix) {
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path(ec);
  if (ec) return {};
  std::string name = (folder / prefix).string() + "XXXXXX";
  if (!::mkdtemp(name.data())) return {};
  return name;
}

bool EnsurePrivateFolders(const fs::path& path) {
  return EnsureFolders(path) && ::chmod(path.c_str(), 0700) == 0;
}

bool LinkFolder(const fs::path& target, const fs::path& link) {
  std::error_code ec;
  fs::create_directory_symlink(target, link, ec);
  return !ec;
}

namespace {

// Gives the file the mode made of its present one. The name is taken as it
// is: a link placed at it in a shared folder gives the permission to no
// file elsewhere.
bool ChangeFileMode(const fs::path& path, mode_t (*mode)(mode_t present)) {
  const int fd = ::open(path.c_str(), kFoundName);
  if (fd < 0) return false;
  struct stat st {};
  const bool made = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fchmod(fd, mode(st.st_mode & 07777)) == 0;
  ::close(fd);
  return made;
}

}  // namespace

bool MakeExecutable(const fs::path& path) {
  return ChangeFileMode(path, [](mode_t present) -> mode_t { return present | 0111; });
}

bool MakeOwnerOnly(const fs::path& path) {
  return ChangeFileMode(path, [](mode_t) -> mode_t { return 0600; });
}

}  // namespace platform
