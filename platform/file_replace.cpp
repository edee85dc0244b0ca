// A replace of a file only while it is still the one that was read, under
// the file's take-over token.
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/name_owner.h"

namespace platform {
namespace {

// Whether the name still leads to the file that was read, with the same
// bytes. A placeholder (which nobody may read) counts as read when it is the
// same placeholder, nothing was read of it and its creation is gone: that
// creation is then stopped for good, its names beside the placeholder moved
// aside (`asides`, removed once the placeholder is replaced), so that it
// can never give its file the name over the file that replaces it.
bool IsStillTheFileRead(const fs::path& path, const FileIdentity& read, std::string_view readBytes,
                        std::vector<std::string>& asides) {
  // Asked first: one who may read anything (root) reads a placeholder too.
  const auto placeholder = FindPlaceholder(path);
  if (!placeholder) {
    std::string now;
    FileIdentity nowIdentity;
    return ReadFileBytes(path, now, nowIdentity) && nowIdentity == read && now == readBytes;
  }
  if (placeholder->identity != read || !readBytes.empty() || placeholder->creation != Writer::Gone ||
      placeholder->notRemovable)
    return false;
  auto stopped = StopCreation(*placeholder, path);
  if (!stopped) return false;
  asides = std::move(*stopped);
  return true;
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
  std::vector<std::string> asides;
  if (!IsStillTheFileRead(path, read, readBytes, asides)) return ReplaceResult::Changed;
  // Where the write fails, the names moved aside stay beside the
  // placeholder, naming it, for the next sweep.
  if (!WriteFileAtomically(path, bytes)) return ReplaceResult::Failed;
  for (const std::string& aside : asides) ::unlink(aside.c_str());
  return ReplaceResult::Replaced;
}

}  // namespace platform
