// The data folder is shared: every user of the plant may write into it. What
// one user places at the names of another user's temporary files must never
// lead that user's save to write elsewhere, nor make it wait.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "tests/platform/write_slots.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::FolderSlot;
using testing_support::ReadBytes;
using testing_support::Slot;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Two users beside root: one places things into the shared folder, the other saves.
constexpr uid_t kPlacer = 65533;
constexpr uid_t kSaver = 65534;

// How a piece of work run in a child process ended.
enum class Ended { Done, Failed, Blocked };

std::ostream& operator<<(std::ostream& out, Ended ended) {
  switch (ended) {
    case Ended::Done:
      return out << "done";
    case Ended::Failed:
      return out << "failed";
    case Ended::Blocked:
      return out << "blocked";
  }
  return out;
}

// Runs the work in a child process, as `user` where one is given. An alarm
// ends a child that waits (on a pipe, say), so such a write fails the test
// instead of hanging it.
Ended InChild(std::optional<uid_t> user, const std::function<bool()>& work) {
  pid_t child = fork();
  if (child == 0) {
    alarm(30);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(3);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return Ended::Blocked;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ended::Done : Ended::Failed;
}

// The shared data folder and, outside it, a file and a folder of the user
// who saves (a link may lead there).
struct Scene {
  explicit Scene(const TempDir& dir)
      : data(dir / "data"), outsideFile(dir / "home/.profile"), outsideFolder(dir / "elsewhere") {
    WriteBytes(outsideFile, "secret\n");
    chmod(outsideFile.c_str(), 0600);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(outsideFolder);
  }
  std::string data, outsideFile, outsideFolder;
};

// What may sit at a temporary file's name.
enum class Placed { LinkToFileOutside, LinkToFolderOutside, Pipe, Folder, FileOfAnotherUser };

const char* Name(Placed placed) {
  switch (placed) {
    case Placed::LinkToFileOutside:
      return "a link to a file outside";
    case Placed::LinkToFolderOutside:
      return "a link to a folder outside";
    case Placed::Pipe:
      return "a pipe";
    case Placed::Folder:
      return "a folder";
    case Placed::FileOfAnotherUser:
      return "a file of another user";
  }
  return "";
}

// Places the thing at the name; false when it cannot be made.
bool Place(Placed what, const std::string& name, const Scene& scene) {
  switch (what) {
    case Placed::LinkToFileOutside:
      return symlink(scene.outsideFile.c_str(), name.c_str()) == 0;
    case Placed::LinkToFolderOutside:
      return symlink(scene.outsideFolder.c_str(), name.c_str()) == 0;
    case Placed::Pipe:
      return mkfifo(name.c_str(), 0666) == 0;
    case Placed::Folder:
      return mkdir(name.c_str(), 0777) == 0;
    case Placed::FileOfAnotherUser: {
      const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      const bool written = fd >= 0 && write(fd, "placed", 6) == 6;
      // Placed by root, the file is given to another user.
      const bool given = geteuid() != 0 || chown(name.c_str(), kSaver, kSaver) == 0;
      if (fd >= 0) close(fd);
      return written && given;
    }
  }
  return false;
}

// The names a save of "x.dat" or a creation tries first: the first slots of
// the target and of the folder. The thing is placed wherever none sits yet.
bool PlaceAtFirstSlots(Placed what, const Scene& scene) {
  for (const std::string& name : {Slot(scene.data, "x.dat", 0), Slot(scene.data, "x.dat", 1), FolderSlot(scene.data, 0),
                                  FolderSlot(scene.data, 1)}) {
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0 && !Place(what, name, scene)) return false;
  }
  return true;
}

void ExpectOwnFileWith(const std::string& path, uid_t owner, const std::string& bytes) {
  struct stat st {};
  ASSERT_EQ(lstat(path.c_str(), &st), 0) << path;
  EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << path << " is no file of its own";
  EXPECT_EQ(st.st_uid, owner) << path << " is not the saver's";
  EXPECT_EQ(ReadBytes(path), bytes) << path;
}

void ExpectOutsideUnchanged(const Scene& scene) {
  struct stat st {};
  ASSERT_EQ(stat(scene.outsideFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u) << "the file outside keeps its mode";
  EXPECT_EQ(ReadBytes(scene.outsideFile), "secret\n") << "the file outside keeps its bytes";
  EXPECT_TRUE(std::filesystem::is_empty(scene.outsideFolder)) << "nothing is made in the folder outside";
}

// The save of a file that is there and the creation of a new one, each run
// by `saver` after `place` put the thing at the first slots again.
void ExpectSaveAndCreationUnharmed(const Scene& scene, std::optional<uid_t> saver, const std::function<bool()>& place) {
  const std::string saved = scene.data + "/x.dat", created = scene.data + "/y.dat";
  const uid_t owner = saver.value_or(geteuid());
  ASSERT_TRUE(place());
  EXPECT_EQ(InChild(saver, [&] { return platform::WriteFileAtomically(saved, "new"); }), Ended::Done) << "save";
  ExpectOwnFileWith(saved, owner, "new");

  ASSERT_TRUE(place());
  EXPECT_EQ(InChild(saver, [&] { return platform::CreateFileExclusively(created, "created"); }), Ended::Done)
      << "creation";
  ExpectOwnFileWith(created, owner, "created");
  ExpectOutsideUnchanged(scene);
}

TEST(FileIo, WhatSitsAtATemporaryNameNeitherLeadsASaveElsewhereNorBlocksIt) {
  for (Placed what : {Placed::LinkToFileOutside, Placed::LinkToFolderOutside, Placed::Pipe, Placed::Folder,
                      Placed::FileOfAnotherUser}) {
    SCOPED_TRACE(Name(what));
    if (what == Placed::FileOfAnotherUser && geteuid() != 0) {
      std::cout << "not run: " << Name(what) << " (a file can be given to another user by root only)\n";
      continue;
    }
    TempDir dir;
    const Scene scene(dir);
    WriteBytes(scene.data + "/x.dat", "old");
    ExpectSaveAndCreationUnharmed(scene, std::nullopt, [&] { return PlaceAtFirstSlots(what, scene); });
  }
}

// As between the users of a plant: one user places the things in a folder
// every user may write into, another saves. In a sticky folder the saver may
// not remove them.
void ExpectUnharmedBesideWhatAnotherUserPlaced(const std::function<bool(const Scene&)>& place) {
  for (mode_t folderMode : {0777, 01777}) {
    SCOPED_TRACE(folderMode & S_ISVTX ? "sticky folder" : "folder");
    TempDir dir;
    const Scene scene(dir);
    chmod(dir.str().c_str(), 0755);
    for (const std::string& path : {dir / "home", scene.outsideFile, scene.outsideFolder})
      ASSERT_EQ(chown(path.c_str(), kSaver, kSaver), 0);
    chmod(scene.data.c_str(), folderMode);
    ASSERT_EQ(InChild(kSaver, [&] { return platform::WriteFileAtomically(scene.data + "/x.dat", "old"); }),
              Ended::Done);

    ExpectSaveAndCreationUnharmed(scene, kSaver,
                                  [&] { return InChild(kPlacer, [&] { return place(scene); }) == Ended::Done; });
  }
}

TEST(FileIo, WhatAnotherUserPlacesInASharedFolderNeitherLeadsASaveElsewhereNorBlocksIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  for (Placed what : {Placed::LinkToFileOutside, Placed::LinkToFolderOutside, Placed::Pipe, Placed::Folder,
                      Placed::FileOfAnotherUser}) {
    SCOPED_TRACE(Name(what));
    ExpectUnharmedBesideWhatAnotherUserPlaced([what](const Scene& scene) { return PlaceAtFirstSlots(what, scene); });
  }
}

// Earlier versions named their temporary files with a number from 0 to 15,
// which anybody could take first: folders at all of those names (and more)
// stop neither a save nor a creation.
TEST(FileIo, FoldersAtEveryNameEarlierVersionsWroteAtStopNoSaveAndNoCreation) {
  for (int count : {16, 64}) {
    SCOPED_TRACE(std::to_string(count) + " folders");
    auto placeFolders = [count](const Scene& scene) {
      for (int n = 0; n < count; ++n)
        for (const std::string& name : {Slot(scene.data, "x.dat", n), FolderSlot(scene.data, n)})
          if (mkdir(name.c_str(), 0777) != 0 && errno != EEXIST) return false;
      return true;
    };
    {
      TempDir dir;
      const Scene scene(dir);
      WriteBytes(scene.data + "/x.dat", "old");
      ExpectSaveAndCreationUnharmed(scene, std::nullopt, [&] { return placeFolders(scene); });
    }
    if (geteuid() == 0)
      ExpectUnharmedBesideWhatAnotherUserPlaced(placeFolders);
    else
      std::cout << "not run: placed by another user (only root may run a test as two other users)\n";
  }
}

// A take-over of a lock file holds a token beside it; something placed at
// the token's name is no token of a running take-over.
TEST(FileIo, WhatSitsAtATakeOverTokensNameNeitherLeadsElsewhereNorStopsTheTakeOver) {
  for (Placed what : {Placed::LinkToFileOutside, Placed::LinkToFolderOutside, Placed::Pipe}) {
    SCOPED_TRACE(Name(what));
    TempDir dir;
    const Scene scene(dir);
    const std::string lock = scene.data + "/l.lck";
    WriteBytes(lock, "old");
    std::string read;
    platform::FileIdentity identity;
    ASSERT_TRUE(platform::ReadFileBytes(lock, read, identity));
    ASSERT_TRUE(Place(what, platform::TakeOverTokenName(scene.data + "/l.lck"), scene));

    EXPECT_EQ(InChild(std::nullopt,
                      [&] {
                        return platform::ReplaceFileIfUnchanged(lock, identity, read, "mine") ==
                               platform::ReplaceResult::Replaced;
                      }),
              Ended::Done);
    ExpectOwnFileWith(lock, geteuid(), "mine");
    ExpectOutsideUnchanged(scene);
  }
}

// What can never leave the token's name makes the take-over busy: Changed
// would make the caller read and ask again, each time after waiting for the
// token.
TEST(FileIo, WhatCanNeverLeaveATakeOverTokensNameFailsTheTakeOver) {
  struct Case {
    Placed what;
    bool byAnotherUserInAStickyFolder;
  };
  for (const Case& c : {Case{Placed::Folder, false}, Case{Placed::LinkToFileOutside, true}, Case{Placed::Pipe, true}}) {
    SCOPED_TRACE(std::string(Name(c.what)) + (c.byAnotherUserInAStickyFolder ? ", another user's, sticky folder" : ""));
    if (c.byAnotherUserInAStickyFolder && geteuid() != 0) {
      std::cout << "not run: " << Name(c.what) << " (only root may run a test as two other users)\n";
      continue;
    }
    TempDir dir;
    const Scene scene(dir);
    const std::string lock = scene.data + "/l.lck", token = platform::TakeOverTokenName(lock);
    std::optional<uid_t> taker;
    if (c.byAnotherUserInAStickyFolder) {
      taker = kSaver;
      chmod(dir.str().c_str(), 0755);
      chmod(scene.data.c_str(), 01777);
      ASSERT_EQ(InChild(kPlacer, [&] { return Place(c.what, token, scene); }), Ended::Done);
    } else {
      ASSERT_TRUE(Place(c.what, token, scene));
    }
    ASSERT_EQ(InChild(taker, [&] { return platform::WriteFileAtomically(lock, "old"); }), Ended::Done);

    EXPECT_EQ(InChild(taker,
                      [&] {
                        std::string read;
                        platform::FileIdentity identity;
                        return platform::ReadFileBytes(lock, read, identity) &&
                               platform::ReplaceFileIfUnchanged(lock, identity, read, "mine") ==
                                   platform::ReplaceResult::Busy;
                      }),
              Ended::Done)
        << "the take-over says it failed";
    EXPECT_EQ(ReadBytes(lock), "old");
    ExpectOutsideUnchanged(scene);
  }
}

// A program that locks every take-over token of the file the moment it
// appears (opened as soon as it may be, held for good): as another user, or
// as another program of the same user where none is given.
pid_t StartTokenGrabber(std::optional<uid_t> user, const std::string& token) {
  pid_t child = fork();
  if (child == 0) {
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(3);
    ino_t held = 0;
    for (;;) {
      const int fd = open(token.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
      struct stat st {};
      if (fd < 0) continue;
      if (fstat(fd, &st) != 0 || st.st_ino == held) {
        close(fd);
        continue;
      }
      held = st.st_ino;
      flock(fd, LOCK_EX);  // kept: the file stays open and locked
    }
  }
  return child;
}

// The replace returns within its bound whoever locks its token, and the file
// then holds the old bytes or the new ones, whole. Another user cannot open
// the token before the replace holds it: the replace always gets through.
TEST(FileIo, AReplaceReturnsWhoeverLocksItsTakeOverTokenTheMomentItAppears) {
  for (const bool otherUser : {false, true}) {
    SCOPED_TRACE(otherUser ? "another user" : "another program of the same user");
    if (otherUser && geteuid() != 0) {
      std::cout << "not run: another user (only root may run a test as two other users)\n";
      continue;
    }
    TempDir dir;
    const Scene scene(dir);
    const std::string file = scene.data + "/l.lck";
    std::optional<uid_t> replacer;
    if (otherUser) {
      replacer = kSaver;
      chmod(dir.str().c_str(), 0755);
      chmod(scene.data.c_str(), 01777);
    }
    const pid_t grabber =
        StartTokenGrabber(otherUser ? std::optional<uid_t>(kPlacer) : std::nullopt, platform::TakeOverTokenName(file));
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      const std::string old = "old " + std::to_string(round), mine = "mine " + std::to_string(round);
      ASSERT_EQ(InChild(replacer, [&] { return platform::WriteFileAtomically(file, old); }), Ended::Done);
      // The child's alarm (ten times the bound) tells a replace that waits.
      EXPECT_EQ(InChild(replacer,
                        [&] {
                          std::string read;
                          platform::FileIdentity identity;
                          if (!platform::ReadFileBytes(file, read, identity)) return false;
                          switch (platform::ReplaceFileIfUnchanged(file, identity, read, mine)) {
                            case platform::ReplaceResult::Replaced:
                              return ReadBytes(file) == mine;
                            case platform::ReplaceResult::Busy:
                              return !otherUser && ReadBytes(file) == old;
                            default:
                              return false;
                          }
                        }),
                Ended::Done);
    }
    kill(grabber, SIGKILL);
    waitpid(grabber, nullptr, 0);
  }
}

// Whatever a link at a file's own name leads to is not read, by any reader:
// the readers take the name as it is. A link to a folder above it leads
// there as any folder does (a data folder or "#daten" linked elsewhere).
TEST(FileIo, NoReaderReadsThroughALinkAtTheFilesOwnName) {
  TempDir dir;
  const Scene scene(dir);
  const std::string link = scene.data + "/x.dat", copy = scene.data + "/copy.dat";
  ASSERT_TRUE(Place(Placed::LinkToFileOutside, link, scene));
  EXPECT_EQ(InChild(std::nullopt,
                    [&] {
                      std::string bytes;
                      std::vector<std::string> lines;
                      platform::FileIdentity identity;
                      return platform::IsLink(link) && !platform::ReadFileBytes(link, bytes) &&
                             !platform::ReadFileBytes(link, bytes, identity) && !platform::ReadFileInto(link, bytes) &&
                             !platform::ReadTextFile(link, bytes) && !platform::ReadTextLines(link, lines) &&
                             !platform::IsReadableFile(link) && !platform::CopyFileAtomically(link, copy) &&
                             platform::ReplaceFileIfUnchanged(link, identity, "secret\n", "mine") ==
                                 platform::ReplaceResult::Changed;
                    }),
            Ended::Done);
  EXPECT_TRUE(platform::IsLink(link)) << "the link is left as it is";
  EXPECT_FALSE(std::filesystem::exists(copy));
  ExpectOutsideUnchanged(scene);

  const std::string linkedFolder = dir / "linked", realFolder = dir / "real";
  WriteBytes(realFolder + "/f.dat", "through a folder");
  ASSERT_EQ(symlink(realFolder.c_str(), linkedFolder.c_str()), 0);
  std::string bytes;
  EXPECT_TRUE(platform::ReadFileBytes(linkedFolder + "/f.dat", bytes));
  EXPECT_EQ(bytes, "through a folder");
  EXPECT_TRUE(platform::WriteFileAtomically(linkedFolder + "/f.dat", "new"));
  EXPECT_EQ(ReadBytes(realFolder + "/f.dat"), "new");
}

TEST(FileIo, AReaderRefusesWhatIsNoFileWithoutWaitingOnIt) {
  for (Placed what : {Placed::Pipe, Placed::Folder}) {
    SCOPED_TRACE(Name(what));
    TempDir dir;
    const Scene scene(dir);
    const std::string path = scene.data + "/x.dat";
    ASSERT_TRUE(Place(what, path, scene));
    EXPECT_EQ(InChild(std::nullopt,
                      [&] {
                        std::string bytes;
                        platform::FileIdentity identity;
                        return !platform::IsReadableFile(path) && !platform::ReadFileBytes(path, bytes) &&
                               !platform::ReadFileBytes(path, bytes, identity) &&
                               !platform::CopyFileAtomically(path, scene.data + "/copy");
                      }),
              Ended::Done);
  }
}

// A script written for running by hand gets the execute permission; a link
// placed at its name gives it to no file elsewhere.
TEST(FileIo, AScriptIsMadeExecutableOnlyAtItsOwnName) {
  TempDir dir;
  const Scene scene(dir);
  const std::string script = scene.data + "/makepdf.sh", linked = scene.data + "/linked.sh";
  WriteBytes(script, "#!/bin/sh\n");
  chmod(script.c_str(), 0644);
  ASSERT_EQ(symlink(scene.outsideFile.c_str(), linked.c_str()), 0);

  EXPECT_TRUE(platform::MakeExecutable(script));
  struct stat st {};
  ASSERT_EQ(stat(script.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_FALSE(platform::MakeExecutable(linked));
  ExpectOutsideUnchanged(scene);
}

}  // namespace
