// Creates files as a program does, for tests that kill it on its way:
//   creating_program probe <folder>           exit 0 when the file system
//                                            has neither rename-without-
//                                            replace nor hard links (as the
//                                            preloaded stand-in makes it)
//   creating_program create <folder> <prefix> "<prefix>-<n>.dat" of 64 KB,
//                                            n = 0, 1, ..., a byte to
//                                            standard output after each
//                                            (unflushed: a bulk write)
//   creating_program once <folder> <name> [<letter> [<bytes>]]
//                                            one file "<name>" of 64 KB (or
//                                            the bytes given) of the letter
//                                            ("n"); exit 0 when it was told
//                                            created
//   creating_program move <folder> <from> <to>
//                                            "<from>" renamed to "<to>"
//                                            unless that is taken (as werke
//                                            archives a plant); exit 0 when
//                                            it was told moved
//   creating_program save <folder> <name> <letter> [<bytes>]
//                                            "<name>" written anew with 64 KB
//                                            (or the bytes given) of the
//                                            letter; exit 0 when it was told
//                                            saved
//   creating_program replace <folder> <name> <letter> [<bytes>]
//                                            "<name>" read, then replaced with
//                                            as much of the letter while it is
//                                            unchanged; exit 0 when it was
//                                            told replaced, 1 changed, 3 busy,
//                                            4 failed, 5 when it could not be
//                                            read
// A save, creation, move or replace that failed because its writer gave up
// (platform::WriteGaveUp) ends with 6 instead of 1 or 4.
// GRAVIMO_WRITER_GONE_AFTER_MS=<n> in its environment gives the writers that
// age after which names count as left over (platform::SetWriterGoneAfter),
// so that a test of slow writers takes seconds instead of minutes.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/file_io.h"
#include "platform/name_owner.h"

namespace {

int Failed(int code) {
  return platform::WriteGaveUp() ? 6 : code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  if (const char* ms = std::getenv("GRAVIMO_WRITER_GONE_AFTER_MS"))
    platform::SetWriterGoneAfter(std::chrono::milliseconds(std::atol(ms)));
  const std::string mode = argv[1], folder = argv[2];
  if (mode == "probe") {
    const std::string a = folder + "/probe-a", b = folder + "/probe-b";
    if (!platform::WriteFileAtomically(a, "probe")) return 2;
    const bool noRename = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) != 0;
    const bool noLink = ::link(a.c_str(), b.c_str()) != 0;
    ::unlink(a.c_str());
    ::unlink(b.c_str());
    return noRename && noLink ? 0 : 1;
  }
  if (argc < 4) return 2;
  const size_t size = argc > 5 ? static_cast<size_t>(std::atoll(argv[5])) : 64 * 1024;
  const std::string path = folder + "/" + argv[3], letters(size, argc > 4 ? argv[4][0] : 'n');
  if (mode == "once") return platform::CreateFileExclusively(path, letters) ? 0 : Failed(1);
  if (mode == "move")
    return argc > 4 && platform::RenameNoReplace(folder + "/" + argv[3], folder + "/" + argv[4]) ? 0 : Failed(1);
  if (mode == "save") return platform::WriteFileAtomically(path, letters) ? 0 : Failed(1);
  if (mode == "replace") {
    std::string read;
    platform::FileIdentity identity;
    if (!platform::ReadFileBytes(path, read, identity)) return 5;
    switch (platform::ReplaceFileIfUnchanged(path, identity, read, letters)) {
      case platform::ReplaceResult::Replaced:
        return 0;
      case platform::ReplaceResult::Changed:
        return 1;
      case platform::ReplaceResult::Busy:
        return 3;
      case platform::ReplaceResult::Failed:
        return Failed(4);
    }
  }
  if (mode != "create") return 2;
  const std::string bytes(64 * 1024, 'n');
  // Unflushed, as the demo generator writes: the moments between the steps
  // of a creation are a larger share of its time, so more kills hit them.
  platform::BulkWrite bulk(folder);
  for (int n = 0;; ++n) {
    platform::CreateFileExclusively(folder + "/" + argv[3] + "-" + std::to_string(n) + ".dat", bytes);
    if (::write(1, "n", 1) != 1) return 1;
  }
}
