// The take-over token of a file: held while a replace, or the removal of a
// placeholder, runs; what a crash left at its name goes as a leftover.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/name_owner.h"
#include "platform/name_owner_parts.h"
#include "platform/system_info.h"

namespace platform {

using name_owner_parts::MayOpen;

std::string TakeOverTokenName(const fs::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + ".gravimo-takeover");
}

TakeOverToken::TakeOverToken(const fs::path& file) : name_(TakeOverTokenName(file)) {}

TakeOverToken::~TakeOverToken() {
  Release();
}

void TakeOverToken::Release() {
  if (fd_ < 0) return;
  // Only while it is still this one: a take-over that found it left over
  // (this program stalled longer than kWriterGoneAfter) may hold its own
  // token at the name now.
  RemoveOwn(fd_, name_, name_);
  ::close(fd_);
  fd_ = -1;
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
        fence_.Hold(fd_, name_);
        // A leftover check leaves a token alone that holds no computer name yet.
        const std::string text = ComputerName() + "\n";
        bool written = false;
        if (fchmod(fd_, DefaultFileMode()) == 0) {
          // The question is the last call before the write into the token.
          if (!fence_.Holds())
            GaveUp();
          else
            written = ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
        }
        if (written) return Result::Held;
        Release();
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
  const bool mayOpen = MayOpen(st, false, judge.Removable());
  const int fd = mayOpen ? OpenFoundName(token.c_str()) : -1;
  if (fd < 0) {
    // Gone meanwhile, where it was tried (errno tells nothing where not).
    if (mayOpen && errno == ENOENT) return TokenFound::Gone;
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
