// A creation's placeholder at the name of a new file (where the file system
// has neither rename-without-replace nor hard links): taking it, giving it
// back, finding one and what its creation left beside it, and ending a
// creation that is gone.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/name_owner.h"
#include "platform/name_owner_parts.h"

namespace platform {

using name_owner_parts::IdentityOf;
using name_owner_parts::MoveAside;
using name_owner_parts::PutBack;
using name_owner_parts::SameFile;
using name_owner_parts::ThisComputer;

namespace {

// A placeholder of an earlier version (mode 0, where this one makes 0200),
// whose creation's names may be numbered or name no file.
bool IsEarlierPlaceholder(const struct stat& st) {
  return (st.st_mode & 07777) == 0;
}

}  // namespace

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
  // A take-over that found the creation stopped may be replacing it right
  // now: the token tells when it is done, and the placeholder goes only
  // while it is still this one.
  if (IsFileAt(placeholder, path)) {
    TakeOverToken token(path);
    if (token.Take(kTakeOverLimit) == TakeOverToken::Result::Held) RemoveOwn(placeholder, path, path, &token.Fence());
  }
  ::close(placeholder);
}

std::optional<FoundPlaceholder> FindPlaceholder(const fs::path& path) {
  FoundPlaceholder found;
  if (lstat(path.c_str(), &found.status) != 0 || !IsPlaceholder(found.status)) return std::nullopt;
  found.identity = IdentityOf(found.status);
  const std::string name = path.filename().string();
  const fs::path folder = FolderOf(path);
  const bool earlier = IsEarlierPlaceholder(found.status);
  // Listed after the placeholder was found: its creation made its
  // temporary file before it and keeps it until the placeholder is gone.
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;  // nothing can be told
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsWriterName(entry->d_name)) continue;
    const auto writer = ParseWriterName(entry->d_name);
    // Only names its creation may have made: a placeholder of this version
    // is made beside a random name that names it, never beside an earlier
    // version's numbered one (another computer's left over, say, which
    // goes by its own age and keeps no stopped creation of this computer).
    if (!earlier && (writer->earlier || writer->target != name)) continue;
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

std::optional<std::vector<Aside>> StopCreation(const FoundPlaceholder& found, const fs::path& path,
                                               const WriterFence& token) {
  // Each name moved aside and where it stood.
  std::vector<std::pair<Aside, std::string>> moved;
  for (const NameFound& named : found.namedBy) {
    if (const auto aside = MoveAside(named.path, named.status, path, &token)) {
      moved.emplace_back(Aside{*aside, named.status}, named.path);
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
    for (const auto& [aside, name] : moved) PutBack(aside.path, name);
    return std::nullopt;
  }
  std::vector<Aside> asides;
  for (const auto& [aside, name] : moved) asides.push_back(aside);
  return asides;
}

void RemoveAsides(const std::vector<Aside>& asides, const fs::path& path) {
  for (const Aside& aside : asides) RemoveIfStillThere(aside.path, aside.status, path);
}

bool RemoveStoppedCreation(const fs::path& path) {
  TakeOverToken token(path);
  if (token.Take(std::chrono::milliseconds(0)) != TakeOverToken::Result::Held) return false;
  std::optional<FoundPlaceholder> found;
  {
    // The listing may take long: the token is renewed meanwhile.
    KeptRenewed renewed(token.Fence());
    found = FindPlaceholder(path);
  }
  if (!found || found->creation != Writer::Gone || found->notRemovable) return false;
  // The token is asked as the last call before each step, as every writer
  // asks its holds.
  const auto asides = StopCreation(*found, path, token.Fence());
  if (!asides) return false;
  // The placeholder goes first: the names moved aside stay beside it, naming
  // it, until it is gone. Seen released, it goes while held.
  const WriterFence* fence = &token.Fence();
  const bool removed = found->seen ? WriterJudge(FolderOf(path)).RemoveGone(path.string(), found->status, path, fence)
                                   : RemoveIfStill(path.string(), found->status, path, fence);
  if (!removed) return false;
  RemoveAsides(*asides, path);
  return true;
}

bool NameInUse(const fs::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && IsPlaceholder(st)) RemoveStoppedCreation(path);
  return NameTaken(path);
}

}  // namespace platform
