#pragma once
// Index files: a first line (a version or a title), then one file name per
// line, naming the files of one kind that belong together (a plant's lab
// numbers, its reports, its materials) in a folder all plants share. An index
// saves reading the whole folder; it is never the authority on what exists:
// an index that is damaged is read as no index at all (the folder is
// scanned), and one whose file could not be read at a start keeps naming it
// (the next start finds it again).
#include <string>
#include <string_view>
#include <vector>

#include "common/record_string.h"
#include "platform/file_io.h"

enum class IndexState {
  Read,     // read whole
  Missing,  // there is no index
  Damaged,  // there is one, but it cannot be read, is empty or is cut off
};

// The lines of an index file (without line ends). A whole index ends with a
// line end, since every writer ends each line: one without is cut off. One
// larger than any index (platform::kSharedDataFile) is damaged, never read
// whole.
IndexState ReadIndexLines(const std::string& path, std::vector<std::string>& lines);

// The bytes of an index file; Read only for a whole index (bytes read and
// ending with a line end).
IndexState ReadIndexBytes(const std::string& path, std::string& bytes);

// The same for an index's bytes that were read (Read or Damaged).
IndexState ParseIndexText(std::string_view bytes, std::vector<std::string>& lines);

// The names of an index's bytes without copying them: each line after the
// first, white space cut at both ends, empty ones too; false (and no name)
// when the bytes are no whole index.
template <typename Name>
bool ForEachIndexName(std::string_view bytes, Name&& name) {
  if (bytes.empty() || bytes.back() != '\n') return false;
  bool first = true;
  platform::ForEachLine(bytes, true, [&](std::string_view line) {
    if (!first) name(Trimmed(line));
    first = false;
  });
  return true;
}

// The indexes of one kind: each plant keeps one ("#<id>.veriLabnrs",
// "#<id>.veriGradixs" beside the files they name, "#<id>.verizeugn" beside
// the plant's file), all in one folder.
struct IndexesOfKind {
  std::string folder;
  std::string_view extension;  // the ending of their file names
  std::string_view own;        // the file name of the caller's own index
};

// The files of a shared folder that no index names. A file of the kind that
// none of the indexes names was cut off from its index (a crash between
// creating the file and writing the index, another program's index written
// over this one's) and may be any plant's: the caller reads it and keeps it
// when it is its own. These are the names of the folder's files ending in
// `extension` that neither `listed` (the caller's own index) nor any other
// index of the kind names, sorted; none when the folder cannot be listed.
// Index lines count without white space at their ends; a damaged index names
// nothing. `names` says whether a folder at such a name counts: a reader
// that tells what stands at a name of its kind instead of a file wants it.
// `folderListed` (where given) tells whether the folder was listed: one
// that was not is never taken as empty (the caller tells it).
enum class UnlistedNames { Files, EveryName };
std::vector<std::string> FindUnlistedFiles(const std::string& folder, std::string_view extension,
                                           const IndexesOfKind& indexes, const std::vector<std::string>& listed,
                                           UnlistedNames names = UnlistedNames::Files, bool* folderListed = nullptr);
