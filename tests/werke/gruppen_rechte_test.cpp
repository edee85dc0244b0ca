// The check of a data folder that a group shares: what `werke` looks at
// at its start, on real files whose modes and groups the test sets.
#include "werke/gruppen_rechte.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/group_access.h"
#include "tests/support/as_user.h"
#include "tests/support/own_mounts.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteBytes;

// The group the tests share a data folder with: "nogroup", whose member
// "nobody" (Debian's base-passwd gives both) is a user other than the test.
constexpr gid_t kGruppe = 65534;
constexpr uid_t kAndererBenutzer = 65534;

// A data folder of the whole tree, every name of it given to the group
// with reading and writing, as umask 002 and set-group-id folders make it.
class GruppenRechteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give the names another group";
    for (const std::string& folder : CWerkeApp::DataFolders()) fs::create_directories(Data() + "/" + folder);
    for (const char* file : {"#daten/#auftraggeberadressen", "#daten/#werke/#230103080000.veri",
                             "#lock/#230103080000.veri.lck", "#daten/#labornummern/#230103080000_000001.lab"})
      WriteBytes(Data() + "/" + file, "x\r\n");
    GiveGroup(Data(), kGruppe);
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      SetMode(entry.path().string(), entry.is_directory() ? 02775 : 0664);
    SetMode(Data(), 02775);
  }

  static void SetMode(const std::string& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path; }
  static void SetOwner(const std::string& path, uid_t user, gid_t group) {
    ASSERT_EQ(::lchown(path.c_str(), user, group), 0) << path;
  }
  // The folder and every name below it.
  static void GiveGroup(const std::string& folder, gid_t group) {
    SetOwner(folder, static_cast<uid_t>(-1), group);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      SetOwner(entry.path().string(), static_cast<uid_t>(-1), group);
  }

  std::string Data() const { return dir_ / "daten"; }

  // What werke checks at its start, and what it says.
  GruppenRechte Rechte() const {
    return CheckGruppenRechte(Data(), CWerkeApp::DataFolders(), GruppeDesDatenordners(Data()));
  }
  std::string Text() const { return CWerkeApp::GruppenWarnung(Data()); }

  std::vector<std::string> Namen() const {
    std::vector<std::string> namen;
    for (const GruppenMangel& mangel : Rechte().maengel) namen.push_back(mangel.name);
    return namen;
  }

  testing_support::TempDir dir_;
};

TEST_F(GruppenRechteTest, AFolderTheGroupCanUseWholeGivesNoWarning) {
  const GruppenRechte rechte = Rechte();
  EXPECT_TRUE(rechte.geteilt);
  EXPECT_TRUE(rechte.maengel.empty());
  EXPECT_EQ(GruppenRechteText(rechte, Data()), "");
}

// What a user with umask 022 or 077 leaves, and a folder without the
// group's right to enter: each is named; a lab-number file is not looked at,
// nor a program's working name, a link or a creation's placeholder (which
// the commands must leave closed: with group rights it would no longer be
// told from a file).
TEST_F(GruppenRechteTest, NamesTheGroupCannotReadAndWriteAreNamed) {
  SetMode(Data() + "/#daten/#auftraggeberadressen", 0644);
  SetMode(Data() + "/#lock/#230103080000.veri.lck", 0600);
  SetMode(Data() + "/#daten/#zeugnisse", 02765);
  SetMode(Data() + "/#daten/#labornummern/#230103080000_000001.lab", 0600);
  WriteBytes(Data() + "/#daten/#werke/.#x.veri.gravimo-tmp.pc.abcdefghijkl", "");
  SetMode(Data() + "/#daten/#werke/.#x.veri.gravimo-tmp.pc.abcdefghijkl", 0600);
  for (const auto& [platzhalter, mode] :
       {std::pair{"#daten/#werke/#230104090000.veri", 0200}, std::pair{"#lock/#230104090000.veri.lck", 0}}) {
    WriteBytes(Data() + "/" + platzhalter, "");
    SetMode(Data() + "/" + platzhalter, mode);
  }
  WriteBytes(dir_ / "privat", "x");
  SetMode(dir_ / "privat", 0600);
  fs::create_symlink(dir_ / "privat", Data() + "/#daten/#verknuepft");

  EXPECT_EQ(Namen(), (std::vector<std::string>{"#daten/#zeugnisse", "#daten/#auftraggeberadressen",
                                               "#lock/#230103080000.veri.lck"}));
  const GruppenRechte rechte = Rechte();
  const std::string text = GruppenRechteText(rechte, Data());
  EXPECT_NE(text.find("#lock/#230103080000.veri.lck   rw-------"), std::string::npos) << text;
  EXPECT_NE(text.find("#daten/#zeugnisse   rwxrwSr-x"), std::string::npos) << text;
  // Each command a line of its own, shown whole, in the data folder.
  EXPECT_NE(text.find("\n" + WholeLine("cd \"" + Data() + "\"") + "\n" +
                      WholeLine("find \"#daten/\" \"#lock/\" ! -type l ! -group " + rechte.gruppe + " -exec chgrp -h " +
                                rechte.gruppe + " {} +") +
                      "\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("chmod -R"), std::string::npos) << text;
  EXPECT_NE(text.find("umask 002"), std::string::npos) << text;
  EXPECT_NE(text.find(" aber 3 Einträge darin"_cp), std::string::npos) << text;
}

// The commands a text gives, each a line of its own.
std::vector<std::string> Befehle(const std::string& text) {
  std::vector<std::string> befehle;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);)
    if (IsWholeLine(zeile)) befehle.push_back(zeile);
  return befehle;
}

// How the commands ran: the shell's exit code and what they wrote to the
// error output.
struct Lauf {
  int code = -1;
  std::string fehler;
};

// Runs the commands with the shell, one after the other as they are typed,
// in a child process as the user where one is given (acting in the group as
// well).
Lauf RunBefehle(const std::vector<std::string>& befehle, std::optional<uid_t> user = std::nullopt) {
  const testing_support::TempDir ausgabe;
  fs::permissions(ausgabe.path(), fs::perms::all);
  const std::string fehler = ausgabe / "fehler";
  Lauf lauf;
  lauf.code = testing_support::ExitCodeWithin(testing_support::StartAs(std::nullopt, [&] {
    const gid_t gruppen[] = {kGruppe};
    if (user && (::setgroups(1, gruppen) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) return 99;
    // One after the other in one shell, as they are typed.
    std::string folge = "exec 2>'" + fehler + "'\nset -e";
    for (const std::string& befehl : befehle) folge += "\n" + befehl;
    const int code = std::system(folge.c_str());
    return code == 0 ? 0 : (WEXITSTATUS(code) ? WEXITSTATUS(code) : 98);
  }));
  lauf.fehler = testing_support::ReadBytes(fehler);
  return lauf;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 077777;
}

gid_t GroupOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_gid : static_cast<gid_t>(-1);
}

// The commands the warning gives, run as it says (by the administrator),
// mend each kind of name it names, and then it is quiet; a creation's
// placeholder and a program's working name stay closed, and a link's target
// is not changed, neither its mode nor its group.
TEST_F(GruppenRechteTest, TheCommandsItGivesMendWhatItNames) {
  struct Fall {
    const char* what;
    std::string name;
    std::function<void(const std::string&)> make;
  };
  const Fall faelle[] = {
      {"an empty file a user made with umask 022", "#daten/#notiz",
       [](const std::string& p) {
         WriteBytes(p, "");
         SetMode(p, 0644);
       }},
      {"a restored register", "#daten/#auftraggeberadressen", [](const std::string& p) { SetMode(p, 0600); }},
      {"a lock of umask 077", "#lock/#230103080000.veri.lck", [](const std::string& p) { SetMode(p, 0600); }},
      {"a folder of umask 077", "#daten/#zeugnisse", [](const std::string& p) { SetMode(p, 0700); }},
      {"a plant of another group", "#daten/#werke/#230103080000.veri",
       [](const std::string& p) { SetOwner(p, static_cast<uid_t>(-1), 0); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    SetUp();
    const std::string platzhalter = Data() + "/#daten/#werke/#230104090000.veri";
    const std::string arbeitsname = Data() + "/#daten/#werke/.#x.veri.gravimo-tmp.pc.abcdefghijkl";
    for (const auto& [name, mode] : {std::pair{platzhalter, 0200}, std::pair{arbeitsname, 0600}}) {
      WriteBytes(name, "");
      SetMode(name, mode);
    }
    WriteBytes(dir_ / "privat", "x");
    SetMode(dir_ / "privat", 0600);
    SetOwner(dir_ / "privat", static_cast<uid_t>(-1), 0);
    fs::remove(Data() + "/#daten/#verknuepft");
    fs::create_symlink(dir_ / "privat", Data() + "/#daten/#verknuepft");
    fall.make(Data() + "/" + fall.name);
    ASSERT_EQ(Namen(), std::vector<std::string>{fall.name});

    const std::string text = Text();
    EXPECT_NE(text.find("Der Systembetreuer gibt sie der Gruppe"), std::string::npos) << text;
    ASSERT_EQ(Befehle(text).size(), 4u) << text;
    const Lauf lauf = RunBefehle(Befehle(text));
    EXPECT_EQ(lauf.code, 0) << text << lauf.fehler;

    EXPECT_EQ(Namen(), std::vector<std::string>{});
    EXPECT_EQ(ModeOf(platzhalter), 0200u) << "still a placeholder";
    EXPECT_EQ(ModeOf(arbeitsname), 0600u) << "a working name stays its maker's";
    EXPECT_EQ(ModeOf(dir_ / "privat"), 0600u) << "a link is not followed";
    EXPECT_EQ(GroupOf(dir_ / "privat"), 0u) << "a link is not followed";
  }
}

// A folder of the tree that is a link ("#daten/#werke" or "#daten/#zeugnisse"
// leading to a folder of mode 0755 elsewhere, with files of 0644) is checked
// where it leads, as the programs follow it; the warning says where, and the
// commands start there too: run as printed, they mend it, and the check is
// quiet. A link below it still leads nowhere the commands go.
TEST_F(GruppenRechteTest, ALinkedFolderOfTheTreeIsMendedWhereItLeads) {
  for (const std::string ordner : {"#daten/#werke", "#daten/#zeugnisse"}) {
    SCOPED_TRACE(ordner);
    SetUp();
    const std::string ziel = dir_ / ("anderswo/" + fs::path(ordner).filename().string());
    fs::remove_all(dir_ / "anderswo");
    fs::create_directories(ziel);
    WriteBytes(ziel + "/#230105100000.veri", "x\r\n");
    SetMode(ziel, 0755);
    SetMode(ziel + "/#230105100000.veri", 0644);
    WriteBytes(dir_ / "privat", "x");
    SetMode(dir_ / "privat", 0600);
    SetOwner(dir_ / "privat", static_cast<uid_t>(-1), 0);
    fs::create_symlink(dir_ / "privat", ziel + "/#verknuepft");
    fs::remove_all(Data() + "/" + ordner);
    // Relative, as a user makes it: the check says where it leads whole.
    fs::create_symlink("../../anderswo/" + fs::path(ordner).filename().string(), Data() + "/" + ordner);

    const std::vector<std::string> erwartet = ordner == "#daten/#werke"
                                                  ? std::vector<std::string>{ordner, ordner + "/#230105100000.veri"}
                                                  : std::vector<std::string>{ordner};
    ASSERT_EQ(Namen(), erwartet);
    const std::string text = Text();
    EXPECT_NE(text.find("\"" + ordner + "\" ist eine Verknüpfung auf \""_cp + ziel + "\""), std::string::npos) << text;
    ASSERT_EQ(Befehle(text).size(), 4u) << text;
    const Lauf lauf = RunBefehle(Befehle(text));
    EXPECT_EQ(lauf.code, 0) << text << lauf.fehler;

    EXPECT_EQ(Namen(), std::vector<std::string>{}) << text;
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(ModeOf(ziel + "/#230105100000.veri"), 0664u) << "what lies there is mended as well";
    EXPECT_EQ(ModeOf(dir_ / "privat"), 0600u) << "a link below it is not followed";
    EXPECT_EQ(GroupOf(dir_ / "privat"), 0u) << "a link below it is not followed";
  }
}

// Who uses a folder its group may write into, as the user and group
// databases tell it (a database of the test's own, laid over the system's):
// a group of one user is quiet however the folder was made (root's folder
// of a one-person lab's group, a user's folder of the user's private group);
// a group of several users, named in its entry or having it as their own
// group, or with another owner, is checked; a group whose members cannot be
// told is said to be not checked, with the administrator's command.
TEST_F(GruppenRechteTest, WhoSharesAFolderIsToldByTheGroupsMembers) {
  if (!testing_support::TakeOwnMounts()) GTEST_SKIP() << "no right to mount a user database of the test's own";
  const std::string passwd = testing_support::ReadBytes("/etc/passwd") +
                             "anna:x:47311:47311::/nonexistent:/usr/sbin/nologin\n"
                             "bert:x:47312:47312::/nonexistent:/usr/sbin/nologin\n"
                             "cara:x:47313:47304::/nonexistent:/usr/sbin/nologin\n"
                             "dora:x:47314:47304::/nonexistent:/usr/sbin/nologin\n";
  const std::string group = testing_support::ReadBytes("/etc/group") +
                            "einer:x:47301:anna\n"
                            "zwei:x:47302:anna,bert\n"
                            "leer:x:47303:\n"
                            "labor:x:47304:\n"
                            "anna:x:47311:\n"
                            "bert:x:47312:\n";
  WriteBytes(dir_ / "passwd", passwd);
  WriteBytes(dir_ / "group", group);
  const auto passwdOver = testing_support::OwnMount::Bound(dir_ / "passwd", "/etc/passwd");
  const auto groupOver = testing_support::OwnMount::Bound(dir_ / "group", "/etc/group");
  ASSERT_TRUE(passwdOver.mounted() && groupOver.mounted());
  ASSERT_EQ(platform::GroupName(47301), "einer");

  struct Fall {
    const char* what;
    uid_t owner;
    gid_t group;
    GruppenTeilung teilung;
    std::string said;  // in the warning; empty: quiet
  };
  const std::string name = "#daten/#auftraggeberadressen   rw-r--r--";
  const Fall faelle[] = {
      {"root's folder of a one-person lab's group", 0, 47301, GruppenTeilung::EinBenutzer, ""},
      {"a user's folder of the user's private group", 47311, 47311, GruppenTeilung::EinBenutzer, ""},
      {"the folder of the group's one member", 47311, 47301, GruppenTeilung::EinBenutzer, ""},
      {"root's folder of a group of two", 0, 47302, GruppenTeilung::Geteilt, name},
      {"root's folder of two who have it as their own group", 0, 47304, GruppenTeilung::Geteilt, name},
      {"another user's folder of a one-person group", 47312, 47301, GruppenTeilung::Geteilt, name},
      {"a group without members", 0, 47303, GruppenTeilung::MitgliederUnbekannt, "wurde nicht geprüft.\n\n"_cp},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    SetOwner(Data(), fall.owner, fall.group);
    SetMode(Data(), 02775);
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      SetOwner(entry.path().string(), static_cast<uid_t>(-1), fall.group);
    SetMode(Data() + "/#daten/#auftraggeberadressen", 0644);
    EXPECT_EQ(GruppeDesDatenordners(Data()).teilung, fall.teilung);
    const std::string text = Text();
    if (fall.said.empty()) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find(fall.said), std::string::npos) << text;
    }
  }
  EXPECT_NE(Text().find("\n" + WholeLine("sudo usermod -aG leer root") + "\n"), std::string::npos) << Text();
}

// A folder whose group this computer does not know (a file server's group
// id no user here has) is not passed over as one user's: the warning says it
// was not checked, and how the administrator makes the group known.
TEST_F(GruppenRechteTest, AGroupThisComputerDoesNotKnowIsToldAsNotChecked) {
  gid_t unbekannt = 47399;
  while (::getgrgid(unbekannt)) ++unbekannt;
  SetOwner(Data(), 0, unbekannt);
  SetMode(Data(), 02775);
  SetMode(Data() + "/#daten/#auftraggeberadressen", 0600);
  const GruppenRechte rechte = Rechte();
  EXPECT_EQ(rechte.teilung, GruppenTeilung::GruppeUnbekannt);
  EXPECT_TRUE(rechte.maengel.empty());
  const std::string text = Text();
  EXPECT_NE(text.find("dieser Computer kennt keine Gruppe "_cp + std::to_string(unbekannt) +
                      ": ob alle, die den Datenordner teilen, ihn lesen und schreiben können, wurde nicht geprüft."_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n" + WholeLine("sudo groupadd -g " + std::to_string(unbekannt) + " gravimo") + "\n"),
            std::string::npos)
      << text;

  // A group of one member the databases know: quiet.
  SetOwner(Data(), 0, 8);
  ASSERT_EQ(platform::GroupName(8), "mail");
  EXPECT_EQ(GruppeDesDatenordners(Data()).teilung, GruppenTeilung::EinBenutzer);
  EXPECT_EQ(Text(), "");
}

// Run by a user whose own names are all it names, the warning gives that
// user commands that touch only the user's own names: run by that user they
// mend them, end without an error (another user's folders they may not
// list, below "#zeugnisse" or "#labornummern", are not entered) and leave
// the others' names as they are. Where a name named is another user's, the commands
// are the administrator's.
TEST_F(GruppenRechteTest, AUserIsGivenCommandsForTheirOwnNamesOnly) {
  // The user reaches the data folder, and writes what it is told beside it.
  fs::permissions(dir_.path(), fs::perms::all);
  const std::string eigen = Data() + "/#daten/#notiz", fremd = Data() + "/#daten/#werke/#230103080000.veri";
  WriteBytes(eigen, "");
  SetOwner(eigen, kAndererBenutzer, kGruppe);
  SetMode(eigen, 0644);
  SetOwner(Data() + "/#lock", kAndererBenutzer, kGruppe);
  SetMode(Data() + "/#lock", 0755);
  // Others' names the commands must not touch: a plant the group can use
  // and a lab-number file it cannot (not looked at by the check), and
  // another user's folders the user may not list.
  const std::string labor = Data() + "/#daten/#labornummern/#230103080000_000001.lab";
  SetMode(labor, 0600);
  for (const char* privat : {"#daten/#zeugnisse/archiv", "#daten/#labornummern/alt"}) {
    fs::create_directories(Data() + "/" + privat);
    WriteBytes(Data() + "/" + privat + "/x", "");
    SetMode(Data() + "/" + privat, 0700);
  }

  // What the user is told, asked in a child process as that user.
  auto textAls = [&](uid_t user) {
    const std::string datei = dir_ / "text";
    testing_support::ExitCodeWithin(testing_support::StartAs(std::nullopt, [&] {
      const gid_t gruppen[] = {kGruppe};
      if (::setgroups(1, gruppen) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) return 99;
      WriteBytes(datei, Text());
      return 0;
    }));
    return testing_support::ReadBytes(datei);
  };
  const std::string text = textAls(kAndererBenutzer);
  EXPECT_NE(text.find("Sie gehören Ihnen"_cp), std::string::npos) << text;
  const std::vector<std::string> befehle = Befehle(text);
  ASSERT_EQ(befehle.size(), 4u) << text;
  const Lauf lauf = RunBefehle(befehle, kAndererBenutzer);
  EXPECT_EQ(lauf.code, 0) << text;
  EXPECT_EQ(lauf.fehler, "") << text;
  EXPECT_EQ(Namen(), std::vector<std::string>{});
  EXPECT_EQ(ModeOf(labor), 0600u);
  EXPECT_EQ(ModeOf(fremd), 0664u);
  EXPECT_EQ(ModeOf(Data() + "/#daten/#zeugnisse/archiv"), 0700u);

  // Another user's name among them: the administrator's commands.
  SetMode(labor, 0664);
  SetMode(fremd, 0600);
  SetMode(eigen, 0644);
  const std::string beide = textAls(kAndererBenutzer);
  EXPECT_NE(beide.find("Der Systembetreuer gibt sie der Gruppe"), std::string::npos) << beide;
  EXPECT_EQ(beide.find("-user"), std::string::npos) << beide;
}

// A file of another group (a user whose folder lacked set-group-id) is named
// with its group, however open its mode.
TEST_F(GruppenRechteTest, ANameOfAnotherGroupIsNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another group";
  const std::string plant = Data() + "/#daten/#werke/#230103080000.veri";
  ASSERT_EQ(::chown(plant.c_str(), static_cast<uid_t>(-1), 0), 0);
  SetMode(plant, 0666);
  EXPECT_EQ(Namen(), std::vector<std::string>{"#daten/#werke/#230103080000.veri"});
  const std::string text = Text();
  EXPECT_NE(text.find(" aber einen Eintrag darin"), std::string::npos) << text;
  EXPECT_NE(text.find("#daten/#werke/#230103080000.veri   rw-rw-rw-   Gruppe \"" + platform::GroupName(0) + "\""),
            std::string::npos)
      << text;
}

// A folder its group may not write into is one user's: nothing is looked at.
TEST_F(GruppenRechteTest, AFolderOfOneUserIsNotChecked) {
  SetMode(Data(), 0755);
  SetMode(Data() + "/#daten/#auftraggeberadressen", 0600);
  const GruppenRechte rechte = Rechte();
  EXPECT_FALSE(rechte.geteilt);
  EXPECT_TRUE(rechte.maengel.empty());
}

}  // namespace
