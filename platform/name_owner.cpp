#include "platform/name_owner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/system_info.h"

namespace platform {
namespace {

constexpr std::string_view kMark = ".gravimo-tmp.";
constexpr size_t kRandomLetters = 12;
// Earlier versions numbered their temporary names 0 to 15.
constexpr int kEarlierSlots = 16;

bool IsRandomPart(std::string_view part) {
  return part.size() == kRandomLetters &&
         std::all_of(part.begin(), part.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool IsEarlierSlot(std::string_view part) {
  if (part.empty() || part.size() > 2 || (part.size() == 2 && part[0] == '0')) return false;
  int slot = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    slot = slot * 10 + (c - '0');
  }
  return slot < kEarlierSlots;
}

// This computer's name, as its writers' names carry it.
const std::string& ThisComputer() {
  static const std::string computer = ComputerName();
  return computer;
}

// Tried again and again while another program may test the file for a moment.
template <typename Try>
bool Retried(std::chrono::milliseconds wait, Try&& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (attempt()) return true;
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

// Whether a program of this computer holds the file at the name: false when
// nobody does or it cannot be opened to tell (`told` says which).
bool IsHeld(const std::string& path, const struct stat& st, bool& told) {
  told = false;
  const int fd = OpenFoundName(path.c_str(), IsPlaceholder(st));
  if (fd < 0) return false;
  told = true;
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// The process's file mode mask, read without setting it: setting it for a
// moment (the only other way to ask) would give what another thread makes
// meanwhile no mask at all, open to everybody in the shared folder.
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (const size_t at = line.find_first_not_of(" \t", 6); line.starts_with("Umask:") && at != std::string::npos) {
      unsigned mask = 0;
      if (std::from_chars(line.data() + at, line.data() + line.size(), mask, 8).ec == std::errc())
        return static_cast<mode_t>(mask & 0777);
    }
  // Where the system does not tell it (a kernel before 4.7): asked by
  // setting it, as before.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

mode_t DefaultFileMode() {
  return 0666 & ~ProcessUmask();
}

int OpenFoundName(const char* path, bool forWriting) {
  return OpenFoundNameAt(AT_FDCWD, path, forWriting);
}

int OpenFoundNameAt(int folder, const char* name, bool forWriting) {
  return ::openat(folder, name, (forWriting ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

std::string TemporaryName(const fs::path& target) {
  return FolderOf(target) /
         ("." + target.filename().string() + std::string(kMark) + ThisComputer() + "." + RandomName(kRandomLetters));
}

namespace {

// The computer and the target of a writer's name, as views of it.
struct WriterNameParts {
  std::string_view target, computer;
};

std::optional<WriterNameParts> WriterParts(std::string_view name) {
  if (name.empty() || name[0] != '.') return std::nullopt;
  const size_t lastDot = name.rfind('.');
  const std::string_view part = name.substr(lastDot + 1);
  const bool random = IsRandomPart(part);
  if (!random && !IsEarlierSlot(part)) return std::nullopt;
  const std::string_view rest = name.substr(0, lastDot);
  const size_t at = rest.rfind(kMark);
  if (at == std::string_view::npos || at + kMark.size() == rest.size()) return std::nullopt;
  WriterNameParts parts;
  parts.computer = rest.substr(at + kMark.size());
  // Only earlier versions named a new file's temporary file without it.
  if (at == 0) return random ? std::nullopt : std::optional(parts);
  parts.target = rest.substr(1, at - 1);
  return parts;
}

}  // namespace

std::optional<WriterName> ParseWriterName(std::string_view name) {
  const auto parts = WriterParts(name);
  if (!parts) return std::nullopt;
  return WriterName{std::string(parts->target), std::string(parts->computer)};
}

bool IsThisComputers(const WriterName& name) {
  return name.computer == ThisComputer();
}

bool IsThisComputersWriterName(std::string_view name) {
  const auto parts = WriterParts(name);
  return parts && parts->computer == ThisComputer();
}

bool IsFileAt(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

Made MakeHeldFile(const std::string& path, mode_t mode, std::chrono::milliseconds wait, int& fd) {
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return errno == EEXIST ? Made::Taken : Made::Failed;
  if (Retried(wait, [&] { return flock(fd, LOCK_EX | LOCK_NB) == 0; }) && IsFileAt(fd, path)) return Made::Held;
  // Whoever holds it tests it for a moment or took it for a leftover: the
  // name is no longer this file's for certain, it is left to them.
  const bool lost = errno == EWOULDBLOCK || errno == EINTR || !IsFileAt(fd, path);
  // No flock here (a file system without): the new file goes again.
  if (!lost) ::unlink(path.c_str());
  ::close(fd);
  fd = -1;
  return lost ? Made::Lost : Made::Failed;
}

RemovableNames::RemovableNames(const fs::path& folder) {
  struct stat st {};
  // In a sticky folder only the owner of a file (or of the folder) removes it.
  restricted_ =
      geteuid() != 0 && ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) != 0 && st.st_uid != geteuid();
}

bool RemovableNames::Removable(const struct stat& st) const {
  return !restricted_ || st.st_uid == geteuid();
}

bool RemoveIfWriterGone(const std::string& path, const struct stat& st, const std::function<bool()>& first) {
  if (S_ISDIR(st.st_mode)) return false;
  // No writer makes anything but files: the name goes, what it leads to is
  // never opened.
  if (!S_ISREG(st.st_mode)) return ::unlink(path.c_str()) == 0;
  const int fd = OpenFoundName(path.c_str(), IsPlaceholder(st));
  if (fd < 0) return false;
  struct stat open {};
  bool removed = false;
  // While this holds the file, its writer cannot come back to it.
  if (fstat(fd, &open) == 0 && IdentityOf(open) == IdentityOf(st) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      IsFileAt(fd, path) && (!first || first()))
    removed = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

bool IsPlaceholder(const struct stat& st) {
  const mode_t mode = st.st_mode & 07777;
  return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1 && (mode == 0 || mode == S_IWUSR);
}

bool RemovePlaceholderOfLeftover(const std::string& path, const struct stat& st, const struct stat& leftover,
                                 const RemovableNames& removable) {
  // A creation makes its temporary file first and its placeholder at once
  // after: a placeholder made well after the leftover is another creation's,
  // perhaps of another computer whose hold this one cannot see.
  if (!removable.Removable(st) || st.st_ctim.tv_sec > leftover.st_ctim.tv_sec + 1) return false;
  if (RemoveIfWriterGone(path, st)) return true;
  bool told = false;
  return IsHeld(path, st, told) && told;
}

int TakeNameWithPlaceholder(const std::string& path) {
  // Open to its owner for writing only: a cleanup of this user can open it
  // to see whether it is held, and no reader ever reads it. A cleanup that
  // tested it before it was held may have taken it: then it is made again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = -1;
    switch (MakeHeldFile(path, S_IWUSR, kTakeOverLimit, fd)) {
      case Made::Held:
        if (fchmod(fd, S_IWUSR) == 0) return fd;
        GiveBack(fd, path);
        return -1;
      case Made::Lost:
        continue;
      case Made::Taken:
        errno = EEXIST;
        return -1;
      case Made::Failed:
        return -1;
    }
  }
  return -1;
}

void GiveBack(int placeholder, const std::string& path) {
  // Held: nobody else removes it, so it is still this one when it is at the name.
  if (IsFileAt(placeholder, path)) ::unlink(path.c_str());
  ::close(placeholder);
}

std::optional<FoundPlaceholder> FindPlaceholder(const fs::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !IsPlaceholder(st)) return std::nullopt;
  FoundPlaceholder found;
  found.identity = IdentityOf(st);
  bool told = false;
  found.running = IsHeld(path, st, told);
  const std::string name = path.filename().string();
  const fs::path folder = FolderOf(path);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const auto writer = ParseWriterName(entry->d_name);
    if (!writer || writer->target != name) continue;
    const std::string temporary = folder / entry->d_name;
    struct stat tst {};
    if (lstat(temporary.c_str(), &tst) != 0 || !S_ISREG(tst.st_mode)) continue;
    // A hold is seen where the file can be opened; that nobody holds it
    // proves a creation gone only on this computer, but the user is asked.
    if (IsHeld(temporary, tst, told)) found.running = true;
    if (!found.stoppedOn) found.stoppedOn = writer->computer;
  }
  ::closedir(dir);
  if (found.running) found.stoppedOn.reset();
  return found;
}

std::string TakeOverTokenName(const fs::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + ".gravimo-takeover");
}

namespace {

TokenFound Unlinked(const std::string& token) {
  return ::unlink(token.c_str()) == 0 || errno == ENOENT ? TokenFound::Gone : TokenFound::Stuck;
}

}  // namespace

TokenFound RemoveTokenIfLeftOver(const std::string& token) {
  struct stat st {};
  if (lstat(token.c_str(), &st) != 0) return errno == ENOENT ? TokenFound::Gone : TokenFound::Held;
  if (S_ISDIR(st.st_mode)) return TokenFound::Stuck;
  // Anything else at the name, a link or a pipe, is no token: only the name
  // goes, what it leads to is never opened.
  if (!S_ISREG(st.st_mode)) return Unlinked(token);
  const bool old = std::time(nullptr) - st.st_ctime > 60;
  const int fd = OpenFoundName(token.c_str());
  // Another user's token that is not open to others yet, or a file of
  // theirs: held as long as it is young.
  if (fd < 0) return errno == ENOENT ? TokenFound::Gone : old ? Unlinked(token) : TokenFound::Held;
  TokenFound found = TokenFound::Held;
  char buffer[256];
  ssize_t n = 0;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && (n = ::pread(fd, buffer, sizeof buffer, 0)) >= 0) {
    const bool ownComputer = std::string_view(buffer, static_cast<size_t>(n)) == ComputerName() + "\n";
    if (!IsFileAt(fd, token))
      found = TokenFound::Gone;
    else if (ownComputer || old)
      found = Unlinked(token);
  }
  ::close(fd);
  return found;
}

}  // namespace platform
