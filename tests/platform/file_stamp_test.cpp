// A file's stamp tells every change of its bytes, whoever makes it and
// however: what a reading gives with the bytes is what a look at the name
// gives, and any change after gives another.
#include "platform/file_stamp.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/file_io.h"
#include "tests/support/as_user.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteBytes;

TEST(FileStamp, EveryChangeOfAFileGivesItAnotherStamp) {
  struct {
    const char* what;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"written in place, the same size", [](const std::string& f) { WriteBytes(f, "VERI_ID=2\r\n"); }},
      {"cut short and written again", [](const std::string& f) { WriteBytes(f, "VERI_ID=1\r\nLABORNUMMER=2\r\n"); }},
      {"replaced whole", [](const std::string& f) { ASSERT_TRUE(platform::WriteFileAtomically(f, "VERI_ID=1\r\n")); }},
      {"removed and made anew",
       [](const std::string& f) {
         fs::remove(f);
         WriteBytes(f, "VERI_ID=1\r\n");
       }},
      {"its permissions changed", [](const std::string& f) { ASSERT_EQ(chmod(f.c_str(), 0640), 0); }},
      // Setting the modification time back is itself a change.
      {"its modification time set back",
       [](const std::string& f) { fs::last_write_time(f, fs::last_write_time(f) - std::chrono::hours(24 * 365)); }},
  };
  for (const auto& c : cases) {
    testing_support::TempDir dir;
    const std::string file = dir / "#1.labnr";
    WriteBytes(file, "VERI_ID=1\r\n");
    const platform::OpenFolder folder(dir.path());
    ASSERT_TRUE(folder.IsOpen());
    const std::optional<platform::FileStamp> before = folder.StampOf("#1.labnr");
    ASSERT_TRUE(before) << c.what;
    std::string bytes;
    platform::FileStamp read;
    ASSERT_TRUE(platform::ReadFileInto(file, bytes, read));
    EXPECT_EQ(read, *before) << c.what << ": the reading's stamp is the look's";
    EXPECT_EQ(before->size, bytes.size());
    std::string inFolder;
    platform::FileStamp readInFolder;
    ASSERT_TRUE(folder.ReadInto("#1.labnr", inFolder, readInFolder));
    EXPECT_EQ(readInFolder, *before) << c.what << ": read in the open folder";
    EXPECT_EQ(inFolder, bytes);
    testing_support::WaitPastChangeTime(file);
    c.change(file);
    const std::optional<platform::FileStamp> after = folder.StampOf("#1.labnr");
    ASSERT_TRUE(after) << c.what;
    EXPECT_NE(*after, *before) << c.what;
  }
}

TEST(FileStamp, OnlyARegularFileHasOne) {
  testing_support::TempDir dir;
  WriteBytes(dir / "datei", "x");
  fs::create_directory(dir / "ordner");
  fs::create_symlink(dir / "datei", dir / "verweis");
  const platform::OpenFolder folder(dir.path());
  EXPECT_FALSE(folder.StampOf("fehlt"));
  EXPECT_FALSE(folder.StampOf("ordner"));
  EXPECT_FALSE(folder.StampOf(""));
  ASSERT_TRUE(folder.StampOf("datei"));
  EXPECT_EQ(folder.StampOf("verweis"), folder.StampOf("datei")) << "a link is followed";
  EXPECT_FALSE(platform::OpenFolder(dir / "fehlt").StampOf("datei"));
}

// A reading in the open folder takes what a reading by path takes: a file,
// never what a link at the name leads to, and a pipe is refused without
// waiting for a writer.
TEST(FileStamp, AReadingInTheOpenFolderTakesOnlyAFile) {
  testing_support::TempDir dir;
  WriteBytes(dir / "datei", "VERI_ID=1\r\n");
  fs::create_directory(dir / "ordner");
  fs::create_symlink(dir / "datei", dir / "verweis");
  ASSERT_EQ(mkfifo((dir / "rohr").c_str(), 0666), 0);
  const platform::OpenFolder folder(dir.path());
  for (const char* name : {"datei", "verweis", "ordner", "rohr", "fehlt", ""}) {
    std::string bytes = "vorher";
    platform::FileStamp stamp;
    const bool read = folder.ReadInto(name, bytes, stamp);
    EXPECT_EQ(read, std::string(name) == "datei") << name;
    if (read) {
      EXPECT_EQ(bytes, "VERI_ID=1\r\n");
      EXPECT_EQ(stamp, folder.StampOf(name));
    }
  }
  std::string bytes;
  platform::FileStamp stamp;
  EXPECT_FALSE(platform::OpenFolder(dir / "fehlt").ReadInto("datei", bytes, stamp));
}

// A folder its users may enter but not list (x without r, as a lab may give
// the shared lab-number folder): each file is stamped and read by name in
// the open folder as by its whole path; only a listing needs the right to
// read the folder. Another user tries it where the test runs as root, else
// this user on a folder it may not list itself.
TEST(FileStamp, AFolderThatMayNotBeListedIsReadByName) {
  const bool root = geteuid() == 0;
  testing_support::TempDir dir;
  const fs::path folder = dir / "labornummern";
  const std::string file = folder / "#1.labnr";
  WriteBytes(file, "VERI_ID=1\r\n");
  ASSERT_EQ(chmod(dir.str().c_str(), 0711), 0);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(chmod(folder.c_str(), root ? 0711 : 0311), 0);
  const int exitCode = testing_support::ExitCodeAs(root ? std::optional<uid_t>(65534) : std::nullopt, [&] {
    std::string bytes;
    platform::FileStamp stamp;
    if (!platform::ReadFileInto(file, bytes, stamp)) return 1;  // by its whole path
    const platform::OpenFolder offen(folder);
    if (!offen.IsOpen()) return 2;
    if (offen.StampOf("#1.labnr") != stamp) return 3;
    std::string inFolder;
    platform::FileStamp read;
    if (!offen.ReadInto("#1.labnr", inFolder, read) || inFolder != bytes || read != stamp) return 4;
    if (offen.StampOf("fehlt.labnr")) return 5;
    std::vector<std::string> names;
    if (platform::ListFolderFiles(folder, names)) return 6;  // a listing needs r
    return 0;
  });
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(exitCode, 0) << "1: not read by its path, 2: the folder not opened, 3: no stamp, 4: not read in the "
                            "open folder, 5: a stamp of a missing file, 6: listed";
}

// A change is settled once the file system's own clock has passed it, told
// by a time it gave (the folder's change time) before the file was looked
// at: this computer's clock, however wrong, and the file system's tick,
// however coarse, play no part.
TEST(FileStamp, AChangeIsSettledOnlyOnceTheFileSystemsClockHasPassedIt) {
  testing_support::TempDir dir;
  const std::string file = dir / "datei";
  WriteBytes(file, "x");
  const platform::FileStamp stamp = *testing_support::StampOf(file);
  const std::optional<long long> vorher = platform::FolderChangeTime(dir.path());
  ASSERT_TRUE(vorher);
  EXPECT_FALSE(platform::IsSettled(stamp, *vorher)) << "the folder changed with the file's making, not after it";
  EXPECT_FALSE(platform::IsSettled(stamp, stamp.ctimeNs)) << "the same tick";
  testing_support::WaitPastChangeTime(file);  // a probe made and removed after the file
  const std::optional<long long> nachher = platform::FolderChangeTime(dir.path());
  ASSERT_TRUE(nachher);
  EXPECT_TRUE(platform::IsSettled(stamp, *nachher));
  EXPECT_FALSE(platform::FolderChangeTime(file)) << "a file is no folder";
  EXPECT_FALSE(platform::FolderChangeTime(dir / "fehlt"));

  // On a file server whose clock stands still in whole seconds, nothing
  // written while it stands is settled, whatever this computer's clock says.
  testing_support::FileSystemSecondStandsStill server;
  WriteBytes(dir / "neu", "y");
  const platform::FileStamp neu = *testing_support::StampOf(dir / "neu");
  EXPECT_EQ(neu.ctimeNs, server.Second());
  EXPECT_EQ(platform::FolderChangeTime(dir.path()), server.Second());
  EXPECT_FALSE(platform::IsSettled(neu, *platform::FolderChangeTime(dir.path())));
}

// The file system's present is the change time of a file the program wrote
// there at this start where that lies on the folder's file system; else of
// a file made for it, which leaves nothing behind.
TEST(FileStamp, TheFileSystemsPresentIsAFreshChangeTimeOfItsOwn) {
  testing_support::TempDir dir;
  const std::string lock = dir / "werk.lck";
  WriteBytes(lock, "held");
  // A file written on another file system (a memory one), where there is one.
  auto device = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_dev : dev_t{0};
  };
  std::string shm = "/dev/shm/gravimo-test-XXXXXX";
  const bool anderesSystem =
      device("/dev/shm") != 0 && device("/dev/shm") != device(dir.str()) && mkdtemp(shm.data()) != nullptr;
  const std::shared_ptr<void> aufraeumen(nullptr, [&](void*) {
    if (anderesSystem) fs::remove_all(shm);
  });
  if (anderesSystem) WriteBytes(shm += "/werk.lck", "held");
  fs::create_symlink(lock, dir / "link.lck");
  // A file made now gets a later change time than both.
  if (anderesSystem) testing_support::WaitPastChangeTime(shm);
  testing_support::WaitPastChangeTime(lock);
  const long long geschrieben = testing_support::StampOf(lock)->ctimeNs;
  const long long vorher = *platform::FolderChangeTime(dir.path());
  auto listed = [&] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    return names;
  };
  const std::set<std::string> names = listed();
  EXPECT_EQ(platform::FileSystemNow(dir.path(), lock), geschrieben);
  for (const std::string& zeuge : {std::string(), dir / "fehlt.lck", dir / "link.lck", anderesSystem ? shm : ""}) {
    const std::optional<long long> jetzt = platform::FileSystemNow(dir.path(), zeuge);
    ASSERT_TRUE(jetzt) << zeuge;
    EXPECT_GT(*jetzt, geschrieben) << zeuge << ": a file made for it now";
    EXPECT_GE(*jetzt, vorher) << zeuge;
    EXPECT_EQ(listed(), names) << zeuge << ": nothing is left behind";
  }
  EXPECT_FALSE(platform::FileSystemNow(dir / "fehlt"));
  EXPECT_FALSE(platform::FileSystemNow(lock)) << "a file is no folder";

  // It is the file system's clock as the program sees it: a file server's
  // clock that stands still in whole seconds gives its second.
  testing_support::FileSystemSecondStandsStill server;
  EXPECT_EQ(platform::FileSystemNow(dir.path()), server.Second());
  EXPECT_EQ(platform::FileSystemNow(dir.path(), lock), geschrieben / 1000000000LL * 1000000000LL);
}

}  // namespace
