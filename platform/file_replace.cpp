// A replace of a file only while it is still the one that was read, under
// the file's take-over token.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/system_info.h"

namespace platform {
namespace {

// Holds the take-over token of a file (TakeOverTokenName), created
// exclusively, held (flock) while the caller works and removed after. It is
// made open to its owner alone and held at once, without waiting: only then
// may others open it, to see that it is held. What a crash left at its name
// goes as name_owner.h says. Nothing makes the take-over wait for good: a
// token held by another program (or something at its name that can never
// go) is waited for up to a limit, never on a blocking lock.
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
      if (RemoveTokenIfLeftOver(name_) == TokenFound::Stuck) return Result::Busy;
      if (late()) return Result::Busy;
    }
  }

 private:
  bool WriteAll(const std::string& text) const {
    return ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  }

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
