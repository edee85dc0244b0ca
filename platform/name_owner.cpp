#include "platform/name_owner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <thread>

#include "platform/file_stamp.h"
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

// Whether two statuses are of one file: its inode, and what a file made
// anew at a freed inode would hardly share with it.
bool SameFile(const struct stat& a, const struct stat& b) {
  return IdentityOf(a) == IdentityOf(b) && a.st_uid == b.st_uid && a.st_mode == b.st_mode && a.st_size == b.st_size;
}

// Whether the user (this process's, with its groups, asked once per folder)
// may open the file as its mode tells: a file whose mode refuses is not even
// tried (another user's thousands of such names cost a look at their
// status, nothing more).
bool MayOpen(const struct stat& st, bool forWriting, const RemovableNames& who) {
  if (who.User() == 0) return true;
  const mode_t owner = forWriting ? S_IWUSR : S_IRUSR;
  const mode_t group = forWriting ? S_IWGRP : S_IRGRP;
  const mode_t other = forWriting ? S_IWOTH : S_IROTH;
  if (st.st_uid == who.User()) return (st.st_mode & owner) != 0;
  if ((st.st_mode & (group | other)) == 0) return false;
  return (st.st_mode & (who.InGroup(st.st_gid) ? group : other)) != 0;
}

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

// Puts a file moved aside that was not the one judged back at its name,
// unless the name was taken meanwhile.
void PutBack(const std::string& aside, const std::string& path) {
  if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return;
  struct stat st {};
  if (WithoutRenameNoReplace(errno) && lstat(path.c_str(), &st) != 0 && errno == ENOENT)
    ::rename(aside.c_str(), path.c_str());
}

// Moves the name aside to a new temporary name of the target, when it
// still leads to the file judged: the name it has now, else none (what was
// moved and turned out to be another file is put back).
std::optional<std::string> MoveAside(const std::string& path, const struct stat& judged, const fs::path& asideTarget) {
  const std::string aside = TemporaryName(asideTarget);
  if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
    // Without rename-without-replace: the aside name is new and nobody's.
    if (!WithoutRenameNoReplace(errno) || ::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  }
  struct stat moved {};
  if (lstat(aside.c_str(), &moved) == 0 && SameFile(moved, judged)) return aside;
  PutBack(aside, path);
  return std::nullopt;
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

// --- Writers that are gone ----------------------------------------------------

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
  const long long limitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(kWriterGoneAfter).count();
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

bool WriterJudge::RemoveGone(const std::string& path, const struct stat& st, const fs::path& asideTarget) {
  const bool placeholder = IsPlaceholder(st);
  if (!S_ISREG(st.st_mode) || !MayOpen(st, placeholder, removable_)) return false;
  const int fd = OpenFoundName(path.c_str(), placeholder);
  if (fd < 0) return false;
  struct stat open {};
  bool removed = false;
  // Held until it is gone: the judgement was made with nothing held, and a
  // writer may have taken its hold since.
  if (fstat(fd, &open) == 0 && SameFile(open, st) && flock(fd, LOCK_EX | LOCK_NB) == 0 && IsFileAt(fd, path))
    if (const auto aside = MoveAside(path, st, asideTarget)) removed = ::unlink(aside->c_str()) == 0;
  ::close(fd);
  return removed;
}

bool RemoveIfStill(const std::string& path, const struct stat& st, const fs::path& asideTarget) {
  const auto aside = MoveAside(path, st, asideTarget);
  return aside && ::unlink(aside->c_str()) == 0;
}

// --- Placeholders ------------------------------------------------------------

bool IsPlaceholder(const struct stat& st) {
  const mode_t mode = st.st_mode & 07777;
  return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1 && (mode == 0 || mode == S_IWUSR);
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
  struct stat held {};
  // A take-over that found the creation stopped may be replacing it right
  // now: the token tells when it is done, and the placeholder goes only
  // while it is still this one.
  if (fstat(placeholder, &held) == 0 && IsFileAt(placeholder, path)) {
    TakeOverToken token(path);
    if (token.Take(kTakeOverLimit) == TakeOverToken::Result::Held && IsFileAt(placeholder, path))
      RemoveIfStill(path, held, path);
  }
  ::close(placeholder);
}

std::optional<FoundPlaceholder> FindPlaceholder(const fs::path& path) {
  FoundPlaceholder found;
  if (lstat(path.c_str(), &found.status) != 0 || !IsPlaceholder(found.status)) return std::nullopt;
  found.identity = IdentityOf(found.status);
  const std::string name = path.filename().string();
  const fs::path folder = FolderOf(path);
  // Listed after the placeholder was found: its creation made its
  // temporary file before it and keeps it until the placeholder is gone.
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;  // nothing can be told
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsWriterName(entry->d_name)) continue;
    const auto writer = ParseWriterName(entry->d_name);
    if (!writer->target.empty() && writer->target != name) continue;
    NameFound named{folder / entry->d_name, {}, writer->computer};
    if (lstat(named.path.c_str(), &named.status) != 0 || !S_ISREG(named.status.st_mode)) continue;
    found.namedBy.push_back(std::move(named));
  }
  ::closedir(dir);
  struct stat again {};
  // Replaced or removed meanwhile: its creation (or another program) is at
  // work on the name.
  if (lstat(path.c_str(), &again) != 0 || !SameFile(again, found.status)) {
    found.creation = Writer::Running;
    return found;
  }

  WriterJudge judge(folder);
  const bool allThisComputers =
      !found.namedBy.empty() && std::all_of(found.namedBy.begin(), found.namedBy.end(),
                                            [](const NameFound& named) { return named.computer == ThisComputer(); });
  bool seen = false;
  Writer creation = judge.Judge(path, found.status, allThisComputers, &seen);
  found.held = creation == Writer::Running;
  bool allSeen = seen && allThisComputers;
  for (const NameFound& named : found.namedBy) {
    const Writer writer = judge.Judge(named.path, named.status, named.computer == ThisComputer(), &seen);
    allSeen = allSeen && seen;
    if (writer == Writer::Running || creation == Writer::Running)
      creation = Writer::Running;
    else if (writer == Writer::Unknown)
      creation = Writer::Unknown;
    if (found.computer.empty()) found.computer = named.computer;
  }
  found.creation = creation;
  found.seen = creation == Writer::Gone && allSeen;

  const RemovableNames& removable = judge.Removable();
  if (!removable.Removable(found.status))
    found.notRemovable = NotRemovable{path.string(), found.status.st_uid, removable.FolderOwner()};
  for (const NameFound& named : found.namedBy)
    if (!found.notRemovable && !removable.Removable(named.status))
      found.notRemovable = NotRemovable{named.path, named.status.st_uid, removable.FolderOwner()};
  return found;
}

std::optional<std::vector<std::string>> StopCreation(const FoundPlaceholder& found, const fs::path& path) {
  // Each name moved aside and where it stood.
  std::vector<std::pair<std::string, std::string>> moved;
  for (const NameFound& named : found.namedBy) {
    if (const auto aside = MoveAside(named.path, named.status, path)) {
      moved.emplace_back(*aside, named.path);
      continue;
    }
    // Gone meanwhile: by itself, or onto the placeholder (asked below).
    struct stat st {};
    if (lstat(named.path.c_str(), &st) != 0 && errno == ENOENT) continue;
    return std::nullopt;
  }
  // Its names aside, the creation can no longer give its file the name; the
  // placeholder still at the name tells that it did not do so before. Else
  // it landed and is not stopped: its names go back.
  struct stat now {};
  if (lstat(path.c_str(), &now) != 0 || !SameFile(now, found.status)) {
    for (const auto& [aside, name] : moved) PutBack(aside, name);
    return std::nullopt;
  }
  std::vector<std::string> asides;
  for (const auto& [aside, name] : moved) asides.push_back(aside);
  return asides;
}

bool RemoveStoppedCreation(const fs::path& path) {
  TakeOverToken token(path);
  if (token.Take(std::chrono::milliseconds(0)) != TakeOverToken::Result::Held) return false;
  const auto found = FindPlaceholder(path);
  if (!found || found->creation != Writer::Gone || found->notRemovable) return false;
  const auto asides = StopCreation(*found, path);
  if (!asides) return false;
  // The placeholder goes first: the names moved aside stay beside it, naming
  // it, until it is gone. Seen released, it goes while held.
  const bool removed = found->seen ? WriterJudge(FolderOf(path)).RemoveGone(path.string(), found->status, path)
                                   : RemoveIfStill(path.string(), found->status, path);
  if (!removed) return false;
  for (const std::string& aside : *asides) ::unlink(aside.c_str());
  return true;
}

// --- Take-over tokens ---------------------------------------------------------

std::string TakeOverTokenName(const fs::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + ".gravimo-takeover");
}

TakeOverToken::TakeOverToken(const fs::path& file) : name_(TakeOverTokenName(file)) {}

TakeOverToken::~TakeOverToken() {
  if (fd_ < 0) return;
  ::unlink(name_.c_str());
  ::close(fd_);
}

TakeOverToken::Result TakeOverToken::Take(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
  auto left = [&] {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
  };
  WriterJudge judge(FolderOf(name_));
  // A leftover removed is followed by another try, also after the limit,
  // but not for good.
  for (int lateTries = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    switch (MakeHeldFile(name_, 0600, left(), fd_)) {
      case Made::Held: {
        // A leftover check leaves a token alone that holds no computer name yet.
        const std::string text = ComputerName() + "\n";
        if (fchmod(fd_, DefaultFileMode()) == 0 &&
            ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
          return Result::Held;
        ::unlink(name_.c_str());
        ::close(fd_);
        fd_ = -1;
        return Result::Failed;
      }
      case Made::Lost:
        if (late()) return Result::Busy;
        continue;
      case Made::Failed:
        return Result::Failed;
      case Made::Taken:
        break;
    }
    const TokenFound found = RemoveTokenIfLeftOver(name_, judge);
    if (found == TokenFound::Stuck) return Result::Busy;
    if (late() && (found == TokenFound::Held || ++lateTries > 2)) return Result::Busy;
  }
}

namespace {

TokenFound Unlinked(const std::string& token) {
  return ::unlink(token.c_str()) == 0 || errno == ENOENT ? TokenFound::Gone : TokenFound::Stuck;
}

TokenFound Removed(const std::string& token, const struct stat& st, const RemovableNames& removable) {
  if (!removable.Removable(st)) return TokenFound::Stuck;
  if (RemoveIfStill(token, st, token)) return TokenFound::Gone;
  struct stat now {};
  return lstat(token.c_str(), &now) != 0 && errno == ENOENT ? TokenFound::Gone : TokenFound::Held;
}

}  // namespace

TokenFound RemoveTokenIfLeftOver(const std::string& token, WriterJudge& judge) {
  struct stat st {};
  if (lstat(token.c_str(), &st) != 0) return errno == ENOENT ? TokenFound::Gone : TokenFound::Held;
  if (S_ISDIR(st.st_mode)) return TokenFound::Stuck;
  // Anything else at the name, a link or a pipe, is no token: only the name
  // goes, what it leads to is never opened.
  if (!S_ISREG(st.st_mode)) return Unlinked(token);
  const int fd = MayOpen(st, false, judge.Removable()) ? OpenFoundName(token.c_str()) : -1;
  if (fd < 0) {
    if (errno == ENOENT) return TokenFound::Gone;
    // Another user's token that is not open to others yet, or a file of
    // theirs: held as long as it is young.
    return judge.IsOld(st) ? Removed(token, st, judge.Removable()) : TokenFound::Held;
  }
  TokenFound found = TokenFound::Held;
  char buffer[256];
  ssize_t n = 0;
  struct stat open {};
  // While this holds it, no take-over holds it: it is left over when this
  // computer wrote it, or when it stood still too long for any take-over.
  if (fstat(fd, &open) == 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && (n = ::pread(fd, buffer, sizeof buffer, 0)) >= 0) {
    const bool ownComputer = std::string_view(buffer, static_cast<size_t>(n)) == ComputerName() + "\n";
    if (!IsFileAt(fd, token))
      found = TokenFound::Gone;
    else if (ownComputer || judge.IsOld(open))
      found = Removed(token, open, judge.Removable());
  }
  ::close(fd);
  return found;
}

}  // namespace platform
