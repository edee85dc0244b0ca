#pragma once
// Files of the data folder. Every data file is written through
// WriteFileAtomically: a temporary file in the same folder, flushed to disk and
// renamed over the target, and the folder flushed after, so a crash or a power
// loss leaves either the old or the new file. A new file (CreateFileExclusively)
// is written the same way and gets its name in one step. Who owns which name
// in a folder (a write's temporary file, a creation's placeholder, a
// replace's take-over token) is decided in one place, name_owner.h; the
// first write of a process into a folder removes there what writers that
// are gone left (earlier versions' names too): gone as this computer sees
// their holds, or by their age on the file system's clock.
// The data folder may be shared with other users: a writer writes only into
// a temporary file it has just made (O_EXCL) at a name nobody can guess, so
// what others place in the folder can neither lead a write elsewhere nor
// stop it. Readers read no file through a link at its own name (a link
// placed there may lead to another user's file) and never wait on a pipe;
// what a writer finds at its names (a link, a pipe, a leftover) loses its
// name or is left alone, never followed or waited on.
// Text files hold Windows-1252 bytes with CR LF line ends on disk; in memory a
// line ends with "\n" alone. Readers accept CR LF and LF.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_stamp.h"

namespace platform {

namespace fs = std::filesystem;

// A bound on what a reader takes of a file: a file larger than `largest`
// bytes (by its size, or grown so while it is read) is never read whole, nor
// held in memory; its first `head` bytes are read instead, which is all its
// reader may tell of it. No size of a file another user left at a data
// file's name can then stop a program nor fill its memory.
struct ReadBound {
  std::size_t largest;
  std::size_t head;
};
// No bound: the file is read whole, whatever its size.
inline constexpr ReadBound kWholeFile{std::size_t{1} << 60, 0};

// What the programs read of a file in the shared data folder: a real one
// holds a few KB (some MB with the largest fields a user can type, a few MB
// an index of a hundred thousand names or a register of thousands of
// clients), so a larger file is none of theirs (a copy gone wrong, a sparse
// file of gigabytes another user left). It is never read whole, only its
// beginning where a reader asks for it (the lab-number and report files,
// whose first lines may still tell what they were); no such file can stop a
// start or fill a program's memory. The plain readers below read within it.
inline constexpr ReadBound kSharedDataFile{std::size_t{32} << 20, std::size_t{64} << 10};

// What the programs read of a material definition (".material", gradix's
// clipboard): a real one holds some KB, with the longest texts a user types
// some MB. Every lab number made with it holds it whole beside its own
// values and results, and is read within kSharedDataFile: a material is
// bounded at less than half of that, so a lab-number file made from the
// largest material a reader takes stays readable. Its writers refuse a
// larger one (the bound is a round figure, so the user can be told it).
inline constexpr ReadBound kMaterialFile{16'000'000, 0};

// How a read within a bound ended.
enum class ReadOutcome {
  Read,      // the whole file
  TooLarge,  // larger than the bound: its beginning alone was read
  Failed,    // not read (ReadFileBytes's false)
};

// Whole file as bytes; false when it cannot be read or is no file (a folder,
// a pipe: the read never waits for a pipe's other end), when the name is a
// link (platform::IsLink tells it): no reader follows one, or when it is
// larger than kSharedDataFile (IsTooLargeToRead tells it): nothing of it is
// read then. A caller that tells a file it could not read tells each of
// these as what cannot be read.
bool ReadFileBytes(const fs::path& path, std::string& bytes);

// Whether a regular file stands at the name (a link is not followed) that
// is larger than kSharedDataFile: the plain readers take nothing of it. With
// a bound: larger than its `largest`.
bool IsTooLargeToRead(const fs::path& path);
bool IsTooLargeToRead(const fs::path& path, const ReadBound& bound);

// ReadFileBytes within the bound: `bytes` holds the whole file (Read) or
// its beginning (TooLarge); on Failed anything.
ReadOutcome ReadFileBytes(const fs::path& path, std::string& bytes, const ReadBound& bound);

// Which file a name led to (not what it holds): a file replaced under the
// same name is another file.
struct FileIdentity {
  unsigned long long device = 0, inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
// ReadFileBytes into a buffer whose memory serves the next file too, for
// readers of many files in a row; on failure the buffer holds anything. The
// path is taken as it is (no path object is made for it).
bool ReadFileInto(const std::string& path, std::string& buffer);
// The same with the stamp of the file read, taken from the open file before
// its bytes (file_stamp.h): a change while it is read gives the file another
// stamp than the one returned.
bool ReadFileInto(const std::string& path, std::string& buffer, FileStamp& stamp);

// ReadFileBytes with the identity of the file read.
bool ReadFileBytes(const fs::path& path, std::string& bytes, FileIdentity& identity);

// Whole text file with every CR LF turned into "\n"; other bytes unchanged.
// Within kSharedDataFile, as ReadFileBytes.
bool ReadTextFile(const fs::path& path, std::string& text);

// ReadTextFile of a file of the installation ("datenpfad.txt", the reference
// data of "#systemdaten"), which is the administrator's and no shared data
// folder: a link at its name is the administrator's and is followed, and the
// file is read whole, whatever its size.
bool ReadInstalledTextFile(const fs::path& path, std::string& text);

// The lines of a text (without their line ends). A final line end does not
// start another line; CR LF and LF both end a line.
std::vector<std::string> SplitLines(std::string_view text);

// ReadTextFile split into lines.
bool ReadTextLines(const fs::path& path, std::vector<std::string>& lines);

// Calls `line` with each line of the text as SplitLines gives it, without
// copying. With `fileBytes` the text is a file's bytes and each line is the
// one SplitLines(FromCrLf(bytes)) gives (a line end may take two CRs).
template <typename Line>
void ForEachLine(std::string_view text, bool fileBytes, Line&& line) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = text.size();
    size_t stop = end;
    for (int cr = ended && fileBytes ? 2 : 1; cr > 0 && stop > start && text[stop - 1] == '\r'; --cr) --stop;
    line(text.substr(start, stop - start));
    start = end + 1;
  }
}

// "\n" -> CR LF, leaving CR LF that is already there alone.
std::string ToCrLf(std::string_view text);
// The size of ToCrLf(text), without making it: what a text file writer puts
// on disk, for a writer that refuses what its readers would not take.
std::size_t CrLfSize(std::string_view text);
// Whether the text, written as a text file (CrLfSize), is read whole within
// the bound: a writer refuses what its readers would not take.
bool FitsReadBound(std::string_view text, const ReadBound& bound = kSharedDataFile);
// CR LF -> "\n".
std::string FromCrLf(std::string_view text);

// Replaces the file crash-safe with the bytes. False (and the old file
// untouched) when anything fails.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes);

// Bulk writing (the demo generator): while a BulkWrite lives on a thread,
// the writes of that thread still go through a temporary file renamed into
// place, but leave the flushing to the end instead of flushing every file
// and its folder: Finish flushes the file system of the folder once, which
// makes every file written before it durable. For writers that make a set
// of files nobody relies on before the writer reports success; every write
// a user waits for flushes at once. Writes of other threads are not
// affected; BulkWrites may nest (the outermost one flushes).
class BulkWrite {
 public:
  explicit BulkWrite(const fs::path& folder);
  // Finishes when Finish was not called.
  ~BulkWrite();
  BulkWrite(const BulkWrite&) = delete;
  BulkWrite& operator=(const BulkWrite&) = delete;

  // False when the flush failed: the files may not have reached the disk.
  bool Finish();

 private:
  fs::path folder_;
  bool finished_ = false;
};

// WriteFileAtomically of the text with CR LF line ends.
bool WriteTextFileAtomically(const fs::path& path, std::string_view text);

// Copies a file crash-safe over another (stands in for CopyFile); a link at
// `from` is not followed. For tools and benchmarks (a program file too): the
// file is copied whole, whatever its size; no program copies a data file.
bool CopyFileAtomically(const fs::path& from, const fs::path& to);

// Creates a new file holding the bytes; false when the file exists already or
// cannot be made. Of several processes creating the same name, whatever
// another program's cleanup removes meanwhile, exactly one is told true and
// the name holds its bytes. The file gets its name whole and in one step: a
// crash leaves no half file and no second name of it. (Where the file system
// has neither rename without replace nor hard links, the name is first taken
// by a placeholder that the creation holds until the file replaces it; one a
// killed creation left goes with the leftovers of the folder, before the next
// creation there.)
bool CreateFileExclusively(const fs::path& path, std::string_view bytes);

enum class ReplaceResult {
  Replaced,
  Changed,  // the file is not the one that was read: read it again
  Busy,     // the take-over token could not be had: nothing written
  Failed,   // the new file could not be written
};

// How long a replace waits at most for the take-over token that another
// program holds.
inline constexpr std::chrono::seconds kTakeOverLimit{3};

// Replaces the file crash-safe with the bytes, but only while it is still the
// file that was read (same identity, same bytes): of several programs that
// read the same file and replace it, exactly one does; the others get Changed
// and read again. Whoever replaces holds the file's take-over token
// (TakeOverTokenName). Busy when another program held the token for the
// whole kTakeOverLimit, or when what sits at its name (a folder, something
// another user placed in a sticky folder) can never be removed: then at once,
// as asking again would not help. Nothing waits on a lock.
ReplaceResult ReplaceFileIfUnchanged(const fs::path& path, const FileIdentity& read, std::string_view readBytes,
                                     std::string_view bytes);

// "." + the file's name + ".gravimo-takeover" beside it.
std::string TakeOverTokenName(const fs::path& path);

// Whether the last save, creation, move or replace of this thread (the
// writers above) that failed was given up because this program stood still
// too long to keep its place (a suspended computer, a hung network call):
// others may have taken its unfinished names for left over, and perhaps
// its name, meanwhile; nothing of it was written. Asked right after the
// failed call, before the next write of the thread begins.
bool WriteGaveUp();

// Whether the name is taken by more than what a writer that is gone left
// there: the placeholder of a creation or a move that stopped (gone as this
// computer sees its hold, or by its age on the file system's clock) is
// removed first, however long ago this program swept the folder. Every
// program asks it before it refuses a name that is taken.
bool NameInUse(const fs::path& path);

// Renames a file; false when the target exists already (a plain rename here
// would silently replace it) or the rename fails. Where the file system has
// neither rename-without-replace nor hard links, a placeholder takes the
// target's name first, beside an empty mark of this program that names the
// target (name_owner.h): a move stopped halfway leaves what the next sweep
// of the folder knows for a writer's and removes.
bool RenameNoReplace(const fs::path& from, const fs::path& to);

// Renames a file, replacing a file of the target name (a "<path>.DELETED"
// kept from an earlier deletion). False when the rename fails; the file then
// stays where it was.
bool RenameReplacing(const fs::path& from, const fs::path& to);

// The names of the folder's entries that are no folders, in the order the
// file system gives them; false (and none) when the folder cannot be listed.
bool ListFolderFiles(const fs::path& folder, std::vector<std::string>& names);

// One file of a folder as the listing gives it: its name and the number the
// file system gives the file with it (its inode; 0 when it gives none). A
// file written anew under the same name through a temporary file, or copied
// over, has another number: what was learnt of the file before is then old.
struct FolderFile {
  std::string name;
  unsigned long long id = 0;
};
// The same listing with the files' numbers.
bool ListFolderFiles(const fs::path& folder, std::vector<FolderFile>& files);
// The same listing one file at a time, without keeping it: a folder of
// hundreds of thousands of files is gone through without a string per file.
// False when the folder cannot be listed (the files given until then were
// given).
bool ForEachFolderFile(const fs::path& folder,
                       const std::function<void(std::string_view name, unsigned long long id)>& file);
// The same for every name in the folder, whatever stands there (a folder, a
// link, a pipe too): a reader that expects a file at a name of its kind
// tells what stands there instead, rather than never seeing it.
bool ForEachNameInFolder(const fs::path& folder,
                         const std::function<void(std::string_view name, unsigned long long id)>& name);

bool FileExists(const fs::path& path);
bool DirectoryExists(const fs::path& path);
bool RemoveFile(const fs::path& path);
// Removes the file when it holds exactly these bytes (a lock file its holder
// wrote) and, where given, is the file of that identity, and only that
// file: one another program put at the name since stays, also with the same
// bytes. False when nothing went.
bool RemoveFileIfHolds(const fs::path& path, std::string_view bytes, const FileIdentity* identity = nullptr);
// Removes the file when it is there; false only when it is there and cannot
// be removed.
bool RemoveFileIfPresent(const fs::path& path);
// Removes a folder with everything in it when it is there (scratch folders of
// tools and benchmarks); false only when something of it stays.
bool RemoveFolderTreeIfPresent(const fs::path& path);

// Creates one folder level when it does not exist; true when it exists after.
bool EnsureFolder(const fs::path& path);
// The same with every missing level above it.
bool EnsureFolders(const fs::path& path);

// Scratch folders of benchmarks and tools:
// A new empty folder in the system's folder for temporary files ($TMPDIR or
// /tmp), named `prefix` and six random letters; empty when none can be made.
std::string MakeTemporaryFolder(std::string_view prefix);
// A symbolic link at `link` to the folder `target`; false when the link
// cannot be made (a name taken included).
bool LinkFolder(const fs::path& target, const fs::path& link);

// Adds the execute permission for everyone (a script written for running by
// hand); false when it cannot be set or the name is no file (a link is not
// followed).
bool MakeExecutable(const fs::path& path);

// Leaves the file to its owner alone: only the owner may read and write it
// (a cache of the user's own, which others must not change, whatever the
// user's umask gave it); false when that cannot be set or the name is no
// file (a link is not followed).
bool MakeOwnerOnly(const fs::path& path);

}  // namespace platform
