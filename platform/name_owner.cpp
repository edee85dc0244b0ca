// Who owns a name: the writers' names, how a writer makes and holds its
// files, and whose names this user may open or remove. Judging writers
// that are gone is writer_judge.cpp, placeholders placeholder.cpp, take-over
// tokens take_over_token.cpp, the fence writer_fence.cpp.
#include "platform/name_owner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <thread>

#include "platform/name_owner_parts.h"
#include "platform/system_info.h"

namespace platform {

namespace name_owner_parts {

const std::string& ThisComputer() {
  static const std::string computer = ComputerName();
  return computer;
}

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return IdentityOf(a) == IdentityOf(b) && a.st_uid == b.st_uid && a.st_mode == b.st_mode && a.st_size == b.st_size;
}

bool MayOpen(const struct stat& st, bool forWriting, const RemovableNames& who) {
  if (who.User() == 0) return true;
  const mode_t owner = forWriting ? S_IWUSR : S_IRUSR;
  const mode_t group = forWriting ? S_IWGRP : S_IRGRP;
  const mode_t other = forWriting ? S_IWOTH : S_IROTH;
  if (st.st_uid == who.User()) return (st.st_mode & owner) != 0;
  if ((st.st_mode & (group | other)) == 0) return false;
  return (st.st_mode & (who.InGroup(st.st_gid) ? group : other)) != 0;
}

}  // namespace name_owner_parts

using name_owner_parts::ThisComputer;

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

// The computer and the target of a writer's name, as views of it, and
// whether an earlier version made it (numbered).
struct WriterNameParts {
  std::string_view target, computer;
  bool earlier = false;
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
  parts.earlier = !random;
  // Only earlier versions named a new file's temporary file without it.
  if (at == 0) return random ? std::nullopt : std::optional(parts);
  parts.target = rest.substr(1, at - 1);
  return parts;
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

std::optional<WriterName> ParseWriterName(std::string_view name) {
  const auto parts = WriterParts(name);
  if (!parts) return std::nullopt;
  return WriterName{std::string(parts->target), std::string(parts->computer), parts->earlier};
}

bool IsThisComputers(const WriterName& name) {
  return name.computer == ThisComputer();
}

bool IsWriterName(std::string_view name) {
  return WriterParts(name).has_value();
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

RemovableNames::RemovableNames(const fs::path& folder) : user_(geteuid()), group_(getegid()) {
  if (user_ != 0) {
    const int count = getgroups(0, nullptr);
    groups_.resize(static_cast<size_t>(std::max(count, 0)));
    const int got = count > 0 ? getgroups(count, groups_.data()) : 0;
    groups_.resize(static_cast<size_t>(std::max(got, 0)));
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return;
  folderOwner_ = st.st_uid;
  // In a sticky folder only the owner of a file (or of the folder) removes it.
  restricted_ = user_ != 0 && (st.st_mode & S_ISVTX) != 0 && st.st_uid != user_;
}

bool RemovableNames::Removable(const struct stat& st) const {
  return !restricted_ || st.st_uid == user_;
}

bool RemovableNames::InGroup(gid_t group) const {
  return group == group_ || std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

std::optional<NotRemovable> WhyNotRemovable(const fs::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return std::nullopt;
  const RemovableNames removable(FolderOf(path));
  if (removable.Removable(st)) return std::nullopt;
  return NotRemovable{path.string(), st.st_uid, removable.FolderOwner()};
}

}  // namespace platform
