// The installation's data-folder tool (tools/datenordner.h) on real folders:
// a new data folder only where nothing is, the installation pointed at it,
// and nothing changed where it refuses.
#include "tools/datenordner.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "addressbook/addressbook_app.h"
#include "addressbook/addressbook_doc.h"
#include "common/lock_file.h"
#include "common/messages.h"
#include "common/schreibrecht.h"
#include "common/text_literal.h"
#include "platform/system_info.h"
#include "tests/support/as_user.h"
#include "tests/support/own_mounts.h"
#include "tests/support/temp_dir.h"
#include "tools/datenordner_rat.h"
#include "werke/gruppen_rechte.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The empty register as `addressbook` writes it.
constexpr const char* kLeeresRegister = "START\r\nSTOPP\r\n";

class DatenordnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    // The service code in line 2 stays when the installation is pointed elsewhere.
    WriteBytes(Datenpfad(), "/alt/daten\r\nCODE\r\n");
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Datenpfad() const { return Install() + "/datenpfad.txt"; }
  std::string Data() const { return dir_ / "Daten Labor"; }

  // Every name below the folder, with its bytes where it is a file.
  std::map<std::string, std::string> Tree(const std::string& folder) const {
    std::map<std::string, std::string> tree;
    if (!fs::is_directory(folder)) {
      if (fs::exists(folder)) tree[""] = ReadBytes(folder);
      return tree;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      tree[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "/";
    return tree;
  }

  testing_support::TempDir dir_;
};

// A folder that is not there yet and one that is there and empty (a share's
// folder the administrator made) get the same tree, and nothing of the demo.
TEST_F(DatenordnerTest, ANewOrEmptyFolderBecomesADataFolder) {
  for (bool vorhanden : {false, true}) {
    SCOPED_TRACE(vorhanden ? "empty folder" : "new folder");
    fs::remove_all(Data());
    if (vorhanden) fs::create_directories(Data());

    const DatenordnerErgebnis ergebnis = AnlegenDatenordner(Data() + "/", Install());
    ASSERT_TRUE(ergebnis.ok) << ergebnis.text;
    EXPECT_EQ(Tree(Data()), (std::map<std::string, std::string>{{"#daten", "/"},
                                                                {"#daten/#werke", "/"},
                                                                {"#daten/#materialien", "/"},
                                                                {"#daten/#labornummern", "/"},
                                                                {"#daten/#zeugnisse", "/"},
                                                                {"#daten/#auftraggeberadressen", kLeeresRegister},
                                                                {"#daten/#auftraggeberadressen~", kLeeresRegister},
                                                                {"#lock", "/"}}));
    EXPECT_EQ(ReadBytes(Datenpfad()), Data() + "\r\nCODE\r\n");
    EXPECT_NE(ergebnis.text.find("arbeitet jetzt mit diesem Datenordner"), std::string::npos) << ergebnis.text;
  }
  // The register reads as `addressbook` reads it: whole, no address.
  CAddressbookDoc doc;
  EXPECT_EQ(doc.OnNewDocument(Data()), RegisterStatus::Gelesen);
  EXPECT_EQ(doc.GetSchaden(), RegisterSchaden::Keiner);
  EXPECT_TRUE(doc.GetAdressen().empty());
}

// Anything in the folder, a hidden file too, and anything at its name
// that is no folder: refused, nothing made or changed, the installation
// stays on its data folder.
TEST_F(DatenordnerTest, AFolderThatHoldsAnythingIsRefused) {
  struct Fall {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string said;
  };
  const Fall faelle[] = {
      {"a data folder", [](const std::string& d) { WriteBytes(d + "/#daten/#auftraggeberadressen", "START\r\n"); },
       "enthält schon Daten"_cp},
      {"a hidden file", [](const std::string& d) { WriteBytes(d + "/.profil", "x"); }, "enthält schon Daten"_cp},
      {"an empty folder in it", [](const std::string& d) { fs::create_directories(d + "/alt"); },
       "enthält schon Daten"_cp},
      {"a file at its name", [](const std::string& d) { WriteBytes(d, "x"); }, "kein Ordner"},
      {"no folder above it", [](const std::string&) {}, "existiert nicht oder ist nicht erreichbar"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    fs::remove_all(dir_ / "oben");
    const std::string ordner = std::string(fall.what) == "no folder above it" ? dir_ / "oben/Daten" : Data();
    fs::remove_all(Data());
    fall.make(ordner);
    const auto before = Tree(Data());

    const DatenordnerErgebnis ergebnis = AnlegenDatenordner(ordner, Install());
    EXPECT_FALSE(ergebnis.ok);
    EXPECT_NE(ergebnis.text.find(fall.said), std::string::npos) << ergebnis.text;
    EXPECT_EQ(Tree(Data()), before);
    EXPECT_FALSE(fs::exists(dir_ / "oben"));
    EXPECT_EQ(ReadBytes(Datenpfad()), "/alt/daten\r\nCODE\r\n");
  }
}

// Another computer points its installation at the data folder that is
// there; a folder that is no data folder (the share above it) is refused.
TEST_F(DatenordnerTest, AnInstallationIsPointedOnlyAtADataFolder) {
  fs::create_directories(Data() + "/Daten/#daten");
  DatenordnerErgebnis ergebnis = VerwendenDatenordner(Data(), Install());
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_NE(ergebnis.text.find("ist kein Gravimo-Datenordner"), std::string::npos) << ergebnis.text;
  EXPECT_EQ(ReadBytes(Datenpfad()), "/alt/daten\r\nCODE\r\n");

  // One without a register is taken, and the command that gives it one told.
  fs::create_directories(Data() + "/#daten");
  fs::create_directories(Data() + "/#lock");
  ergebnis = VerwendenDatenordner(Data(), Install());
  EXPECT_TRUE(ergebnis.ok) << ergebnis.text;
  EXPECT_NE(ergebnis.text.find("\" adressliste \"" + Data() + "\""), std::string::npos) << ergebnis.text;
  EXPECT_EQ(ReadBytes(Datenpfad()), Data() + "\r\nCODE\r\n");
}

// An empty register only where neither it nor its copy is there: one that
// is there, even empty or unreadable, is never written over.
TEST_F(DatenordnerTest, AnEmptyRegisterIsMadeOnlyWhereNoneIsThere) {
  const std::string path = Data() + "/#daten/#auftraggeberadressen";
  fs::create_directories(Data() + "/#daten");
  EXPECT_FALSE(AdresslisteAnlegen(dir_ / "nirgends", Install()).ok);
  for (const std::string& da : {path, path + "~"}) {
    SCOPED_TRACE(da);
    WriteBytes(da, "");
    const DatenordnerErgebnis ergebnis = AdresslisteAnlegen(Data(), Install());
    EXPECT_FALSE(ergebnis.ok);
    EXPECT_NE(ergebnis.text.find("wird nicht überschrieben"_cp), std::string::npos) << ergebnis.text;
    EXPECT_EQ(ReadBytes(da), "");
    fs::remove(da);
  }
  ASSERT_TRUE(AdresslisteAnlegen(Data(), Install()).ok);
  EXPECT_EQ(ReadBytes(path), kLeeresRegister);
  EXPECT_EQ(ReadBytes(path + "~"), kLeeresRegister);
}

// Where the tool cannot tell the folder it lies in (its installation's,
// with "datenpfad.txt"), or that folder is gone, it refuses to make or name
// a data folder and writes nothing, least of all into the current folder;
// a register needs nothing of the installation.
TEST_F(DatenordnerTest, WithoutItsOwnFolderItPointsNoInstallationAnywhere) {
  const std::string hier = dir_ / "hier";
  fs::create_directories(hier + "/Vorhanden/#daten");
  fs::create_directories(hier + "/Vorhanden/#lock");
  WriteBytes(dir_ / "eine Datei", "x");
  struct Zurueck {
    std::string ordner = platform::CurrentDirectory();
    ~Zurueck() { platform::ChangeCurrentDirectory(ordner); }
  } zurueck;
  ASSERT_TRUE(platform::ChangeCurrentDirectory(hier));
  struct Fall {
    const char* auftrag;
    const char* ordner;
    std::optional<std::string> programmOrdner;
    std::string text;
  };
  const std::string weg = dir_ / "weg", datei = dir_ / "eine Datei";
  const std::string ende =
      ", in dem dieses Programm liegt, ist nicht zu finden. In ihm steht die Datei \"datenpfad.txt\" der Installation, "
      "die den Datenordner nennt; nichts wurde verändert."_cp;
  for (const Fall& fall : {Fall{"anlegen", "Neu", std::nullopt, "Der Ordner" + ende},
                           Fall{"verwenden", "Vorhanden", std::nullopt, "Der Ordner" + ende},
                           Fall{"anlegen", "Neu", weg, "Der Ordner \"" + weg + "\"" + ende},
                           Fall{"verwenden", "Vorhanden", datei, "Der Ordner \"" + datei + "\"" + ende}}) {
    SCOPED_TRACE(std::string(fall.auftrag) + " " + fall.programmOrdner.value_or("(none)"));
    const auto before = Tree(hier);
    const std::optional<DatenordnerErgebnis> ergebnis = RunDatenordner(fall.auftrag, fall.ordner, fall.programmOrdner);
    ASSERT_TRUE(ergebnis);
    EXPECT_FALSE(ergebnis->ok);
    EXPECT_EQ(ergebnis->text, fall.text);
    EXPECT_EQ(Tree(hier), before);
    EXPECT_FALSE(fs::exists(weg));
    EXPECT_EQ(ReadBytes(datei), "x");
  }
  const std::optional<DatenordnerErgebnis> adressliste = RunDatenordner("adressliste", "Vorhanden", std::nullopt);
  EXPECT_TRUE(adressliste && adressliste->ok) << (adressliste ? adressliste->text : "none");
  EXPECT_EQ(ReadBytes(hier + "/Vorhanden/#daten/#auftraggeberadressen"), kLeeresRegister);
  EXPECT_FALSE(RunDatenordner("loeschen", "Vorhanden", Install()));
}

// A fresh file system's root ("lost+found", which fsck keeps for itself,
// whatever it holds) and a folder a file manager has shown (its hidden
// ".directory" or ".hidden") hold no data: the data folder is made beside
// what is there, which stays as it was. A name only like them is data.
TEST_F(DatenordnerTest, WhatAFileSystemAndADesktopPutThereIsNoData) {
  struct Fall {
    const char* what;
    std::function<void(const std::string&)> make;
    bool leer;
  };
  const Fall faelle[] = {
      {"lost+found", [](const std::string& d) { WriteBytes(d + "/lost+found/#1234", "gerettet"); }, true},
      {"a desktop's hidden files",
       [](const std::string& d) {
         WriteBytes(d + "/.directory", "[Dolphin]\n");
         WriteBytes(d + "/.hidden", "x\n");
       },
       true},
      {"a file named lost+found", [](const std::string& d) { WriteBytes(d + "/lost+found", "x"); }, false},
      {"a folder named .directory", [](const std::string& d) { fs::create_directories(d + "/.directory"); }, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    fs::remove_all(Data());
    fs::create_directories(Data());
    fall.make(Data());
    const auto before = Tree(Data());
    const DatenordnerErgebnis ergebnis = AnlegenDatenordner(Data(), Install());
    EXPECT_EQ(ergebnis.ok, fall.leer) << ergebnis.text;
    auto after = Tree(Data());
    for (const auto& [name, inhalt] : before) {
      EXPECT_EQ(after[name], inhalt) << name;
      after.erase(name);
    }
    EXPECT_EQ(after.size(), fall.leer ? 8u : 0u);
  }
}

// Where writing into the folder above is refused, the tool says so; where
// the user was given the group that may write there since the login, it
// says that the group counts only from the next login. Acting in the group,
// the same user makes the data folder.
TEST_F(DatenordnerTest, ARefusedWriteIsToldWithTheLoginItNeeds) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as another user";
  // "nobody", whose own group "nogroup" is (Debian's base-passwd gives both).
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNogroup = 65534;
  fs::permissions(dir_.path(), fs::perms::all);
  fs::permissions(Install(), fs::perms::all);
  fs::permissions(Datenpfad(), fs::perms::all);
  const std::string oben = dir_ / "oben";
  struct Fall {
    const char* what;
    gid_t gruppe;   // of the folder above, which its group may write into
    bool inGruppe;  // the user acts in that group
    bool angelegt;
    std::vector<std::string> gesagt;
  };
  const std::string verweigert = "wurde verweigert";
  const std::string anmeldung = "erst nach einer neuen Anmeldung";
  for (const Fall& fall :
       {Fall{"a group given since the login", kNogroup, false, false, {verweigert, anmeldung}},
        Fall{"another group", 0, false, false, {verweigert}}, Fall{"acting in the group", kNogroup, true, true, {}}}) {
    SCOPED_TRACE(fall.what);
    fs::remove_all(oben);
    fs::create_directories(oben);
    ASSERT_EQ(::chown(oben.c_str(), 0, fall.gruppe), 0);
    ASSERT_EQ(::chmod(oben.c_str(), 02775), 0);
    const std::string datei = dir_ / "ergebnis";
    const int code = testing_support::ExitCodeAs(std::nullopt, [&] {
      const gid_t gruppen[] = {kNogroup};
      // A process of a login older than the group: its own group is another.
      if (::setgroups(fall.inGruppe ? 1 : 0, gruppen) != 0 || ::setgid(fall.inGruppe ? kNogroup : 4711) != 0 ||
          ::setuid(kNobody) != 0)
        return 99;
      const DatenordnerErgebnis ergebnis = AnlegenDatenordner(oben + "/Daten", Install());
      WriteBytes(datei, ergebnis.text);
      return ergebnis.ok ? 0 : 1;
    });
    const std::string text = ReadBytes(datei);
    EXPECT_EQ(code, fall.angelegt ? 0 : 1) << text;
    EXPECT_EQ(fs::exists(oben + "/Daten/#daten"), fall.angelegt);
    for (const std::string& teil : fall.gesagt) EXPECT_NE(text.find(teil), std::string::npos) << text;
    if (fall.gesagt.size() == 1) {
      EXPECT_EQ(text.find(anmeldung), std::string::npos) << text;
    }
  }
}

// A folder a group shares (group-writable, set-group-id), and a new folder
// in one: what is made gives the group what it gives the owner, whatever
// the user's umask; a folder above that is only group-writable (as /tmp)
// shares nothing. The register made again by `adressliste` is made the
// same way, and the group check's warning ends what it says.
TEST_F(DatenordnerTest, WhatIsMadeInASharedFolderIsTheGroups) {
  struct Fall {
    const char* what;
    mode_t mode;      // of the folder given, or of the one above a new one
    bool neu;         // the folder given is new
    mode_t lockMode;  // then of "#lock"
    mode_t fileMode;  // and of the register
  };
  for (const Fall& fall :
       {Fall{"shared folder", 02775, false, 02775, 0664}, Fall{"new folder in a shared one", 02775, true, 02775, 0664},
        Fall{"new folder in a writable one", 0777, true, 0755, 0644}}) {
    SCOPED_TRACE(fall.what);
    fs::remove_all(dir_ / "oben");
    const std::string oben = dir_ / "oben", ordner = fall.neu ? oben + "/Daten" : oben;
    fs::create_directories(oben);
    // A group with a member besides the test: "nogroup", of "nobody".
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(oben.c_str(), static_cast<uid_t>(-1), 65534), 0);
    }
    ASSERT_EQ(::chmod(oben.c_str(), fall.mode), 0);
    const mode_t mask = ::umask(022);
    const DatenordnerErgebnis ergebnis = AnlegenDatenordner(ordner, Install());
    ::umask(mask);
    ASSERT_TRUE(ergebnis.ok) << ergebnis.text;
    EXPECT_EQ(ergebnis.text.find("WARNUNG"), std::string::npos) << ergebnis.text;
    struct stat st {};
    ASSERT_EQ(::stat((ordner + "/#lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, fall.lockMode);
    ASSERT_EQ(::stat((ordner + "/#daten/#auftraggeberadressen").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, fall.fileMode);

    const std::string register_ = AuftraggeberadressenPfad(ordner);
    fs::remove(register_);
    fs::remove(register_ + "~");
    const std::string lock = ordner + "/#lock/#230103080000.veri.lck";
    WriteBytes(lock, "x");
    ASSERT_EQ(::chmod(lock.c_str(), 0600), 0);
    ::umask(022);
    const DatenordnerErgebnis adressliste = AdresslisteAnlegen(ordner, Install());
    ::umask(mask);
    ASSERT_TRUE(adressliste.ok) << adressliste.text;
    for (const std::string& datei : {register_, register_ + "~"}) {
      ASSERT_EQ(::stat(datei.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, fall.fileMode) << datei;
    }
    const std::string warnung = CWerkeApp::GruppenWarnung(ordner);
    EXPECT_EQ(warnung.empty(), fall.lockMode == 0755);
    EXPECT_EQ(adressliste.text, "Die leere Adressliste \"" + register_ + "\" ist angelegt." +
                                    (warnung.empty() ? "" : "\n\nWARNUNG: ") + warnung);
  }
}

}  // namespace

namespace {

// The lab's users in a user database of the test's own: "anna" and "bert"
// are in the lab's group "labor" ("bert" only since his login, which does
// not have the group yet), "cara" is not.
constexpr uid_t kAnna = 47311, kBert = 47312, kCara = 47313;
constexpr gid_t kLabor = 47304;

// What a user's programs tell, each message or refusal a part, in a child
// process logged in as the user with the groups given (the login's).
std::vector<std::string> ToldAs(uid_t user, std::vector<gid_t> groups, const std::function<void()>& work,
                                const std::string& file) {
  fs::remove(file);
  const int code = testing_support::ExitCodeAs(std::nullopt, [&] {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 || ::setuid(user) != 0)
      return 99;
    MessageCapture messages;
    work();
    std::string told;
    for (const std::string& text : messages.Texts()) told += text + '\0';
    WriteBytes(file, told);
    return 0;
  });
  EXPECT_EQ(code, 0);
  std::vector<std::string> parts;
  const std::string told = ReadBytes(file);
  for (size_t at = 0, end; (end = told.find('\0', at)) != std::string::npos; at = end + 1)
    parts.push_back(told.substr(at, end - at));
  return parts;
}

}  // namespace

// A user of the lab who may not write into its data folder is told so
// where it first shows, with the folder's group and the administrator's
// command that takes the user in (then a new login): `datenordner
// verwenden`, the start of `werke`, the lock of `addressbook` and of
// `veri`, and the start of `addressbook` where only the register's folder
// refuses; never a bare "kann nicht geschrieben werden". A member since the
// login is told to log in again; a member of the group is told nothing.
TEST_F(DatenordnerTest, AUserWhoMayNotWriteIsToldTheGroupWhereItFirstShows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as the lab's users";
  if (!testing_support::TakeOwnMounts()) GTEST_SKIP() << "no right to mount a user database of the test's own";
  const testing_support::OwnUserDatabase datenbank(dir_ / "benutzer",
                                                   "anna:x:47311:47311::/nonexistent:/bin/sh\n"
                                                   "bert:x:47312:47312::/nonexistent:/bin/sh\n"
                                                   "cara:x:47313:47313::/nonexistent:/bin/sh\n",
                                                   "labor:x:47304:anna,bert\nanna:x:47311:\nbert:x:47312:\n"
                                                   "cara:x:47313:\n");
  ASSERT_TRUE(datenbank.ok());
  fs::permissions(dir_.path(), fs::perms::all);
  fs::permissions(Install(), fs::perms::all);
  const std::string lab = dir_ / "lab";
  fs::create_directories(lab);
  ASSERT_EQ(::chown(lab.c_str(), 0, kLabor), 0);
  ASSERT_EQ(::chmod(lab.c_str(), 02775), 0);
  const std::string data = lab + "/Daten";
  ASSERT_TRUE(AnlegenDatenordner(data, Install()).ok);
  WriteBytes(Datenpfad(), "/alt/daten\r\n");
  fs::permissions(Datenpfad(), fs::perms::all);

  const std::string verweigert = "Das Schreiben in den Ordner \"" + data + "/#daten\" wurde verweigert";
  const std::string sperre =
      "In den Ordner für die Sperrdateien \""_cp + data + "/#lock\" kann nicht geschrieben werden!";
  const auto programme = [&] {
    const DatenordnerErgebnis verwenden = VerwendenDatenordner(data, Install());
    if (!verwenden.ok) ShowMessage(verwenden.text);
    CWerkeApp werke;
    werke.dataPath = data;
    werke.TellSchreibrecht();
    CAddressbookApp addressbook;
    addressbook.dataPath = data;
    if (addressbook.OpenRegister()) addressbook.ExitInstance();
    CLock lock;
    lock.path = data + "/#lock/#230103080000.veri.lck";
    if (TakeLock(lock, {"Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!", "", "das Werk"})) lock.Unlock();
  };
  const std::string file = dir_ / "gesagt";

  const std::vector<std::string> draussen = ToldAs(kCara, {kCara}, programme, file);
  ASSERT_EQ(draussen.size(), 4u) << "verwenden, werke, addressbook, veri";
  EXPECT_NE(draussen[0].find("In den Datenordner \"" + data + "\" können Sie nicht schreiben."_cp), std::string::npos)
      << draussen[0];
  EXPECT_NE(draussen[0].find(WholeLine(DatenordnerBefehl(Install(), "verwenden", data))), std::string::npos)
      << draussen[0];
  EXPECT_NE(draussen[1].find("Im Datenordner \"" + data + "\" können Sie (Benutzer \"cara\") nichts speichern."_cp),
            std::string::npos)
      << draussen[1];
  EXPECT_EQ(draussen[2].rfind(sperre, 0), 0u) << draussen[2];
  EXPECT_EQ(draussen[3].rfind(sperre, 0), 0u) << draussen[3];
  for (const std::string& text : draussen) {
    EXPECT_NE(text.find("Dort schreiben darf die Gruppe \"labor\". Der Systembetreuer nimmt Sie in sie auf:\n" +
                        WholeLine("sudo usermod -aG labor cara") + "\n\nDanach melden Sie sich ab und wieder an und"),
              std::string::npos)
        << text;
  }
  EXPECT_EQ(ReadBytes(Datenpfad()), "/alt/daten\r\n") << "refused";

  // Only the register's folder refuses: the start of addressbook warns and goes on.
  ASSERT_EQ(::chmod((data + "/#lock").c_str(), 03777), 0);
  const std::vector<std::string> register_ = ToldAs(
      kCara, {kCara},
      [&] {
        CAddressbookApp addressbook;
        addressbook.dataPath = data;
        if (addressbook.OpenRegister()) addressbook.ExitInstance();
      },
      file);
  ASSERT_EQ(register_.size(), 1u);
  EXPECT_NE(register_[0].find(verweigert), std::string::npos) << register_[0];
  EXPECT_NE(register_[0].find(WholeLine("sudo usermod -aG labor cara")), std::string::npos) << register_[0];
  ASSERT_EQ(::chmod((data + "/#lock").c_str(), 02775), 0);

  const std::vector<std::string> seitAnmeldung = ToldAs(kBert, {kBert}, programme, file);
  ASSERT_EQ(seitAnmeldung.size(), 4u);
  for (const std::string& text : seitAnmeldung)
    EXPECT_NE(text.find("Sie sind Mitglied der Gruppe \"labor\", die dort schreiben darf, aber erst seit Ihrer "
                        "Anmeldung"),
              std::string::npos)
        << text;

  const std::vector<std::string> mitglied = ToldAs(kAnna, {kAnna, kLabor}, programme, file);
  EXPECT_EQ(mitglied, std::vector<std::string>{}) << "a member may write: nothing told";
  EXPECT_EQ(ReadBytes(Datenpfad()).rfind(data + "\r\n", 0), 0u) << "the installation uses the folder";
}

// The lab's group an advice gives a folder to: of the user's groups of users
// one that other users share, the folder's own where it is one, else the
// first this login acts in, else the first, the others named; where the
// user shares none, "gravimo", made where it is not there and the user taken
// in where not a member; never the user's own group, nor a group of the
// system's that every user may be in.
TEST_F(DatenordnerTest, TheLabsGroupIsAGroupTheUserSharesWithOthers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as the lab's users";
  if (!testing_support::TakeOwnMounts()) GTEST_SKIP() << "no right to mount a user database of the test's own";
  const testing_support::OwnUserDatabase datenbank(dir_ / "benutzer",
                                                   "anna:x:47311:47311::/nonexistent:/bin/sh\n"
                                                   "bert:x:47312:47312::/nonexistent:/bin/sh\n"
                                                   "dora:x:47314:47314::/nonexistent:/bin/sh\n"
                                                   "erik:x:47315:47315::/nonexistent:/bin/sh\n",
                                                   "labor:x:47304:anna,bert\nzweit:x:47305:anna,bert\n"
                                                   "system:x:900:anna,bert,dora\ngravimo:x:47306:erik\n"
                                                   "anna:x:47311:\nbert:x:47312:\ndora:x:47314:\nerik:x:47315:\n");
  ASSERT_TRUE(datenbank.ok());
  fs::permissions(dir_.path(), fs::perms::all);
  struct Fall {
    const char* what;
    uid_t user;
    std::vector<gid_t> login;  // the groups the login acts in, its own first
    std::optional<unsigned> ordnerGruppe;
    std::string gruppe;
    std::string weitere;  // joined by ","
    bool anlegen, aufnehmen, aktiv;
  };
  const Fall faelle[] = {
      {"the first the login acts in", 47311, {47311, 47305}, std::nullopt, "zweit", "labor", false, false, true},
      {"the folder's own", 47311, {47311, 47305}, 47304, "labor", "zweit", false, false, false},
      {"the first, none acted in", 47311, {47311}, std::nullopt, "labor", "zweit", false, false, false},
      {"no shared group but the system's", 47314, {47314}, std::nullopt, "gravimo", "", false, true, false},
      {"gravimo, alone in it", 47315, {47315, 47306}, std::nullopt, "gravimo", "", false, false, true},
  };
  const std::string datei = dir_ / "gruppe";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    fs::remove(datei);
    const int code = testing_support::ExitCodeAs(std::nullopt, [&] {
      if (::setgroups(fall.login.size(), fall.login.data()) != 0 || ::setgid(fall.login.front()) != 0 ||
          ::setuid(fall.user) != 0)
        return 99;
      const LaborGruppe labor = LaborGruppeFuer(fall.ordnerGruppe);
      std::string weitere;
      for (const std::string& name : labor.weitere) weitere += (weitere.empty() ? "" : ",") + name;
      WriteBytes(datei, labor.name + "|" + weitere + "|" + std::to_string(labor.anlegen) +
                            std::to_string(labor.aufnehmen) + std::to_string(labor.aktiv));
      return 0;
    });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(datei), fall.gruppe + "|" + fall.weitere + "|" + std::to_string(fall.anlegen) +
                                    std::to_string(fall.aufnehmen) + std::to_string(fall.aktiv));
  }
}
