// A lab's own data folder as the README makes it: the tool `datenordner`
// run from a copy of the installation, then each of the four programs
// started on the new folder as a user starts it (offscreen), each painted
// without a message.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/messages.h"
#include "tests/support/own_mounts.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_liste.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;

// The commands a text gives, each a line of its own (WholeLine), as typed.
std::vector<std::string> Befehle(const std::string& text) {
  std::vector<std::string> befehle;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);)
    if (IsWholeLine(zeile)) befehle.push_back(zeile.substr(2));
  return befehle;
}

class DatenordnerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::copy(GRAVIMO_INSTALL_DIR "/#systemdaten", Install() + "/#systemdaten", fs::copy_options::recursive);
    for (const char* program : {"datenordner", "werke", "veri", "gradix", "addressbook"})
      InstallProgramCopy(std::string(GRAVIMO_INSTALL_DIR "/") + program, Install() + "/" + program);
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Labor Daten"; }

  // Runs the installation's program to its end; its exit code.
  int Run(const std::vector<std::string>& argv) {
    return runs_.WaitForExit(runs_.Start(argv, dir_.str(), session_.Environment(), dir_ / "ausgabe"));
  }

  // Starts the program until its window is painted, then ends it as the
  // desktop would; nothing may have been told to the user.
  void StartsAndEnds(const std::vector<std::string>& argv) {
    SCOPED_TRACE(argv[0]);
    // Each start its own output: the last one's "shown" is not this one's.
    const std::string output = dir_ / ("ausgabe-" + fs::path(argv[0]).filename().string());
    const pid_t pid =
        runs_.StartUntilPainted(argv, dir_.str(), session_.Environment(), output, testing_support::kPaintedWithin);
    ASSERT_NE(pid, -1) << "painted; told: " << ReadBytes(session_.Log());
    kill(pid, SIGTERM);
    EXPECT_EQ(runs_.WaitForExit(pid), 0);
    EXPECT_EQ(ReadBytes(session_.Log()), "");
  }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

TEST_F(DatenordnerProgramTest, EveryProgramStartsOnANewDataFolder) {
  ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 0) << ReadBytes(dir_ / "ausgabe");
  EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), Data() + "\r\n");

  StartsAndEnds({Install() + "/werke"});
  StartsAndEnds({Install() + "/addressbook"});
  // The first plant, as "Neues Veri" makes it, opens in veri and gradix.
  CWerkeListe liste(Data());
  ASSERT_TRUE(liste.NeuesVeri("Kieswerk Nord"));
  const std::string plant = liste.Row(0).record->path;
  StartsAndEnds({Install() + "/veri", plant});
  StartsAndEnds({Install() + "/gradix", liste.Row(0).record->id + "|Kieswerk Nord"});
}

// The tool refuses a folder that holds anything; the programs stay on the
// data folder they had.
TEST_F(DatenordnerProgramTest, AFolderWithDataIsRefusedByTheProgram) {
  testing_support::WriteBytes(Data() + "/#daten/#werke/#230103080000.veri", "\r\nID=230103080000\r\n");
  testing_support::WriteBytes(Install() + "/datenpfad.txt", "/bisher\r\n");
  EXPECT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 1);
  EXPECT_EQ(Run({Install() + "/datenordner"}), 2);
  EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), "/bisher\r\n");
  EXPECT_EQ(ReadBytes(Data() + "/#daten/#werke/#230103080000.veri"), "\r\nID=230103080000\r\n");
}

// A fresh file system's root ("lost+found", which fsck keeps for itself),
// a folder a file manager has shown (its hidden ".directory") and a folder
// of other data, given to either command: where one refuses, the command it
// gives, run as it stands, makes or takes a data folder. No two commands
// send the user to each other.
TEST_F(DatenordnerProgramTest, TheCommandARefusalGivesDoesWhatItSays) {
  struct Fall {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* first;  // the command the user tries first
    bool refused;       // whether it refuses
  };
  const auto frisch = [](const std::string& ordner) {
    fs::create_directories(ordner + "/lost+found");
    testing_support::WriteBytes(ordner + "/lost+found/#12345", "gerettet");
    ::chmod((ordner + "/lost+found").c_str(), 0700);
  };
  const auto gezeigt = [](const std::string& ordner) {
    testing_support::WriteBytes(ordner + "/.directory", "[Dolphin]\nViewMode=1\n");
  };
  const auto andere = [](const std::string& ordner) { testing_support::WriteBytes(ordner + "/notizen.txt", "x"); };
  const Fall faelle[] = {
      {"a fresh file system, anlegen", frisch, "anlegen", false},
      {"a fresh file system, verwenden", frisch, "verwenden", true},
      {"a folder shown by a file manager, anlegen", gezeigt, "anlegen", false},
      {"a folder shown by a file manager, verwenden", gezeigt, "verwenden", true},
      {"a folder of other data, anlegen", andere, "anlegen", true},
      {"a folder of other data, verwenden", andere, "verwenden", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    fs::remove_all(Data());
    fs::create_directories(Data());
    fall.make(Data());
    std::vector<std::string> da;
    for (const auto& entry : fs::directory_iterator(Data())) da.push_back(entry.path().filename().string());

    // What it says on the terminal, refusals too.
    const int code =
        Run({"/bin/sh", "-c", "\"$0\" \"$1\" \"$2\" 2>&1", Install() + "/datenordner", fall.first, Data()});
    std::string gesagt = ReadBytes(dir_ / "ausgabe");
    if (fall.refused) {
      ASSERT_EQ(code, 1) << gesagt;
      // The one command given, a line of its own, run as it stands.
      const size_t start = gesagt.find("\n  \"" + Install() + "/datenordner\" ");
      ASSERT_NE(start, std::string::npos) << gesagt;
      const std::string befehl = gesagt.substr(start + 1, gesagt.find('\n', start + 1) - start - 1);
      ASSERT_EQ(Run({"/bin/sh", "-c", befehl}), 0) << befehl << "\n" << ReadBytes(dir_ / "ausgabe");
      gesagt = ReadBytes(dir_ / "ausgabe");
    } else {
      ASSERT_EQ(code, 0) << gesagt;
    }
    // Whatever it made, the installation now works with a data folder, and
    // what was there is as it was.
    std::string datenpfad = ReadBytes(Install() + "/datenpfad.txt");
    datenpfad.erase(datenpfad.find('\r'));
    EXPECT_TRUE(fs::is_directory(datenpfad + "/#daten/#werke")) << datenpfad;
    EXPECT_TRUE(fs::exists(datenpfad + "/#daten/#auftraggeberadressen")) << datenpfad;
    for (const std::string& name : da) EXPECT_TRUE(fs::exists(Data() + "/" + name)) << name;
    if (fs::exists(Data() + "/lost+found")) {
      EXPECT_EQ(ReadBytes(Data() + "/lost+found/#12345"), "gerettet");
    }
  }
}

// Every refusal of the tool leads somewhere. In each situation a user
// ("nobody") gives the command; it refuses, says why and names the next
// step: the user's commands, or the administrator's (with "sudo", run here
// by root) and then the user's. Done as it says, one after the other, they
// end in a data folder the installation works with. A file system mounted
// for reading only is told as such (a file system of the test's own; where
// the machine gives no right to mount, a shim stands in for it and for its
// mounting for writing).
TEST_F(DatenordnerProgramTest, EveryRefusalNamesANextStepThatEndsInADataFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as a user and as the administrator";
  constexpr uid_t kNobody = 65534;
  const bool eigeneMounts = testing_support::TakeOwnMounts();
  // The administrator's commands may make the lab's group and take the user
  // in: in a user database of the test's own, never the machine's.
  std::optional<testing_support::OwnUserDatabase> datenbank;
  if (eigeneMounts) datenbank.emplace(dir_.path() / "benutzer", "", "");
  const bool eigeneDatenbank = datenbank && datenbank->ok();
  fs::permissions(dir_.path(), fs::perms::all);
  ASSERT_EQ(::chown(Install().c_str(), kNobody, kNobody), 0);
  // The user's own folder, and folders only root may write into.
  const std::string home = dir_ / "home";
  const auto ihres = [&](const std::string& pfad) {
    for (const auto& entry : fs::recursive_directory_iterator(pfad)) ::lchown(entry.path().c_str(), kNobody, kNobody);
    ::lchown(pfad.c_str(), kNobody, kNobody);
  };
  const auto datenordner = [&](const std::string& ordner) {
    ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", ordner}), 0) << ReadBytes(dir_ / "ausgabe");
  };
  struct Fall {
    const char* what;
    const char* auftrag;
    std::string ordner;
    std::function<void()> make;
    std::string said;  // in the refusal
    bool nurLesbar = false;
  };
  const std::string verweigert = "wurde verweigert (keine Schreibrechte)";
  const Fall faelle[] = {
      {"a fresh file system's root that stayed root's 0755", "anlegen", dir_ / "frisch",
       [&] {
         fs::create_directories(dir_ / "frisch/lost+found");
         fs::permissions(dir_ / "frisch/lost+found", fs::perms::owner_all);
       },
       verweigert},
      {"a new folder where only root may write", "anlegen", dir_ / "srv/gravimo",
       [&] { fs::create_directories(dir_ / "srv"); }, verweigert},
      {"a file system mounted for reading only", "anlegen", dir_ / "nurlesbar", [] {}, "ist nur zum Lesen eingehängt",
       true},
      {"a folder of other data", "anlegen", home + "/Ablage",
       [&] { testing_support::WriteBytes(home + "/Ablage/notizen.txt", "x"); }, "enthält schon Daten"},
      {"the folder above the advised data folder", "verwenden", home + "/Freigabe",
       [&] {
         testing_support::WriteBytes(home + "/Freigabe/notizen.txt", "x");
         datenordner(home + "/Freigabe/Gravimo-Daten");
         testing_support::WriteBytes(Install() + "/datenpfad.txt", "/bisher\r\n");
       },
       "In ihm liegt der Datenordner \"" + home + "/Freigabe/Gravimo-Daten\""},
      {"a folder holding only an empty Gravimo-Daten, anlegen", "anlegen", home + "/Leer",
       [&] { fs::create_directories(home + "/Leer/Gravimo-Daten"); }, "anlegen \"" + home + "/Leer/Gravimo-Daten\""},
      {"a folder holding only an empty Gravimo-Daten, verwenden", "verwenden", home + "/Leer2",
       [&] { fs::create_directories(home + "/Leer2/Gravimo-Daten"); }, "anlegen \"" + home + "/Leer2/Gravimo-Daten\""},
      {"a new folder whose folder above is missing", "anlegen", home + "/oben/Daten", [] {},
       "mkdir -p \"" + home + "/oben\""},
      {"a file at the path", "anlegen", home + "/Datei", [&] { testing_support::WriteBytes(home + "/Datei", "x"); },
       "steht schon etwas, das kein Ordner ist"},
      {"a folder that is no data folder, verwenden", "verwenden", home + "/Dokumente",
       [&] { testing_support::WriteBytes(home + "/Dokumente/brief.txt", "x"); }, "ist kein Gravimo-Datenordner"},
      {"a folder that is not there, verwenden", "verwenden", home + "/Neu", [] {}, "existiert nicht"},
  };
  // Each situation on its own: one that fails leaves the others to be tried.
  const auto pruefe = [&](const Fall& fall) {
    fs::create_directories(home);
    fall.make();
    ihres(home);
    testing_support::WriteBytes(Install() + "/datenpfad.txt", "/bisher\r\n");
    std::map<std::string, std::string> shim;
    std::optional<testing_support::OwnMount> mount;
    if (fall.nurLesbar) {
      fs::create_directories(fall.ordner);
      if (eigeneMounts) {
        mount.emplace(testing_support::OwnMount::Tmpfs(fall.ordner, "mode=0755,uid=65534,gid=65534", true));
        ASSERT_TRUE(mount->mounted());
      } else {
        ihres(fall.ordner);
        shim = {{"LD_PRELOAD", GRAVIMO_TEST_DIR "/libread_only_shim.so"}, {"GRAVIMO_READ_ONLY", fall.ordner}};
      }
    }

    // The user's command, as typed, refused with what it says.
    auto sh = [&](const std::string& zeile, std::optional<uid_t> user, const std::map<std::string, std::string>& env) {
      fs::remove(dir_ / "ausgabe");
      return runs_.WaitForExit(
          runs_.Start({"/bin/sh", "-c", zeile + " 2>&1"}, dir_.str(), env, dir_ / "ausgabe", user));
    };
    ASSERT_EQ(sh("\"" + Install() + "/datenordner\" " + fall.auftrag + " \"" + fall.ordner + "\"", kNobody, shim), 1)
        << ReadBytes(dir_ / "ausgabe");
    const std::string gesagt = ReadBytes(dir_ / "ausgabe");
    EXPECT_NE(gesagt.find(fall.said), std::string::npos) << gesagt;
    if (fall.nurLesbar) {
      EXPECT_EQ(gesagt.find("keine Schreibrechte"), std::string::npos) << gesagt;
    }
    EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), "/bisher\r\n");
    if (!eigeneDatenbank &&
        (gesagt.find("sudo groupadd") != std::string::npos || gesagt.find("sudo usermod") != std::string::npos))
      return;  // without a user database of its own, the test changes none

    // Its next steps, done one after the other: the administrator's by root.
    const std::vector<std::string> schritte = Befehle(gesagt);
    ASSERT_FALSE(schritte.empty()) << gesagt;
    for (const std::string& schritt : schritte) {
      SCOPED_TRACE(schritt);
      const bool root = schritt.starts_with("sudo ");
      if (root && !eigeneMounts && fall.nurLesbar)
        continue;  // the shim's file system is mounted for writing as it goes
      ASSERT_EQ(sh(root ? schritt.substr(5) : schritt, root ? std::nullopt : std::optional<uid_t>(kNobody), {}), 0)
          << gesagt << "\n"
          << ReadBytes(dir_ / "ausgabe");
    }
    std::string datenpfad = ReadBytes(Install() + "/datenpfad.txt");
    datenpfad.erase(datenpfad.find('\r'));
    EXPECT_TRUE(fs::is_directory(datenpfad + "/#daten/#werke")) << datenpfad;
    EXPECT_TRUE(fs::is_directory(datenpfad + "/#lock")) << datenpfad;
    EXPECT_TRUE(fs::exists(datenpfad + "/#daten/#auftraggeberadressen")) << datenpfad;
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    pruefe(fall);
  }
}

// The road to the lab's own data folder as the lab's users walk it, in a
// user database of the test's own (the administrator's commands change it,
// never the machine's): "anna" and "bert" share the lab's group "labor",
// "cara" is none of its members, "dora" shares a group with nobody. In each
// situation the user gives the command as typed; it refuses, names the
// lab's group where the user may not write (with the administrator's
// commands), and the next steps. Run as printed, the administrator's by
// root and each of the user's after a new login (with the groups the user
// database gives the user then), they end in a data folder of that group,
// passed on to what is made in it, which the user may write into.
TEST_F(DatenordnerProgramTest, TheLabsUsersRoadsEndInADataFolderTheirGroupShares) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as the lab's users and as the administrator";
  if (!testing_support::TakeOwnMounts()) GTEST_SKIP() << "no right to mount a user database of the test's own";
  if (!fs::exists("/usr/sbin/groupadd") || !fs::exists("/usr/sbin/usermod"))
    GTEST_SKIP() << "the administrator's commands groupadd and usermod are missing";
  const testing_support::OwnUserDatabase datenbank(dir_.path() / "benutzer",
                                                   "anna:x:47311:47311::/nonexistent:/bin/sh\n"
                                                   "bert:x:47312:47312::/nonexistent:/bin/sh\n"
                                                   "cara:x:47313:47313::/nonexistent:/bin/sh\n"
                                                   "dora:x:47314:47314::/nonexistent:/bin/sh\n",
                                                   "labor:x:47304:anna,bert\n"
                                                   "anna:x:47311:\nbert:x:47312:\ncara:x:47313:\ndora:x:47314:\n");
  ASSERT_TRUE(datenbank.ok());
  constexpr uid_t kAnna = 47311, kBert = 47312, kCara = 47313, kDora = 47314;
  constexpr gid_t kLabor = 47304;
  fs::permissions(dir_.path(), fs::perms::all);
  fs::permissions(Install(), fs::perms::all);
  // The computer's shared places: root's own, and one the lab's group shares.
  const std::string srv = dir_ / "srv";
  const auto ort = [](const std::string& pfad, gid_t gruppe, mode_t mode) {
    fs::create_directories(pfad);
    ASSERT_EQ(::chown(pfad.c_str(), 0, gruppe), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), mode), 0);
  };
  ort(srv, 0, 0755);
  ort(srv + "/gravimo", 0, 0755);
  ort(srv + "/labor", kLabor, 02775);

  auto sh = [&](const std::string& zeile, std::optional<uid_t> user) {
    fs::remove(dir_ / "ausgabe");
    return runs_.WaitForExit(
        runs_.Start({"/bin/sh", "-c", zeile + " 2>&1"}, dir_.str(), session_.Environment(), dir_ / "ausgabe", user));
  };
  // The lab's data folder, as the README makes it with the administrator.
  ASSERT_EQ(sh("\"" + Install() + "/datenordner\" anlegen \"" + srv + "/labor/Daten\"", kAnna), 0)
      << ReadBytes(dir_ / "ausgabe");

  struct Fall {
    const char* what;
    uid_t user;
    const char* auftrag;
    std::string ordner;
    std::vector<std::string> said;  // in the refusal
    std::string gruppe;             // of the data folder the steps end in
  };
  const Fall faelle[] = {
      {"a user outside the folder's group",
       kCara,
       "verwenden",
       srv + "/labor/Daten",
       {"Dort schreiben darf die Gruppe \"labor\"", "\n  sudo usermod -aG labor cara\n",
        "melden Sie sich ab und wieder an"},
       "labor"},
      {"a root-owned folder asked for by a user in the lab's group",
       kAnna,
       "anlegen",
       srv + "/gravimo",
       {"Ihrer Gruppe \"labor\"", "\n  sudo chgrp labor \"" + srv + "/gravimo\"\n"},
       "labor"},
      {"a new folder where only root may write",
       kBert,
       "anlegen",
       srv + "/neu",
       {"Ihrer Gruppe \"labor\"", "\n  sudo mkdir -p \"" + srv + "/neu\"\n"},
       "labor"},
      {"a folder whose parent is missing, verwenden",
       kAnna,
       "verwenden",
       srv + "/labor/oben/Daten",
       {"\n  mkdir -p -m 2775 \"" + srv + "/labor/oben\"\n", "anlegen \"" + srv + "/labor/oben/Daten\""},
       "labor"},
      {"a folder whose parent is missing, anlegen",
       kBert,
       "anlegen",
       srv + "/labor/unten/Daten",
       {"\n  mkdir -p -m 2775 \"" + srv + "/labor/unten\"\n"},
       "labor"},
      {"a user without a shared group",
       kDora,
       "anlegen",
       srv + "/dora",
       {"haben Sie nicht", "\n  sudo groupadd gravimo\n  sudo usermod -aG gravimo dora\n"},
       "gravimo"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    testing_support::WriteBytes(Install() + "/datenpfad.txt", "/bisher\r\n");
    ASSERT_EQ(sh("\"" + Install() + "/datenordner\" " + fall.auftrag + " \"" + fall.ordner + "\"", fall.user), 1)
        << ReadBytes(dir_ / "ausgabe");
    const std::string gesagt = ReadBytes(dir_ / "ausgabe");
    for (const std::string& teil : fall.said) EXPECT_NE(gesagt.find(teil), std::string::npos) << teil << "\n" << gesagt;
    EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), "/bisher\r\n");
    const std::vector<std::string> schritte = Befehle(gesagt);
    ASSERT_FALSE(schritte.empty()) << gesagt;
    for (const std::string& schritt : schritte) {
      SCOPED_TRACE(schritt);
      const bool root = schritt.starts_with("sudo ");
      ASSERT_EQ(sh(root ? schritt.substr(5) : schritt, root ? std::nullopt : std::optional<uid_t>(fall.user)), 0)
          << gesagt << "\n"
          << ReadBytes(dir_ / "ausgabe");
    }
    std::string datenpfad = ReadBytes(Install() + "/datenpfad.txt");
    datenpfad.erase(datenpfad.find('\r'));
    struct stat st {};
    for (const std::string name : {"", "/#lock", "/#daten", "/#daten/#werke"}) {
      ASSERT_EQ(::stat((datenpfad + name).c_str(), &st), 0) << datenpfad << name;
      const struct group* gruppe = ::getgrgid(st.st_gid);
      EXPECT_EQ(gruppe ? std::string(gruppe->gr_name) : "?", fall.gruppe) << datenpfad << name;
      EXPECT_EQ(st.st_mode & 02070, 02070u) << "shared and passed on: " << datenpfad << name;
    }
    EXPECT_EQ(sh("test -w \"" + datenpfad + "/#lock\" && test -w \"" + datenpfad + "/#daten/#werke\"", fall.user), 0)
        << "the user may write into it";
  }
}

// A data folder its group shares, where a user left an empty file of mode
// 0644 and a lock of 0600: the tool's warning names them and gives the
// commands; run as it says (a root shell), they mend them, and the tool
// is quiet after them.
TEST_F(DatenordnerProgramTest, TheGroupWarningsCommandsMendWhatItNames) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give the names another group";
  ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 0);
  // The group "nogroup", whose member "nobody" is another user.
  for (const auto& entry : fs::recursive_directory_iterator(Data())) {
    ASSERT_EQ(::chown(entry.path().c_str(), static_cast<uid_t>(-1), 65534), 0);
    ASSERT_EQ(::chmod(entry.path().c_str(), entry.is_directory() ? 02775 : 0664), 0);
  }
  ASSERT_EQ(::chown(Data().c_str(), static_cast<uid_t>(-1), 65534), 0);
  ASSERT_EQ(::chmod(Data().c_str(), 02775), 0);
  testing_support::WriteBytes(Data() + "/#daten/#notiz", "");
  ASSERT_EQ(::chmod((Data() + "/#daten/#notiz").c_str(), 0644), 0);
  testing_support::WriteBytes(Data() + "/#lock/#230103080000.veri.lck", "x");
  ASSERT_EQ(::chmod((Data() + "/#lock/#230103080000.veri.lck").c_str(), 0600), 0);

  auto verwenden = [&] {
    EXPECT_EQ(Run({"/bin/sh", "-c", "\"$0\" verwenden \"$1\" 2>&1", Install() + "/datenordner", Data()}), 0);
    return ReadBytes(dir_ / "ausgabe");
  };
  const std::string gesagt = verwenden();
  ASSERT_NE(gesagt.find("WARNUNG"), std::string::npos) << gesagt;
  EXPECT_NE(gesagt.find("#daten/#notiz   rw-r--r--"), std::string::npos) << gesagt;
  // The commands, as typed into one root shell.
  std::string befehle = "set -e";
  for (const std::string& befehl : Befehle(gesagt)) befehle += "\n" + befehl;
  ASSERT_EQ(Run({"/bin/sh", "-c", befehle}), 0) << befehle << "\n" << ReadBytes(dir_ / "ausgabe");
  const std::string danach = verwenden();
  EXPECT_EQ(danach.find("WARNUNG"), std::string::npos) << danach;
}

// What the programs say where the data folder or its register is missing
// names the installation's commands; done as said, the programs start.
TEST_F(DatenordnerProgramTest, TheProgramsNameTheCommandThatMendsTheirStart) {
  testing_support::WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
  const std::string tool = "\"" + Install() + "/datenordner\" ";
  EXPECT_EQ(Run({Install() + "/werke"}), 1);
  EXPECT_NE(ReadBytes(session_.Log()).find(tool + "anlegen <Ordner>\n"), std::string::npos)
      << ReadBytes(session_.Log());
  ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 0);
  fs::remove(Data() + "/#daten/#auftraggeberadressen");
  fs::remove(Data() + "/#daten/#auftraggeberadressen~");
  fs::remove(session_.Log());

  EXPECT_EQ(Run({Install() + "/addressbook"}), 1);
  const std::string befehl = tool + "adressliste \"" + Data() + "\"";
  EXPECT_NE(ReadBytes(session_.Log()).find(befehl), std::string::npos) << ReadBytes(session_.Log());
  fs::remove(session_.Log());
  ASSERT_EQ(Run({Install() + "/datenordner", "adressliste", Data()}), 0);
  StartsAndEnds({Install() + "/addressbook"});
}

}  // namespace
