// A replace of a file only while it is still the one that was read, under
// the file's take-over token.
#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/temporary_file.h"

namespace platform {
namespace {

enum class Found { Unchanged, Changed, GivenUp };

// Whether the name still leads to the file that was read, with the same
// bytes. A placeholder (which nobody may read) counts as read when it is the
// same placeholder, nothing was read of it and its creation is gone: that
// creation is then stopped for good, its names beside the placeholder moved
// aside (`asides`, removed once the placeholder is replaced), so that it
// can never give its file the name over the file that replaces it. GivenUp
// when the token no longer holds by then. The token is renewed while the
// file is read or the folder listed (a large file, a slow share).
Found IsStillTheFileRead(const fs::path& path, const FileIdentity& read, std::string_view readBytes, WriterFence& token,
                         std::vector<Aside>& asides) {
  std::optional<FoundPlaceholder> placeholder;
  bool same = false;
  {
    KeptRenewed renewed(token);
    // Asked first: one who may read anything (root) reads a placeholder too.
    placeholder = FindPlaceholder(path);
    if (!placeholder) {
      std::string now;
      FileIdentity nowIdentity;
      same = ReadFileBytes(path, now, nowIdentity) && nowIdentity == read && now == readBytes;
    }
  }
  if (!placeholder) return same ? Found::Unchanged : Found::Changed;
  if (placeholder->identity != read || !readBytes.empty() || placeholder->creation != Writer::Gone ||
      placeholder->notRemovable)
    return Found::Changed;
  // Each name is moved aside only while the token holds.
  auto stopped = StopCreation(*placeholder, path, token);
  if (!stopped) return token.Holds() ? Found::Changed : Found::GivenUp;
  asides = std::move(*stopped);
  return Found::Unchanged;
}

}  // namespace

ReplaceResult ReplaceFileIfUnchanged(const fs::path& path, const FileIdentity& read, std::string_view readBytes,
                                     std::string_view bytes) {
  WriteBegins();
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
  // either still the one that was read or another one for good. The save
  // asks the token before its rename: a replace that stalled after its check
  // long enough for another to find its token left over commits nothing.
  std::vector<Aside> asides;
  switch (IsStillTheFileRead(path, read, readBytes, token.Fence(), asides)) {
    case Found::Unchanged:
      break;
    case Found::Changed:
      return ReplaceResult::Changed;
    case Found::GivenUp:
      GaveUp();
      return ReplaceResult::Failed;
  }
  // Where the write fails, the names moved aside stay beside the
  // placeholder, naming it, for the next sweep.
  if (!WriteFileWithin(path, bytes, &token.Fence())) return ReplaceResult::Failed;
  RemoveAsides(asides, path);
  return ReplaceResult::Replaced;
}

}  // namespace platform
