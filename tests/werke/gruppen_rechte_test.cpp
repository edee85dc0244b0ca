// The check of a data folder that a group shares: what `werke` looks at
// at its start, on real files whose modes and groups the test sets.
#include "werke/gruppen_rechte.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include "common/text_literal.h"
#include "platform/group_access.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteBytes;

// A data folder of the whole tree, every name of it given to the group
// with reading and writing, as umask 002 and set-group-id folders make it.
class GruppenRechteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& folder : CWerkeApp::DataFolders()) fs::create_directories(Data() + "/" + folder);
    for (const char* file : {"#daten/#auftraggeberadressen", "#daten/#werke/#230103080000.veri",
                             "#lock/#230103080000.veri.lck", "#daten/#labornummern/#230103080000_000001.lab"})
      WriteBytes(Data() + "/" + file, "x\r\n");
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      SetMode(entry.path().string(), entry.is_directory() ? 02775 : 0664);
    SetMode(Data(), 02775);
  }

  static void SetMode(const std::string& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path; }

  std::string Data() const { return dir_ / "daten"; }

  std::vector<std::string> Namen() const {
    std::vector<std::string> namen;
    for (const GruppenMangel& mangel : CheckGruppenRechte(Data()).maengel) namen.push_back(mangel.name);
    return namen;
  }

  testing_support::TempDir dir_;
};

TEST_F(GruppenRechteTest, AFolderTheGroupCanUseWholeGivesNoWarning) {
  const GruppenRechte rechte = CheckGruppenRechte(Data());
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
  const GruppenRechte rechte = CheckGruppenRechte(Data());
  const std::string text = GruppenRechteText(rechte, Data());
  EXPECT_NE(text.find("#lock/#230103080000.veri.lck   rw-------"), std::string::npos) << text;
  EXPECT_NE(text.find("#daten/#zeugnisse   rwxrwSr-x"), std::string::npos) << text;
  const std::string ordner = "\"" + Data() + "\"";
  EXPECT_NE(
      text.find("\nchgrp -R -H " + rechte.gruppe + " " + ordner + "\nfind -H " + ordner +
                " -type d -exec chmod g+rwxs {} +\nfind -H " + ordner + " -type f ! -empty -exec chmod g+rw {} +\n"),
      std::string::npos)
      << text;
  EXPECT_EQ(text.find("chmod -R"), std::string::npos) << text;
  EXPECT_NE(text.find("umask 002"), std::string::npos) << text;
  EXPECT_NE(text.find(" aber 3 Einträge darin"_cp), std::string::npos) << text;
}

// The commands the warning gives, run as given, leave nothing to warn of,
// and a creation's placeholder closed to everybody.
TEST_F(GruppenRechteTest, TheCommandsItGivesMendAllButThePlaceholders) {
  SetMode(Data() + "/#daten/#auftraggeberadressen", 0600);
  SetMode(Data() + "/#daten/#zeugnisse", 0700);
  const std::string platzhalter = Data() + "/#daten/#werke/#230104090000.veri";
  WriteBytes(platzhalter, "");
  SetMode(platzhalter, 0200);
  const std::string text = GruppenRechteText(CheckGruppenRechte(Data()), Data());
  const size_t von = text.find("\nchgrp -R "), bis = text.find("\n\n", von);
  ASSERT_NE(bis, std::string::npos) << text;
  std::istringstream befehle(text.substr(von + 1, bis - von - 1));
  for (std::string befehl; std::getline(befehle, befehl);) ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;

  EXPECT_EQ(Namen(), std::vector<std::string>{});
  struct stat st {};
  ASSERT_EQ(::stat((Data() + "/#daten/#zeugnisse").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  ASSERT_EQ(::stat(platzhalter.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0200u) << "still a placeholder";
}

// A file of another group (a user whose folder lacked set-group-id) is named
// with its group, however open its mode.
TEST_F(GruppenRechteTest, ANameOfAnotherGroupIsNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another group";
  const std::string plant = Data() + "/#daten/#werke/#230103080000.veri";
  ASSERT_EQ(::chown(plant.c_str(), static_cast<uid_t>(-1), 65534), 0);
  SetMode(plant, 0666);
  EXPECT_EQ(Namen(), std::vector<std::string>{"#daten/#werke/#230103080000.veri"});
  const std::string text = GruppenRechteText(CheckGruppenRechte(Data()), Data());
  EXPECT_NE(text.find(" aber einen Eintrag darin"), std::string::npos) << text;
  EXPECT_NE(text.find("#daten/#werke/#230103080000.veri   rw-rw-rw-   Gruppe \"" + platform::GroupName(65534) + "\""),
            std::string::npos)
      << text;
}

// A folder its group may not write into is one user's: nothing is looked at.
TEST_F(GruppenRechteTest, AFolderOfOneUserIsNotChecked) {
  SetMode(Data(), 0755);
  SetMode(Data() + "/#daten/#auftraggeberadressen", 0600);
  const GruppenRechte rechte = CheckGruppenRechte(Data());
  EXPECT_FALSE(rechte.geteilt);
  EXPECT_TRUE(rechte.maengel.empty());
}

}  // namespace
