#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/name_owner.h"
#include "platform/own_file.h"
#include "platform/system_info.h"
#include "tests/platform/kill_loop.h"
#include "tests/platform/write_slots.h"
#include "tests/support/file_stamps.h"
#include "tests/support/folder_events.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::FolderSlot;
using testing_support::ReadBytes;
using testing_support::Slot;
using testing_support::TempDir;
using testing_support::TemporaryFiles;
using testing_support::WriteBytes;

TEST(FileIo, TextFilesAreWrittenWithCrLfAndSingleByteUmlauts) {
  TempDir dir;
  std::string path = dir / "a.txt";
  ASSERT_TRUE(platform::WriteTextFileAtomically(path, "NAME=K\xE4se\nID=1\n"));
  EXPECT_EQ(ReadBytes(path), "NAME=K\xE4se\r\nID=1\r\n");
}

// What a text file writer puts on disk is counted without making it: a
// writer refuses by it what its readers would not take.
TEST(FileIo, TheSizeOnDiskOfATextIsCountedAsItIsWritten) {
  for (const char* text : {"", "\n", "a\nb", "a\r\nb\n", "\n\n\r\n\r", "\r\r\n\n"})
    EXPECT_EQ(platform::CrLfSize(text), platform::ToCrLf(text).size()) << text;
}

TEST(FileIo, ReadersAcceptCrLfAndLf) {
  TempDir dir;
  WriteBytes(dir / "a.txt", "a\r\nb\nc\r\n\r\nd");
  std::vector<std::string> lines;
  ASSERT_TRUE(platform::ReadTextLines(dir / "a.txt", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
  std::string text;
  ASSERT_TRUE(platform::ReadTextFile(dir / "a.txt", text));
  EXPECT_EQ(text, "a\nb\nc\n\nd");
  EXPECT_FALSE(platform::ReadTextFile(dir / "missing.txt", text));
  // Only CR LF pairs become LF; a CR of its own stays.
  EXPECT_EQ(platform::FromCrLf("\ra\rb\r\r\nc\r"), "\ra\rb\r\nc\r");
  EXPECT_EQ(platform::FromCrLf("\r\n\r\n"), "\n\n");
}

// A read within a bound takes a file up to the bound whole; of a larger
// one (also a sparse file of gigabytes) only its beginning, never the whole,
// and says so, in the open folder too, with the file's stamp.
TEST(FileIo, AReadWithinABoundTakesOnlyTheBeginningOfALargerFile) {
  TempDir dir;
  const platform::ReadBound bound{1000, 10};
  const struct {
    const char* what;
    std::uintmax_t size;
    platform::ReadOutcome outcome;
    size_t read;
  } cases[] = {
      {"empty", 0, platform::ReadOutcome::Read, 0},
      {"as large as the bound", 1000, platform::ReadOutcome::Read, 1000},
      {"one byte more", 1001, platform::ReadOutcome::TooLarge, 10},
      {"64 GiB of nothing", std::uintmax_t{64} << 30, platform::ReadOutcome::TooLarge, 10},
  };
  const platform::OpenFolder folder(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "datei";
    WriteBytes(path, std::string(std::min<std::uintmax_t>(c.size, 2000), 'x'));
    std::filesystem::resize_file(path, c.size);
    std::string bytes = "vorher";
    EXPECT_EQ(platform::ReadFileBytes(path, bytes, bound), c.outcome);
    EXPECT_EQ(bytes, std::string(c.read, 'x'));
    platform::FileStamp stamp;
    EXPECT_EQ(folder.ReadInto("datei", bytes, stamp, bound), c.outcome);
    EXPECT_EQ(bytes, std::string(c.read, 'x'));
    EXPECT_EQ(stamp.size, c.size);
  }
  std::string bytes;
  EXPECT_EQ(platform::ReadFileBytes(dir / "fehlt", bytes, bound), platform::ReadOutcome::Failed);
}

// Every plain reader reads within the shared folder's bound: a file as
// large as the bound is read whole, a larger one (also a sparse file of
// gigabytes) is not read at all and is told as not read, and
// IsTooLargeToRead says why. The installation's own files are read whole.
TEST(FileIo, ThePlainReadersReadNoFileLargerThanTheSharedFoldersBound) {
  TempDir dir;
  const std::uintmax_t bound = platform::kSharedDataFile.largest;
  const struct {
    const char* what;
    std::uintmax_t size;
    bool read;
  } cases[] = {
      {"as large as the bound", bound, true},
      {"one byte more", bound + 1, false},
      {"64 GiB of nothing", std::uintmax_t{64} << 30, false},
  };
  const platform::OpenFolder folder(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "datei";
    WriteBytes(path, "A\r\n");
    std::filesystem::resize_file(path, c.size);
    EXPECT_EQ(platform::IsTooLargeToRead(path), !c.read);
    std::string bytes;
    EXPECT_EQ(platform::ReadFileBytes(path, bytes), c.read);
    if (c.read) {
      EXPECT_EQ(bytes.size(), c.size);
    }
    platform::FileIdentity identity;
    EXPECT_EQ(platform::ReadFileBytes(path, bytes, identity), c.read);
    EXPECT_EQ(platform::ReadFileInto(path, bytes), c.read);
    platform::FileStamp stamp;
    EXPECT_EQ(platform::ReadFileInto(path, bytes, stamp), c.read);
    EXPECT_EQ(folder.ReadInto("datei", bytes, stamp), c.read);
    std::string text;
    EXPECT_EQ(platform::ReadTextFile(path, text), c.read);
    std::vector<std::string> lines;
    EXPECT_EQ(platform::ReadTextLines(path, lines), c.read);
    if (c.size < (std::uintmax_t{1} << 30)) {
      EXPECT_TRUE(platform::ReadInstalledTextFile(path, text));
      EXPECT_EQ(text.size(), c.size - 1);
    }
  }
  // Only the file at the name itself counts: a link to a large file is a
  // link, which no reader follows.
  std::filesystem::create_symlink(dir / "datei", dir / "verknuepft");
  EXPECT_FALSE(platform::IsTooLargeToRead(dir / "verknuepft"));
  EXPECT_FALSE(platform::IsTooLargeToRead(dir / "fehlt"));
}

TEST(FileIo, ReplacingAFileLeavesNoTemporaryFileBehind) {
  TempDir dir;
  WriteBytes(dir / "x.dat", "old");
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "x.dat", "new"));
  EXPECT_EQ(ReadBytes(dir / "x.dat"), "new");
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(FileIo, ABulkWriteWritesEveryFileWholeAndFlushesOnceAtTheEnd) {
  TempDir dir;
  WriteBytes(dir / "a.dat", "old");
  {
    platform::BulkWrite bulk(dir.path());
    {
      platform::BulkWrite inner(dir.path());
      ASSERT_TRUE(platform::WriteFileAtomically(dir / "a.dat", "new"));
      EXPECT_TRUE(inner.Finish());
    }
    ASSERT_TRUE(platform::WriteTextFileAtomically(dir / "b.txt", "b\n"));
    ASSERT_TRUE(platform::CreateFileExclusively(dir / "c.dat", "c"));
    EXPECT_FALSE(platform::CreateFileExclusively(dir / "c.dat", "d"));
    EXPECT_TRUE(bulk.Finish());
    EXPECT_TRUE(bulk.Finish()) << "finished once";
  }
  EXPECT_EQ(ReadBytes(dir / "a.dat"), "new");
  EXPECT_EQ(ReadBytes(dir / "b.txt"), "b\r\n");
  EXPECT_EQ(ReadBytes(dir / "c.dat"), "c");
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 3) << "no temporary file stays";

  platform::BulkWrite gone(dir / "missing");
  EXPECT_FALSE(gone.Finish()) << "a folder that cannot be flushed is told";
}

// Root may write anywhere, so the write is tried as an unprivileged user.
bool WriteAsUnprivilegedUser(const std::string& path) {
  pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    _exit(platform::WriteTextFileAtomically(path, "new\n") ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileIo, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  TempDir dir;
  std::string folder = dir / "ro";
  WriteBytes(folder + "/f.txt", "old\r\n");
  chmod(dir.str().c_str(), 0755);
  chmod((folder + "/f.txt").c_str(), 0644);
  chmod(folder.c_str(), 0555);
  EXPECT_FALSE(WriteAsUnprivilegedUser(folder + "/f.txt"));
  EXPECT_EQ(ReadBytes(folder + "/f.txt"), "old\r\n");
}

TEST(FileIo, AWriteOverAFolderFailsAndLeavesItAlone) {
  TempDir dir;
  WriteBytes(dir / "target/inner.txt", "keep");
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "target", "x"));
  EXPECT_EQ(ReadBytes(dir / "target/inner.txt"), "keep");
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "missing/file.txt", "x"));
}

TEST(FileIo, ExclusiveCreationRefusesAnExistingFile) {
  TempDir dir;
  EXPECT_TRUE(platform::CreateFileExclusively(dir / "lock", "first"));
  EXPECT_FALSE(platform::CreateFileExclusively(dir / "lock", "second"));
  EXPECT_EQ(ReadBytes(dir / "lock"), "first");
}

TEST(FileIo, OfManyProcessesRacingForOneNameExactlyOneWins) {
  TempDir dir;
  const std::string path = dir / "race";
  std::vector<pid_t> children;
  for (int i = 0; i < 8; ++i) {
    pid_t child = fork();
    if (child == 0) _exit(platform::CreateFileExclusively(path, "winner " + std::to_string(i)) ? 0 : 1);
    children.push_back(child);
  }
  int winners = 0;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++winners;
  }
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(ReadBytes(path).rfind("winner ", 0), 0u);
}

TEST(FileIo, RenameNeverReplacesAnExistingFile) {
  TempDir dir;
  WriteBytes(dir / "a", "A");
  WriteBytes(dir / "b", "B");
  EXPECT_FALSE(platform::RenameNoReplace(dir / "a", dir / "b"));
  EXPECT_EQ(ReadBytes(dir / "b"), "B");
  EXPECT_TRUE(platform::FileExists(dir / "a"));
  EXPECT_TRUE(platform::RenameNoReplace(dir / "a", dir / "c"));
  EXPECT_FALSE(platform::FileExists(dir / "a"));
  EXPECT_EQ(ReadBytes(dir / "c"), "A");
}

// The names have a random part: what a crash left is found by the pattern,
// the names of earlier versions (numbered) too, by the first write of a
// program into the folder, whichever file it writes.
TEST(FileIo, TemporaryFilesThatCrashesOfThisComputerLeftGoWithTheFirstWriteIntoTheFolder) {
  TempDir dir;
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  WriteBytes(Slot(dir.str(), "x.dat", 0), "half");
  WriteBytes(Slot(dir.str(), "x.dat", 1), "half");
  WriteBytes(Slot(dir.str(), "other.dat", 0), "half");
  WriteBytes(dir / (".other.dat" + mark + "q8x0d2k4m1za"), "half");
  // Computers whose names begin with this one's: their marks are not this one's.
  const std::vector<std::string> others = {
      ".other.dat.gravimo-tmp.anderer-pc.0",
      ".other.dat.gravimo-tmp." + platform::ComputerName() + ".lab.q8x0d2k4m1za",
      ".other.dat.gravimo-tmp." + platform::ComputerName() + "0.q8x0d2k4m1za",
      ".other.dat.gravimo-tmp." + platform::ComputerName() + ".lab.3",
  };
  for (const std::string& other : others) WriteBytes(dir / other, "half");
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "x.dat", "new"));
  EXPECT_EQ(ReadBytes(dir / "x.dat"), "new");
  std::vector<std::string> left = TemporaryFiles(dir.str()), expected = others;
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected) << "another computer's writes may still run: its flocks need not reach here";

  // Once they have stood still longer than any write takes, on the file
  // system's clock, they go as well.
  TempDir later;
  for (const std::string& other : others) WriteBytes(later / other, "half");
  const testing_support::MadeSoFarLooksOlder aged(later.path(), std::chrono::minutes(2));
  ASSERT_TRUE(platform::WriteFileAtomically(later / "x.dat", "new"));
  EXPECT_EQ(TemporaryFiles(later.str()), std::vector<std::string>{});
}

TEST(FileIo, AWriteInProgressKeepsItsTemporaryFile) {
  TempDir dir;
  const std::string busy = Slot(dir.str(), "x.dat", 0);
  WriteBytes(busy, "being written");
  int fd = open(busy.c_str(), O_RDWR);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "x.dat", "new"));
  EXPECT_EQ(ReadBytes(busy), "being written");
  EXPECT_EQ(TemporaryFiles(dir.str()).size(), 1u);
  close(fd);
}

TEST(FileIo, WritesKilledAtAnyMomentLeaveNoTemporaryFilesAfterTheNextWrite) {
  TempDir dir;
  const std::string path = dir / "x.dat";
  const std::string bytes(64 * 1024, 'x');
  size_t mostLeft = 0;
  for (int kill = 0; kill < 40; ++kill) {
    pid_t child = fork();
    if (child == 0)
      for (;;) platform::WriteFileAtomically(path, bytes);
    usleep(static_cast<useconds_t>(500 + (kill * 997) % 3000));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    mostLeft = std::max(mostLeft, TemporaryFiles(dir.str()).size());
  }
  EXPECT_LE(mostLeft, 1u) << "each write takes over what the last crash left";
  ASSERT_TRUE(platform::WriteFileAtomically(path, "final"));
  EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(path), "final");
}

// What the sweep of a write finds that is judged by its hold (this
// computer's crash's leftover, a running write's file) or has no writer (a
// link at a writer's name) needs no age: the write asks the file system's
// clock for none of them and makes no file but its own, so that a kill at
// any moment of it leaves one name at most.
TEST(FileIo, ASweepThatNeedsNoAgeMakesNoFileButTheWritesOwn) {
  enum class Found { Leftover, RunningWrite, Link };
  struct Case {
    const char* what;
    Found found;
    bool stays;
  };
  for (const Case& c :
       {Case{"a crash's leftover", Found::Leftover, false}, Case{"a running write's file", Found::RunningWrite, true},
        Case{"a link at a writer's name", Found::Link, false}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string found = dir / (".x.dat.gravimo-tmp." + platform::ComputerName() + ".q8x0d2k4m1za");
    int held = -1;
    if (c.found == Found::Link) {
      WriteBytes(dir / "elsewhere", "elsewhere");
      ASSERT_EQ(symlink((dir / "elsewhere").c_str(), found.c_str()), 0);
    } else {
      WriteBytes(found, "half");
    }
    if (c.found == Found::RunningWrite) {
      held = open(found.c_str(), O_RDONLY);
      ASSERT_EQ(flock(held, LOCK_EX), 0);
    }
    testing_support::FolderEvents events(dir.str(), IN_CREATE);
    ASSERT_TRUE(events.Watching());
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "x.dat", "new"));
    const std::vector<std::string> made = events.Names();
    ASSERT_EQ(made.size(), 1u) << made.front() << " was made besides the write's temporary file";
    const auto writer = platform::ParseWriterName(made[0]);
    ASSERT_TRUE(writer) << made[0];
    EXPECT_EQ(writer->target, "x.dat");
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(found)), c.stays);
    EXPECT_EQ(ReadBytes(dir / "x.dat"), "new");
    if (held >= 0) close(held);
  }
}

nlink_t LinkCount(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_nlink : 0;
}

// What a crash may leave in a slot: nothing, a half-written file, or (a
// creation cut off between linking the new name and removing the slot) a
// second name of the file itself.
enum class Leftover { None, Plain, LinkedToFile };

TEST(FileIo, WhateverACrashLeftInASlotTheNextSaveWritesOnlyTheTarget) {
  for (Leftover leftover : {Leftover::None, Leftover::Plain, Leftover::LinkedToFile}) {
    SCOPED_TRACE(static_cast<int>(leftover));
    TempDir dir;
    const std::string target = dir / "x.labnr";
    WriteBytes(target, "old");
    if (leftover == Leftover::Plain) WriteBytes(Slot(dir.str(), "x.labnr", 0), "half");
    if (leftover == Leftover::LinkedToFile) {
      ASSERT_EQ(link(target.c_str(), Slot(dir.str(), "x.labnr", 0).c_str()), 0);
    }

    ASSERT_TRUE(platform::WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(LinkCount(target), 1u);
    EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
  }
}

TEST(FileIo, WhatAnInterruptedCreationLeftGoesWithTheNextWriteIntoItsFolder) {
  for (Leftover leftover : {Leftover::None, Leftover::Plain, Leftover::LinkedToFile}) {
    SCOPED_TRACE(static_cast<int>(leftover));
    TempDir dir;
    const std::string created = dir / "#240101120000.labnr";
    WriteBytes(created, "whole");
    if (leftover == Leftover::Plain) WriteBytes(FolderSlot(dir.str(), 3), "half");
    if (leftover == Leftover::LinkedToFile) {
      ASSERT_EQ(link(created.c_str(), FolderSlot(dir.str(), 0).c_str()), 0);
    }

    // Any write into the folder, of another file.
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "#1.veriLabnrs", "v0\r\n"));
    EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(created), "whole");
    EXPECT_EQ(LinkCount(created), 1u);
  }
}

TEST(FileIo, ACreationInProgressKeepsItsSlot) {
  TempDir dir;
  const std::string busy = FolderSlot(dir.str(), 0);
  WriteBytes(busy, "being written");
  int fd = open(busy.c_str(), O_RDWR);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(platform::CreateFileExclusively(dir / "new.dat", "new"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "other.dat", "other"));
  EXPECT_EQ(ReadBytes(busy), "being written");
  EXPECT_EQ(ReadBytes(dir / "new.dat"), "new");
  EXPECT_EQ(TemporaryFiles(dir.str()).size(), 1u);
  close(fd);
}

TEST(FileIo, CreationsKilledAtAnyMomentLeaveWholeFilesAndNoSlotAfterTheNextWrite) {
  TempDir dir;
  const std::string bytes(64 * 1024, 'n');
  for (int kill = 0; kill < 60; ++kill) {
    ASSERT_TRUE(testing_support::KillAfterFirstFile(kill, [&](int told) {
      pid_t child = fork();
      if (child == 0) {
        for (int n = 0;; ++n) {
          platform::CreateFileExclusively(dir / (std::to_string(kill) + "-" + std::to_string(n) + ".dat"), bytes);
          [[maybe_unused]] ssize_t written = write(told, "n", 1);
        }
      }
      return child;
    }));
  }
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "index", "v0\r\n"));
  EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
  int created = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().extension() != ".dat") continue;
    ++created;
    EXPECT_EQ(ReadBytes(entry.path().string()), bytes) << entry.path();
    EXPECT_EQ(LinkCount(entry.path().string()), 1u) << entry.path();
  }
  EXPECT_GT(created, 0);
}

TEST(FileIo, AFileIsReplacedOnlyWhileItIsStillTheOneThatWasRead) {
  TempDir dir;
  const std::string path = dir / "l.lck";
  WriteBytes(path, "old");
  std::string read;
  platform::FileIdentity identity;
  ASSERT_TRUE(platform::ReadFileBytes(path, read, identity));
  EXPECT_EQ(read, "old");

  // Replaced by another program meanwhile, even with the same bytes.
  ASSERT_TRUE(platform::WriteFileAtomically(path, "old"));
  EXPECT_EQ(platform::ReplaceFileIfUnchanged(path, identity, read, "mine"), platform::ReplaceResult::Changed);
  EXPECT_EQ(ReadBytes(path), "old");

  ASSERT_TRUE(platform::ReadFileBytes(path, read, identity));
  // A take-over token that a crash on this computer left does not stand in the way.
  WriteBytes(dir / ".l.lck.gravimo-takeover", platform::ComputerName() + "\n");
  EXPECT_EQ(platform::ReplaceFileIfUnchanged(path, identity, read, "mine"), platform::ReplaceResult::Replaced);
  EXPECT_EQ(ReadBytes(path), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir / ".l.lck.gravimo-takeover"));

  // Nor does one another computer left, once it has stood longer than any
  // take-over takes on the file system's clock.
  ASSERT_TRUE(platform::ReadFileBytes(path, read, identity));
  WriteBytes(dir / ".l.lck.gravimo-takeover", "otherpc\n");
  const testing_support::MadeSoFarLooksOlder aged(dir.path(), std::chrono::minutes(2));
  EXPECT_EQ(platform::ReplaceFileIfUnchanged(path, identity, read, "again"), platform::ReplaceResult::Replaced);
  EXPECT_EQ(ReadBytes(path), "again");
  EXPECT_FALSE(std::filesystem::exists(dir / ".l.lck.gravimo-takeover"));
}

}  // namespace

namespace {

TEST(FileIo, ScratchFoldersAreMadeLinkedAndRemoved) {
  TempDir dir;
  const std::string a = platform::MakeTemporaryFolder("gravimo_file_io_test_");
  const std::string b = platform::MakeTemporaryFolder("gravimo_file_io_test_");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b) << "each folder is new";
  EXPECT_TRUE(platform::DirectoryExists(a));
  EXPECT_NE(a.find("/gravimo_file_io_test_"), std::string::npos);
  EXPECT_TRUE(platform::MakeTemporaryFolder("fehlt/x_").empty()) << "no such folder";

  WriteBytes(a + "/sub/f", "x");
  ASSERT_TRUE(platform::LinkFolder(a, dir / "link"));
  EXPECT_EQ(ReadBytes(dir / "link/sub/f"), "x");
  EXPECT_FALSE(platform::LinkFolder(a, dir / "link")) << "the name is taken";

  EXPECT_TRUE(platform::RemoveFolderTreeIfPresent(dir / "link"));
  EXPECT_TRUE(platform::FileExists(a + "/sub/f")) << "the link goes, not what it points at";
  EXPECT_TRUE(platform::RemoveFolderTreeIfPresent(a));
  EXPECT_TRUE(platform::RemoveFolderTreeIfPresent(b));
  EXPECT_FALSE(platform::DirectoryExists(a));
}

TEST(FileIo, AListingGivesEachFileANumberThatChangesWhenTheFileIsWrittenAnew) {
  TempDir dir;
  WriteBytes(dir / "a.txt", "a");
  WriteBytes(dir / "b.txt", "b");
  std::filesystem::create_directories(dir / "ordner");
  auto listed = [&] {
    std::vector<platform::FolderFile> files;
    EXPECT_TRUE(platform::ListFolderFiles(dir.str(), files));
    std::sort(files.begin(), files.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
    return files;
  };
  const auto before = listed();
  ASSERT_EQ(before.size(), 2u) << "folders are no files";
  EXPECT_EQ(before[0].name, "a.txt");
  EXPECT_NE(before[0].id, 0u);
  EXPECT_NE(before[0].id, before[1].id);
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "a.txt", "neu"));
  const auto after = listed();
  EXPECT_NE(after[0].id, before[0].id) << "written anew";
  EXPECT_EQ(after[1].id, before[1].id) << "untouched";
  std::vector<platform::FolderFile> none;
  EXPECT_FALSE(platform::ListFolderFiles(dir / "fehlt", none));
}

TEST(OwnFile, OpensOnlyARegularFileOfTheUsersAloneAndReadsItsPieces) {
  TempDir dir;
  WriteBytes(dir / "a", "first\r\nsecond\r\n");
  WriteBytes(dir / "empty", "");
  WriteBytes(dir / "shared", "others may write");
  ASSERT_EQ(chmod((dir / "shared").c_str(), 0666), 0);
  std::filesystem::create_directories(dir / "folder");
  std::filesystem::create_symlink(dir / "a", dir / "link");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0666), 0);
  struct {
    std::string name;
    bool opens;
    unsigned long long size;
  } cases[] = {{"a", true, 15},      {"empty", true, 0}, {"missing", false, 0},
               {"folder", false, 0}, {"pipe", false, 0},  // refused without waiting for a writer
               {"link", false, 0},                        // never read through
               {"shared", false, 0}};                     // it could say anything
  for (const auto& c : cases) {
    platform::OwnFile file;
    EXPECT_EQ(file.Open(dir / c.name), c.opens) << c.name;
    EXPECT_EQ(file.Size(), c.size) << c.name;
  }
  platform::OwnFile file;
  ASSERT_TRUE(file.Open(dir / "a"));
  char bytes[8] = {};
  ASSERT_TRUE(file.ReadAt(7, 6, bytes));
  EXPECT_EQ(std::string(bytes, 6), "second");
  EXPECT_FALSE(file.ReadAt(10, 6, bytes)) << "beyond its end";
  platform::OwnFile moved = std::move(file);
  EXPECT_TRUE(moved.ReadAt(0, 5, bytes));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.ReadAt(0, 5, bytes));
}

// Another program may replace the file or cut it while it is read: the
// reader gets the bytes of the file it opened, or is told that they are not
// there; nothing faults.
TEST(OwnFile, AFileReplacedKeepsItsBytesAndOneCutShortGivesNoneBeyondTheCut) {
  TempDir dir;
  std::string bytes(3 * 65536 + 123, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "cache", bytes));
  platform::OwnFile file;
  ASSERT_TRUE(file.Open(dir / "cache"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "cache", std::string(bytes.size(), 'x')));
  std::string read(bytes.size(), '\0');
  ASSERT_TRUE(file.ReadAt(0, read.size(), read.data()));
  EXPECT_TRUE(read == bytes);

  platform::OwnFile cut;
  ASSERT_TRUE(cut.Open(dir / "cache"));
  ASSERT_EQ(truncate((dir / "cache").c_str(), 70000), 0);
  EXPECT_EQ(cut.Size(), bytes.size()) << "as it was opened";
  EXPECT_TRUE(cut.ReadAt(65536, 4464, read.data()));
  EXPECT_FALSE(cut.ReadAt(65536, 4465, read.data()));
  EXPECT_FALSE(cut.ReadAt(2 * 65536, 10, read.data()));
}

}  // namespace
