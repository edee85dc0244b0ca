// A replace of a file only while it is still the one that was read, under
// the file's take-over token.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <thread>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/system_info.h"

namespace platform {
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
    auto left = [&] {
      return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        deadline - std::chrono::steady_clock::now()));
    };
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      switch (MakeHeldFile(name_, 0600, left(), fd_)) {
        case Made::Held:
          // A leftover check leaves a token alone that holds no computer name yet.
          if (fchmod(fd_, DefaultFileMode()) == 0 && WriteAll(ComputerName() + "\n")) return Result::Held;
          ::unlink(name_.c_str());
          ::close(fd_);
          fd_ = -1;
          return Result::Failed;
        case Made::Lost:
          if (late()) return Result::Busy;
          continue;
        case Made::Failed:
          return Result::Failed;
        case Made::Taken:
          break;
      }
      if (RemoveIfLeftOver() == Found::Stuck) return Result::Busy;
      if (late()) return Result::Busy;
    }
  }

 private:
  bool WriteAll(const std::string& text) const {
    return ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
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
    int fd = OpenFoundName(name_.c_str());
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

// Whether the name still leads to the file that was read, with the same
// bytes. A placeholder (which nobody may read) counts as read when it is the
// same placeholder and nothing was read of it.
bool IsStillTheFileRead(const fs::path& path, const FileIdentity& read, std::string_view readBytes) {
  std::string now;
  FileIdentity nowIdentity;
  if (ReadFileBytes(path, now, nowIdentity)) return nowIdentity == read && now == readBytes;
  const auto placeholder = FindPlaceholder(path);
  return placeholder && placeholder->identity == read && readBytes.empty();
}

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
  if (!IsStillTheFileRead(path, read, readBytes)) return ReplaceResult::Changed;
  return WriteFileAtomically(path, bytes) ? ReplaceResult::Replaced : ReplaceResult::Failed;
}

}  // namespace platform
