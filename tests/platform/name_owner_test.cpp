// Who owns a name in a shared folder: the names of the writers' files, and
// the folders of the user's own.
#include "platform/name_owner.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"
#include "tests/support/file_stamps.h"
#include "tests/support/folder_events.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(NameOwner, AWritersNameIsReadFromItsEndWithTheComputerWhole) {
  struct Case {
    const char* name;
    std::optional<platform::WriterName> expected;
  };
  using W = platform::WriterName;
  const Case cases[] = {
      {".x.dat.gravimo-tmp.pc1.q8x0d2k4m1za", W{"x.dat", "pc1"}},
      {".x.dat.gravimo-tmp.pc1.lab.q8x0d2k4m1za", W{"x.dat", "pc1.lab"}},
      {".x.dat.gravimo-tmp.pc10.q8x0d2k4m1za", W{"x.dat", "pc10"}},
      {".x.gravimo-tmp.dat.gravimo-tmp.pc1.q8x0d2k4m1za", W{"x.gravimo-tmp.dat", "pc1"}},
      {".x.dat.gravimo-tmp.pc1.15", W{"x.dat", "pc1"}},  // an earlier version's, numbered
      {".gravimo-tmp.pc1.3", W{"", "pc1"}},              // an earlier version's new file
      {".gravimo-tmp.pc1.q8x0d2k4m1za", std::nullopt},
      {".x.dat.gravimo-tmp.pc1.16", std::nullopt},
      {".x.dat.gravimo-tmp.pc1.q8x0d2k4m1z", std::nullopt},
      {".x.dat.gravimo-tmp.pc1.Q8X0D2K4M1ZA", std::nullopt},
      {".x.dat.gravimo-tmp..q8x0d2k4m1za", std::nullopt},
      {"x.dat.gravimo-tmp.pc1.q8x0d2k4m1za", std::nullopt},
      {".x.dat.gravimo-takeover", std::nullopt},
      {"#230104233000.labnr", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = platform::ParseWriterName(c.name);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->target, c.expected->target);
    EXPECT_EQ(parsed->computer, c.expected->computer);
  }
  const auto own = platform::ParseWriterName(fs::path(platform::TemporaryName("/d/x.dat")).filename().string());
  ASSERT_TRUE(own);
  EXPECT_TRUE(platform::IsThisComputers(*own));
  EXPECT_EQ(own->target, "x.dat");
}

// Runs the work in a child process as the user, in the other groups given;
// true when it returned true.
bool AsUser(uid_t user, const std::function<bool()>& work, const std::vector<gid_t>& groups = {}) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(3);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Names that carry this computer's temporary-file mark but are another
// user's. In a sticky folder this user may not remove them; in a folder
// everybody may write, of mode 0, this user may remove them but not open
// them. The first write into the folder opens none of them: the first kind
// is passed over by its status, the second judged by its age on the file
// system's clock (kept while young, removed once it stood still longer
// than any writer takes).
TEST(FileIo, TheSweepOpensNoNameThisUserMayNotOpenOrRemove) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  struct Case {
    const char* what;
    mode_t folderMode, nameMode;
    bool aged, removed;
  };
  for (const Case& c : {Case{"a sticky folder", 01777, 0644, true, false},
                        Case{"a folder all may write, names of a moment ago", 0777, 0, false, false},
                        Case{"a folder all may write, names of long ago", 0777, 0, true, true}}) {
    SCOPED_TRACE(c.what);
    constexpr uid_t kPlacer = 65533, kWriter = 65534;
    TempDir dir;
    chmod(dir.str().c_str(), c.folderMode);
    const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
    std::set<std::string> placed;
    ASSERT_TRUE(AsUser(kPlacer, [&] {
      for (int n = 0; n < 200; ++n) {
        const std::string name = ".x.dat" + mark + "q8x0d2k4" + std::to_string(1000 + n);
        WriteBytes(dir / name, "half");
        if (chmod((dir / name).c_str(), c.nameMode) != 0) return false;
      }
      return true;
    }));
    for (const auto& entry : fs::directory_iterator(dir.path())) placed.insert(entry.path().filename().string());
    ASSERT_EQ(placed.size(), 200u);
    std::optional<testing_support::MadeSoFarLooksOlder> aged;
    if (c.aged) aged.emplace(dir.path(), std::chrono::minutes(2));

    testing_support::FolderEvents events(dir.str(), IN_OPEN);
    ASSERT_TRUE(events.Watching());
    EXPECT_TRUE(AsUser(kWriter, [&] { return platform::WriteFileAtomically(dir / "y.dat", "new"); }));
    std::set<std::string> opened;
    for (const std::string& name : events.Names()) opened.insert(name);
    for (const std::string& name : placed) EXPECT_FALSE(opened.contains(name)) << name << " was opened";
    for (const std::string& name : placed) EXPECT_NE(fs::exists(dir / name), c.removed) << name;
    EXPECT_EQ(ReadBytes(dir / "y.dat"), "new");
  }
}

// Leftovers of this computer that another user made, open to their group:
// the sweep of a user in that group (not its own) opens them and judges
// them by their hold, one nobody holds goes at once, one held stays; one of
// a group the user is not in is not opened, and young, it stays.
TEST(FileIo, TheSweepJudgesByTheirHoldTheLeftoversThisUserMayOpenThroughAGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  constexpr uid_t kPlacer = 65533, kWriter = 65534;
  constexpr gid_t kShared = 65532, kOtherGroup = 65531;
  struct Case {
    const char* what;
    gid_t group;
    bool held, stays;
  };
  const Case cases[] = {{"of a group of the user's, nobody holds it", kShared, false, false},
                        {"of a group of the user's, held", kShared, true, true},
                        {"of a group the user is not in", kOtherGroup, false, true}};
  TempDir dir;
  chmod(dir.str().c_str(), 0777);
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  std::vector<int> holds;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = dir / (".x" + std::to_string(i) + ".dat" + mark + "q8x0d2k4m1za");
    WriteBytes(name, "half");
    ASSERT_EQ(chown(name.c_str(), kPlacer, cases[i].group), 0);
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);
    if (!cases[i].held) continue;
    holds.push_back(open(name.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(holds.back(), LOCK_EX), 0);
  }
  EXPECT_TRUE(AsUser(kWriter, [&] { return platform::WriteFileAtomically(dir / "y.dat", "new"); }, {kShared}));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(fs::exists(dir / (".x" + std::to_string(i) + ".dat" + mark + "q8x0d2k4m1za")), cases[i].stays);
  }
  for (int fd : holds) close(fd);
  EXPECT_EQ(ReadBytes(dir / "y.dat"), "new");
}

// The cache folder is used only when it is a real folder of the user's own
// that nobody else may write into; what is found otherwise keeps its mode
// and gets no file.
TEST(PrivateFolder, IsUsedOnlyWhenItIsARealFolderOfTheUsersOwnWritableByNobodyElse) {
  enum class Found { Nothing, OwnFolder, LinkToAFolder, AnotherUsersFolder, GroupWritableFolder };
  struct Case {
    const char* what;
    Found found;
    bool used;
  };
  for (const Case& c :
       {Case{"nothing: made anew", Found::Nothing, true}, Case{"a folder of its own", Found::OwnFolder, true},
        Case{"a link to another folder", Found::LinkToAFolder, false},
        Case{"a folder of another user", Found::AnotherUsersFolder, false},
        Case{"a group-writable folder", Found::GroupWritableFolder, false}}) {
    SCOPED_TRACE(c.what);
    if (c.found == Found::AnotherUsersFolder && geteuid() != 0) {
      std::cout << "not run: " << c.what << " (a folder can be given to another user by root only)\n";
      continue;
    }
    TempDir dir;
    const std::string folder = dir / "cache/gravimo", target = dir / "shared";
    fs::create_directories(target);
    chmod(target.c_str(), 0777);
    fs::create_directories(dir / "cache");
    switch (c.found) {
      case Found::Nothing:
        break;
      case Found::OwnFolder:
        fs::create_directory(folder);
        chmod(folder.c_str(), 0700);
        break;
      case Found::LinkToAFolder:
        fs::create_directory_symlink(target, folder);
        break;
      case Found::AnotherUsersFolder:
        fs::create_directory(folder);
        chmod(folder.c_str(), 0700);
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        break;
      case Found::GroupWritableFolder:
        fs::create_directory(folder);
        chmod(folder.c_str(), 0770);
        break;
    }
    struct stat before {};
    lstat(folder.c_str(), &before);

    platform::PrivateFolder open;
    EXPECT_EQ(open.Open(folder, true), c.used);
    if (open.IsOpen()) {
      EXPECT_TRUE(platform::WriteFileAtomically(open.PathOf("labornummern-1"), "cache"));
      EXPECT_EQ(ReadBytes(folder + "/labornummern-1"), "cache");
      struct stat st {};
      ASSERT_EQ(lstat(folder.c_str(), &st), 0);
      EXPECT_TRUE(S_ISDIR(st.st_mode));
      EXPECT_EQ(st.st_mode & 022, 0u);
    } else {
      struct stat after {};
      ASSERT_EQ(lstat(folder.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode) << "its mode stays";
      struct stat shared {};
      ASSERT_EQ(stat(target.c_str(), &shared), 0);
      EXPECT_EQ(shared.st_mode & 07777, 0777u) << "what a link leads to keeps its mode";
      EXPECT_TRUE(fs::is_empty(target)) << "nothing is written through a link";
      if (c.found != Found::LinkToAFolder) {
        EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written there";
      }
    }
  }
}

// Once opened, the folder's files are reached through it: what is put at
// its name afterwards leads nothing elsewhere.
TEST(PrivateFolder, AFolderSwappedForALinkAfterItWasOpenedLeadsNoWriteElsewhere) {
  TempDir dir;
  const std::string folder = dir / "gravimo", moved = dir / "moved", target = dir / "shared";
  fs::create_directories(target);
  platform::PrivateFolder open;
  ASSERT_TRUE(open.Open(folder, true));
  fs::rename(folder, moved);
  fs::create_directory_symlink(target, folder);
  EXPECT_TRUE(platform::WriteFileAtomically(open.PathOf("labornummern-1"), "cache"));
  EXPECT_TRUE(fs::is_empty(target));
  EXPECT_EQ(ReadBytes(moved + "/labornummern-1"), "cache");
}

}  // namespace

namespace {

// A name judged gone by its hold goes only while the sweep holds it: a
// writer that made its file a moment before the judgement and takes its
// hold after it (as MakeHeldFile does) keeps its file; once nobody holds
// it, it goes.
TEST(NameOwner, AWriterThatTookItsHoldAfterTheJudgementKeepsItsFile) {
  TempDir dir;
  const std::string target = dir / "x.dat", name = platform::TemporaryName(target);
  const int writer = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(writer, 0);
  struct stat st {};
  ASSERT_EQ(lstat(name.c_str(), &st), 0);
  platform::WriterJudge judge(dir.path());
  bool seen = false;
  ASSERT_EQ(judge.Judge(name, st, true, &seen), platform::Writer::Gone);
  EXPECT_TRUE(seen) << "judged by its hold";

  ASSERT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(platform::IsFileAt(writer, name)) << "the writer holds its file";
  EXPECT_FALSE(judge.RemoveGone(name, st, target));
  EXPECT_TRUE(platform::IsFileAt(writer, name)) << "the writer's file stays at its name";

  close(writer);
  EXPECT_TRUE(judge.RemoveGone(name, st, target));
  EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0) << "nothing left aside";
}

// A creation found gone (its placeholder and the names beside it seen
// released) that gives its file the name before the take-over moved its
// names aside is not stopped: the take-over finds the name changed, the
// file stays, and every name beside it is put back where it was.
TEST(NameOwner, ACreationThatGaveItsFileTheNameMeanwhileIsNotStopped) {
  TempDir dir;
  const std::string path = dir / "x.dat";
  const int placeholder = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IWUSR);
  ASSERT_GE(placeholder, 0);
  close(placeholder);
  const std::string creation = platform::TemporaryName(path), mark = platform::TemporaryName(path);
  WriteBytes(creation, "whole");
  WriteBytes(mark, "");
  const auto found = platform::FindPlaceholder(path);
  ASSERT_TRUE(found);
  ASSERT_EQ(found->creation, platform::Writer::Gone);
  ASSERT_EQ(found->namedBy.size(), 2u);

  ASSERT_EQ(rename(creation.c_str(), path.c_str()), 0) << "the creation gives its file the name";
  EXPECT_FALSE(platform::StopCreation(*found, path, platform::WriterFence()));
  EXPECT_EQ(ReadBytes(path), "whole");
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) left.insert(entry.path().string());
  EXPECT_EQ(left, (std::set<std::string>{path, mark})) << "the name beside it is back, nothing left aside";
}

// A writer's mode follows the user's mask, and asking it never lifts the
// mask: a file another thread makes meanwhile is never open to everybody.
TEST(NameOwner, TheDefaultModeFollowsTheMaskAndAskingItNeverLiftsIt) {
  const mode_t before = umask(027);
  EXPECT_EQ(platform::DefaultFileMode(), mode_t{0640});
  umask(022);
  EXPECT_EQ(platform::DefaultFileMode(), mode_t{0644});
  testing_support::TempDir dir;
  std::atomic<bool> done{false};
  std::thread asking([&] {
    while (!done) (void)platform::DefaultFileMode();
  });
  int open = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string path = dir / ("f" + std::to_string(i));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    struct stat st {};
    fstat(fd, &st);
    if (st.st_mode & S_IWOTH) ++open;
    ::close(fd);
  }
  done = true;
  asking.join();
  umask(before);
  EXPECT_EQ(open, 0) << "files made while the mode was asked, writable by everybody";
}

// A take-over token another user left long ago, which this user may not
// open, goes as a leftover whatever the last failed call of the program
// left in errno (it is never taken for a token gone meanwhile).
TEST(NameOwner, AnotherUsersTokenLeftLongAgoGoesWhateverErrnoSays) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  TempDir dir;
  chmod(dir.str().c_str(), 0777);
  const int errors[] = {0, ENOENT};
  for (const int error : errors) {
    const std::string token = platform::TakeOverTokenName(dir / ("x" + std::to_string(error) + ".dat"));
    WriteBytes(token, "otherpc\n");
    chmod(token.c_str(), 0600);
  }
  const testing_support::MadeSoFarLooksOlder aged(dir.path(), std::chrono::minutes(2));
  for (const int error : errors) {
    SCOPED_TRACE("errno " + std::to_string(error));
    const std::string token = platform::TakeOverTokenName(dir / ("x" + std::to_string(error) + ".dat"));
    EXPECT_TRUE(AsUser(65534, [&] {
      platform::WriterJudge judge(dir.path());
      errno = error;
      return platform::RemoveTokenIfLeftOver(token, judge) == platform::TokenFound::Gone;
    }));
    EXPECT_FALSE(fs::exists(token)) << "it went";
  }
}

// A write that its writer gave up (its holds older than it may act on: the
// age after which names count as left over shrunk to nothing) is told as
// given up (WriteGaveUp), nothing of it written and no name of it left; a
// write that failed otherwise, or the next one that succeeds, is not.
TEST(NameOwner, AWriteItsWriterGaveUpIsToldSoAndOnlyThatOne) {
  TempDir dir;
  WriteBytes(dir / "x.dat", "old");
  std::string read;
  platform::FileIdentity identity;
  ASSERT_TRUE(platform::ReadFileBytes(dir / "x.dat", read, identity));
  struct Write {
    const char* what;
    std::function<bool()> write;
  };
  const Write writes[] = {
      {"save", [&] { return platform::WriteFileAtomically(dir / "x.dat", "new"); }},
      {"creation", [&] { return platform::CreateFileExclusively(dir / "y.dat", "new"); }},
      {"replace",
       [&] {
         return platform::ReplaceFileIfUnchanged(dir / "x.dat", identity, read, "new") ==
                platform::ReplaceResult::Replaced;
       }},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.what);
    platform::SetWriterGoneAfter(std::chrono::milliseconds(1));
    EXPECT_FALSE(write.write());
    EXPECT_TRUE(platform::WriteGaveUp());
    platform::SetWriterGoneAfter(std::chrono::milliseconds(0));
    EXPECT_EQ(ReadBytes(dir / "x.dat"), "old");
    EXPECT_FALSE(fs::exists(dir / "y.dat"));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"x.dat"}) << "no name of it left";

    EXPECT_FALSE(platform::WriteFileAtomically(dir / "kein/ordner.dat", "new"));
    EXPECT_FALSE(platform::WriteGaveUp()) << "a write that failed otherwise";
  }
  EXPECT_TRUE(platform::WriteFileAtomically(dir / "x.dat", "new"));
  EXPECT_FALSE(platform::WriteGaveUp());
}
}  // namespace
