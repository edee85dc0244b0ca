#pragma once
// Who owns a name in a shared folder. Every writer of file_io.h asks here,
// and nothing else decides it: a save's temporary file, a new file's
// placeholder, a replace's take-over token, the lock files built on them.
//
// A writer makes its names with O_EXCL (no name is taken over from anybody)
// and holds each file it made by an flock from the moment the file is its
// own until it is done: whoever can take that flock knows the writer is
// gone, and while it holds the flock itself, that writer cannot come back
// to the name. A hold proves something only where this computer sees it:
// for its own writers (flocks of other computers need not be seen on a
// network folder) whose files this user may open. Any other writer's name
// counts as left over once it has stood still longer than any writer works
// on it (kWriterGoneAfter), on the file system's own clock
// (FileSystemNow, file_stamp.h), never on this computer's. Nothing this user may not
// remove (another user's file in a sticky folder) is even opened, and what
// is removed is moved aside to a name of this program's own first and
// removed only when it is still the file that was judged.
//
// A writer that works long (a large file on a slow share, a slow flush)
// renews its holds while it works: it gives each of its files a new
// modification time, whose change time others judge its age by, well
// before they could judge it gone. A writer that stalled (a suspended
// computer, a hung network call) may have been judged gone meanwhile, and
// its names taken by others: it commits nothing on what it found before.
// Right before every step on a shared name it asks its fence (WriterFence)
// whether each of its holds is still its own file at its name and, timed
// after that look, younger than CommitWithin since its last renewal on a
// clock that counts a suspended computer; else it gives up, removes only
// what is provably its own and tells the step failed.
//
// Names:
//   "." + target + ".gravimo-tmp." + computer + "." + 12 random letters
//       a save's or a creation's temporary file, and the mark of a move
//       (RenameNoReplace) where a placeholder takes the name (earlier
//       versions: a number 0 to 15 in place of the random part, a new
//       file's without the target: ".gravimo-tmp." + computer + "." +
//       number);
//   the target's own name, while a creation or a move on a file system
//       without hard links and rename-without-replace holds it by a
//       placeholder: an empty file that nobody may read (mode 0200; earlier
//       versions made it 0), made only beside a temporary file of the same
//       writer that names it, which stays until the placeholder is gone;
//   "." + file + ".gravimo-takeover"
//       the take-over token of a replace (TakeOverTokenName): held while the
//       replace, or the removal of a placeholder, runs; holding the
//       computer's name once held.
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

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
  // Numbered, as earlier versions named their files.
  bool earlier = false;
};
// Parsed from its end: the random part has its fixed length (or an earlier
// version's number), the computer is matched whole ("pc1" is not "pc1.lab"
// nor "pc10"). None for any other name.
std::optional<WriterName> ParseWriterName(std::string_view name);
// Whether this computer made it: only then can its flock be trusted.
bool IsThisComputers(const WriterName& name);
// Whether the name is a writer's (any computer's), without allocating, for
// the many names of a listing.
bool IsWriterName(std::string_view name);
// Whether it is a writer's name that this computer made, the same way.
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
  // The folder's owner (who, besides a file's owner, may remove it).
  uid_t FolderOwner() const { return folderOwner_; }
  // This process's user, asked once: a sweep judges thousands of names by
  // it and asks nothing for each beyond its status.
  uid_t User() const { return user_; }
  // Whether the group is the user's (its own or one of its others), asked
  // once as well.
  bool InGroup(gid_t group) const;

 private:
  uid_t user_ = 0;
  gid_t group_ = 0;
  std::vector<gid_t> groups_;
  bool restricted_ = false;
  uid_t folderOwner_ = 0;
};

// A name this user may not remove, and who may: its owner, the folder's
// owner (and an administrator).
struct NotRemovable {
  std::string path;
  uid_t owner = 0;
  uid_t folderOwner = 0;
};
// None when this user may remove what stands at the name (or nothing does).
std::optional<NotRemovable> WhyNotRemovable(const fs::path& path);

// --- Writers that are gone ----------------------------------------------------

class WriterFence;

// How long a writer's name may stand unchanged before it counts as left by a
// writer that is gone, where no hold can tell (another computer's writer,
// or a file this user may not open): longer than any save, creation or
// take-over takes. Measured on the file system's clock.
inline constexpr std::chrono::seconds kWriterGoneAfter{60};
// The age in use: kWriterGoneAfter, unless a test set another.
std::chrono::milliseconds WriterGoneAfter();
// For tests: writers judge others' names and renew and ask their own holds
// by `after` instead of kWriterGoneAfter from now on (every time derived
// from it shrinks alike), so that a slow writer's minutes take seconds;
// zero gives kWriterGoneAfter back. Set it only while no writer works.
void SetWriterGoneAfter(std::chrono::milliseconds after);

// What can be told of the writer of a name: it still works on it (its hold
// is seen), it is gone (its hold is seen released, or the name stood still
// longer than kWriterGoneAfter), or nothing can be told yet.
enum class Writer { Running, Gone, Unknown };

// Judges the writers of the names of one folder. The file system's clock is
// asked once, when an age is first needed, and only then: asking it makes a
// file in the folder.
class WriterJudge {
 public:
  explicit WriterJudge(const fs::path& folder);
  // `st` is the name's lstat; `thisComputers` whether its name says this
  // computer made it (only then is a hold that is not seen a writer gone).
  // `seen`, where given, tells whether it was found gone by its hold (the
  // file opened) rather than by its age. A name that is no file (a link, a
  // pipe) has no writer: Gone; a folder is never a writer's, nor is a name
  // that no longer leads to the file judged: Unknown.
  Writer Judge(const std::string& path, const struct stat& st, bool thisComputers, bool* seen = nullptr);
  // Whether the name has stood still longer than WriterGoneAfter().
  bool IsOld(const struct stat& st);
  // The same for a change time taken from a status earlier (StampOf).
  bool IsOldChange(long long changedNs);

  // What a sweep's look at a listed name's status alone tells, without the
  // file system's clock (several threads look at once): Pass, its writer
  // cannot be found gone or it is not this user's to remove (a folder,
  // another user's file in a sticky folder); Judge, Judge may find it gone
  // without an age (no file, or this computer's file this user may open, to
  // see its hold); NeedsAge, only its age can tell (another computer's
  // name, or a file this user may not open, never opened).
  enum class Look { Pass, Judge, NeedsAge };
  Look LookAt(const struct stat& st, bool thisComputers) const;

  // Removes a name Judge found gone by its hold (`st`, its lstat) while
  // holding it: the file is opened and held (an exclusive flock, not
  // waited for), found still at the name, moved aside to a new temporary
  // name of `asideTarget` and removed there. A writer that took its hold
  // first keeps its file (false); one that tries meanwhile finds its name
  // lost (MakeHeldFile) and takes another. False when it stays. A removal
  // under a take-over token asks its fence (`askedLast`) as the last call
  // before the name is moved.
  bool RemoveGone(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                  const WriterFence* askedLast = nullptr);

  const RemovableNames& Removable() const { return removable_; }

 private:
  void AskClock();

  fs::path folder_;
  RemovableNames removable_;
  bool asked_ = false;
  std::optional<long long> nowNs_;
};

// Removes the name when it still leads to the file judged (`st`, its
// lstat): it is moved aside to a new temporary name of `asideTarget` (a
// name of this program's own, which a sweep recognises should this program
// end before it is removed), checked there and removed; what turns out to
// be another file is put back. False when it stays.
bool RemoveIfStill(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                   const WriterFence* askedLast = nullptr);
// The same, only where the name is seen to lead to that file first: what
// another program placed at the name since is not even moved.
bool RemoveIfStillThere(const std::string& path, const struct stat& st, const fs::path& asideTarget,
                        const WriterFence* askedLast = nullptr);
// Removes a name of this writer's own (the file open at `fd`, which it
// made) only while it still leads to that file: another writer that took
// the name since keeps it. False when it stays.
bool RemoveOwn(int fd, const std::string& path, const fs::path& asideTarget, const WriterFence* askedLast = nullptr);

// --- What still holds at a commit ---------------------------------------------

// How long after its last renewal a writer still acts on a hold: half the
// age after which others may judge its names left over. Counted from a
// moment before the renewal's change of its file, which others see on the
// file system's clock.
std::chrono::milliseconds CommitWithin();
// How often a writer at work renews its holds: often enough that a renewal
// that itself takes a few seconds still comes well within CommitWithin,
// seldom enough that a share sees few of them.
std::chrono::milliseconds RenewEvery();

// The holds of one writer (its temporary file, its placeholder, its
// take-over token: each a file it made and holds, open at its name), and
// when it last renewed each, on this computer's clock that counts the time
// it was suspended (CLOCK_BOOTTIME). While it works (writing, flushing,
// waiting for a name, looking at a folder) the writer renews them: between
// the pieces of a long write (RenewIfDue), and from another thread while a
// call that cannot be cut runs (KeptRenewed). Every writer asks Holds() as
// the last call before each step on a shared name: the rename onto it, the
// removal of the name or of what stands at it, a write into a held token.
// Nothing else (writing, flushing, a look at another file) lies between the
// answer and the step. A fence within another (a replace's save within its
// take-over token) holds, renews and asks the other's holds as well.
class WriterFence {
 public:
  explicit WriterFence(WriterFence* within = nullptr) : within_(within) {}
  // Adds the file open at `fd`, just made and held at the name; the
  // descriptor stays open while the fence is asked or renewed.
  void Hold(int fd, const std::string& path);
  // Whether every hold (those of the fence it lies within too) is still the
  // writer's file at its name and, asked after those looks, younger than
  // CommitWithin since its last renewal: a look that hung counts as old.
  // True for a fence of no holds.
  bool Holds() const;
  // Renews every hold that still holds as Holds() asks: its file gets a new
  // modification time, and the hold counts from the moment asked before.
  // False when one no longer holds: the writer gives up.
  bool Renew();
  // The same once RenewEvery has passed since the oldest renewal; true
  // before, without a look at any file.
  bool RenewIfDue();
  // Whether the fence (or the one it lies within) holds anything.
  bool HoldsAny() const;

 private:
  struct Held {
    std::string path;
    FileIdentity identity;
    int fd = -1;
    long long sinceNs = 0;
  };
  bool AllAtTheirNames() const;
  bool YoungAt(long long nowNs) const;
  long long OldestSince() const;
  void Touch(long long nowNs);

  WriterFence* within_;
  std::vector<Held> holds_;
};

// A write of file_io.h begins on this thread: nothing of it was given up.
void WriteBegins();
// Notes that this thread's write gave up because its fence no longer held
// (WriteGaveUp tells it until the next write begins); false, for the writer
// to return.
bool GaveUp();

// While one lives, another thread renews the fence's holds every
// RenewEvery: around a call that may take long and cannot be cut into
// pieces (a flush, a wait for a name, the look at a folder or a file
// before a replace). The fence is used by nothing else meanwhile; its
// renewals end with it, before the writer asks its fence again.
class KeptRenewed {
 public:
  explicit KeptRenewed(WriterFence& fence);
  ~KeptRenewed();
  KeptRenewed(const KeptRenewed&) = delete;
  KeptRenewed& operator=(const KeptRenewed&) = delete;

 private:
  struct Renewer;
  std::unique_ptr<Renewer> renewer_;
};

// --- Placeholders ------------------------------------------------------------

// Whether the status is a placeholder's: an empty file that nobody may read.
bool IsPlaceholder(const struct stat& st);

// Takes the name of a new file with a placeholder and holds it; the held
// file's descriptor, or -1 when the name is taken (errno EEXIST) or cannot be
// had. The caller holds a temporary file naming it while the placeholder
// stands (it goes only after the placeholder). While it is held no cleanup
// of this computer takes it; the file that replaces it (a rename) ends it,
// else GiveBack.
int TakeNameWithPlaceholder(const std::string& path);
// Gives the name back: removes the placeholder while it is still the held
// one, under the name's take-over token (no take-over lands meanwhile).
void GiveBack(int placeholder, const std::string& path);

// A writer's name found beside a placeholder that names it, with its lstat
// and the computer it names.
struct NameFound {
  std::string path;
  struct stat status {};
  std::string computer;
};

// A placeholder found at a name, and what the writers' names beside it tell
// of the creation that made it.
struct FoundPlaceholder {
  FileIdentity identity;
  struct stat status {};
  // Running: its creation holds it or a name beside it. Gone: nobody does,
  // as this computer sees (`seen`: it and every name beside it are this
  // computer's writers' and opened), or it and every name beside it stood
  // still longer than kWriterGoneAfter. Unknown: neither yet.
  Writer creation = Writer::Unknown;
  bool seen = false;
  // The placeholder itself is seen held: its creation is at work, and a
  // gone writer's name beside it is not that creation's.
  bool held = false;
  // The computer a temporary file beside it names; empty when none names it.
  std::string computer;
  // The writers' names beside it that name it (or name no file, as earlier
  // versions' did).
  std::vector<NameFound> namedBy;
  // A name of these (or the placeholder) that this user may not remove: the
  // creation cannot be ended by this user.
  std::optional<NotRemovable> notRemovable;
};
// None when the name is no placeholder. The names beside it are listed
// after it was found and it is checked again after: the creation that made
// it is among them.
std::optional<FoundPlaceholder> FindPlaceholder(const fs::path& path);

// A name of a stopped creation moved aside: the name it has now, and the
// status of the file, which it goes with.
struct Aside {
  std::string path;
  struct stat status {};
};
// Ends a creation that is gone (FindPlaceholder): its names beside the
// placeholder are moved aside to names of this program's own that still name
// it, so that it can never give its file the name. The names they now have,
// to be removed once the placeholder is gone (RemoveAsides); none when one
// could not be moved (those moved stay aside, still naming it), or when the
// placeholder is no longer at the name once they were moved (the creation
// may have given its file the name: those moved are put back). Each move
// asks the take-over token's fence (`token`) as its last call before it.
std::optional<std::vector<Aside>> StopCreation(const FoundPlaceholder& found, const fs::path& path,
                                               const WriterFence& token);
// Removes the names moved aside, each while it still leads to its file.
void RemoveAsides(const std::vector<Aside>& asides, const fs::path& path);

// Removes a creation's placeholder and the names beside it when the
// creation is gone (FindPlaceholder), under the name's take-over token (no
// take-over lands meanwhile; one that holds it leaves it to that one). True
// when they went.
bool RemoveStoppedCreation(const fs::path& path);

// --- Take-over tokens ---------------------------------------------------------

// Holds the take-over token of a file (TakeOverTokenName), created
// exclusively, held (flock) while it lives and removed after, while it is
// still this one. It is made open to its owner alone and held at once,
// without waiting: only then may others open it, to see that it is held.
// What a crash left at its name goes as RemoveTokenIfLeftOver says. Nothing
// waits for good: a token held by another program (or something at its
// name that can never go) is waited for up to a limit, never on a blocking
// lock.
class TakeOverToken {
 public:
  explicit TakeOverToken(const fs::path& file);
  ~TakeOverToken();
  TakeOverToken(const TakeOverToken&) = delete;
  TakeOverToken& operator=(const TakeOverToken&) = delete;

  enum class Result { Held, Busy, Failed };
  // Held; Busy when the token could not be had within the limit (at once
  // when the name can never be had); Failed when no token can be made there.
  Result Take(std::chrono::milliseconds limit);

  // The token held, for the steps taken under it.
  WriterFence& Fence() { return fence_; }

 private:
  void Release();

  std::string name_;
  int fd_ = -1;
  WriterFence fence_;
};

// What sat at a take-over token's name: it is gone now, it is held by a
// take-over that may still end, or it stays for good (a folder, or what this
// user may not remove in a sticky folder).
enum class TokenFound { Gone, Held, Stuck };
// A token nobody holds that this computer wrote, or one nobody is seen to
// hold that stood still longer than kWriterGoneAfter (a take-over lasts
// moments), is a crash's leftover and goes; so does anything at the name
// that is no file (only the name).
// `judge` is the token's folder's (whose clock a caller that asks again and
// again asks once).
TokenFound RemoveTokenIfLeftOver(const std::string& token, WriterJudge& judge);

}  // namespace platform
