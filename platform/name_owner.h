#pragma once
// Who owns a name in a shared folder. Every writer of file_io.h asks here,
// and nothing else decides it: a save's temporary file, a new file's
// placeholder, a replace's take-over token, the lock files built on them.
//
// A writer makes its names with O_EXCL (no name is taken over from anybody)
// and holds each file it made by an flock from the moment the file is its
// own until it is done: whoever can take that flock knows the writer is
// gone, and while it holds the flock itself, that writer cannot come back
// to the name. Only what provably belongs to a gone writer of this computer
// is removed (flocks of other computers need not be seen on a network
// folder), and never what this user may not remove (another user's file in
// a sticky folder), which is not even opened.
//
// Names:
//   "." + target + ".gravimo-tmp." + computer + "." + 12 random letters
//       a save's or a creation's temporary file (earlier versions: a number
//       0 to 15 in place of the random part, a new file's without the
//       target: ".gravimo-tmp." + computer + "." + number);
//   the target's own name, while a creation on a file system without hard
//       links and rename-without-replace holds it by a placeholder: an empty
//       file that nobody may read (mode 0200; earlier versions made it 0);
//   "." + file + ".gravimo-takeover"
//       the take-over token of a replace (TakeOverTokenName): held while the
//       replace runs, holding the computer's name once held.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_io.h"

struct stat;

namespace platform {

// Opens a name found in the shared folder for reading (or, with `forWriting`,
// writing): a link at it is not followed and a pipe is not waited on. -1
// when it cannot be opened.
int OpenFoundName(const char* path, bool forWriting = false);
// The same for a name in an open folder.
int OpenFoundNameAt(int folder, const char* name, bool forWriting = false);

// The mode a writer's new file gets once it is held (0666 less the umask).
mode_t DefaultFileMode();

// The folder a path lies in ("." for a bare name).
fs::path FolderOf(const fs::path& path);

// A new temporary name beside the target, made of this computer's mark and a
// random part nobody can guess.
std::string TemporaryName(const fs::path& target);

// What a writer's name tells: the file it was to become (empty for an earlier
// version's new file) and the computer that made it.
struct WriterName {
  std::string target;
  std::string computer;
};
// Parsed from its end: the random part has its fixed length (or an earlier
// version's number), the computer is matched whole ("pc1" is not "pc1.lab"
// nor "pc10"). None for any other name.
std::optional<WriterName> ParseWriterName(std::string_view name);
// Whether this computer made it: only then can its flock be trusted.
bool IsThisComputers(const WriterName& name);
// Both at once, for the many names of a listing (nothing allocated).
bool IsThisComputersWriterName(std::string_view name);

// Whether the open file is the one the name leads to now (a link at the name
// is not the file it leads to).
bool IsFileAt(int fd, const std::string& path);

// Makes a new file at the name (O_EXCL with `mode`: nothing found there is
// taken over) and holds it, trying the flock again for up to `wait` (another
// program's cleanup may be testing it for a moment). Held: `fd` is the held
// file, still at the name. Lost: a cleanup took the name before it was held,
// it may be tried again. Taken: the name is someone else's. Failed: no file
// can be made there, or it could not be held in time.
enum class Made { Held, Lost, Taken, Failed };
Made MakeHeldFile(const std::string& path, mode_t mode, std::chrono::milliseconds wait, int& fd);

// Whether this user may remove the name from the folder: not another user's
// file in a sticky folder (told by the status alone, nothing is opened).
class RemovableNames {
 public:
  explicit RemovableNames(const fs::path& folder);
  bool Removable(const struct stat& st) const;
  // Whether some names of the folder are not this user's to remove.
  bool Restricted() const { return restricted_; }

 private:
  bool restricted_ = false;
};

// Removes the file at the name when nobody holds it and it is still the file
// found (`st`, its lstat): the writer that made it is gone. A link, a pipe or
// a socket (which no writer makes) loses its name, never opened. False when
// it stays (held, a folder, or it cannot be opened to tell). `first`, where
// given, is asked while the file is held and before it goes: false keeps it.
bool RemoveIfWriterGone(const std::string& path, const struct stat& st, const std::function<bool()>& first = nullptr);

// --- Placeholders ------------------------------------------------------------

// Whether the status is a placeholder's: an empty file that nobody may read.
bool IsPlaceholder(const struct stat& st);
// Removes the placeholder a leftover (`leftover`, its lstat) names, `st`
// its lstat, when the leftover's creation made it and is gone. True when it
// went, or when a creation still at work holds it (another than the
// leftover's); false when it stays and whose it is cannot be told (this
// user may not open or remove it, or it was made well after the leftover):
// the leftover then stays beside it, the sign of a creation that stopped.
bool RemovePlaceholderOfLeftover(const std::string& path, const struct stat& st, const struct stat& leftover,
                                 const RemovableNames& removable);

// Takes the name of a new file with a placeholder and holds it; the held
// file's descriptor, or -1 when the name is taken (errno EEXIST) or cannot be
// had. While it is held no cleanup takes it; the file that replaces it (a
// rename) ends it, else GiveBack.
int TakeNameWithPlaceholder(const std::string& path);
// Gives the name back: removes the placeholder while it is still the held one.
void GiveBack(int placeholder, const std::string& path);

// A placeholder found at a name, and what the writer's files beside it tell
// of the creation that made it.
struct FoundPlaceholder {
  FileIdentity identity;
  // Its creation still holds it, or holds a temporary file naming it: the
  // file takes the name in a moment.
  bool running = false;
  // A temporary file beside it names it, and nobody is seen to hold either:
  // the creation stopped between its placeholder and its file (a killed
  // start). The computer that made it; none when no temporary file names it.
  std::optional<std::string> stoppedOn;
};
// None when the name is no placeholder.
std::optional<FoundPlaceholder> FindPlaceholder(const fs::path& path);

// --- Take-over tokens ---------------------------------------------------------

// What sat at a take-over token's name: it is gone now, it is held by a
// take-over that may still end, or it stays for good (a folder, or what this
// user may not remove in a sticky folder).
enum class TokenFound { Gone, Held, Stuck };
// A token nobody holds that this computer wrote, or one older than a minute
// that nobody holds (a take-over lasts moments), is a crash's leftover and
// goes; so does anything at the name that is no file (only the name).
TokenFound RemoveTokenIfLeftOver(const std::string& token);

}  // namespace platform
