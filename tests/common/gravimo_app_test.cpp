#include "common/gravimo_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/system_info.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class GravimoAppTest : public ::testing::Test {
 protected:
  void SetUp() override { startDir_ = platform::CurrentDirectory(); }
  void TearDown() override { platform::ChangeCurrentDirectory(startDir_); }
  std::string startDir_;
  TempDir dir_;
};

TEST_F(GravimoAppTest, DataFolderComesFromLineOneOfDatenpfad) {
  std::string install = dir_ / "install";
  std::string data = dir_ / "daten";
  WriteBytes(install + "/datenpfad.txt", data + "\r\nGEHEIM\r\n");
  std::filesystem::create_directories(data);
  CGravimoApp app;
  EXPECT_TRUE(app.InitPathsFrom(install, "GEHEIM"));
  EXPECT_EQ(app.installPath, install);
  EXPECT_EQ(app.dataPath, data);
  EXPECT_EQ(app.systemPath, install + "/#systemdaten");
  EXPECT_TRUE(app.alleErzeugenFreigabe);
  EXPECT_EQ(platform::CurrentDirectory(), data);
  EXPECT_EQ(CGravimoApp::Current(), &app);
}

TEST_F(GravimoAppTest, TheServiceCodeMustMatchExactlyAndMayNotBeEmpty) {
  std::string install = dir_ / "install";
  WriteBytes(install + "/datenpfad.txt", dir_.str() + "\ngeheim \n");
  CGravimoApp app;
  app.InitPathsFrom(install, "geheim");
  EXPECT_FALSE(app.alleErzeugenFreigabe);
  WriteBytes(install + "/datenpfad.txt", dir_.str() + "\n");
  app.InitPathsFrom(install, "");
  EXPECT_FALSE(app.alleErzeugenFreigabe);
}

TEST_F(GravimoAppTest, WithoutDatenpfadTheDefaultFolderIsWrittenIntoTheInstallationFolderOnly) {
  std::string install = dir_ / "install";
  std::string elsewhere = dir_ / "elsewhere";
  std::filesystem::create_directories(install);
  std::filesystem::create_directories(elsewhere);
  platform::ChangeCurrentDirectory(elsewhere);
  MessageCapture messages;
  CGravimoApp app;
  app.InitPathsFrom(install);
  EXPECT_EQ(app.dataPath, install + "/gravimo_daten");
  EXPECT_EQ(ReadBytes(install + "/datenpfad.txt"), install + "/gravimo_daten\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere + "/datenpfad.txt"));
  EXPECT_TRUE(messages.Empty());
}

TEST_F(GravimoAppTest, AnEmptyFirstLineFallsBackToTheDefaultFolderAndKeepsTheServiceCode) {
  std::string install = dir_ / "install";
  WriteBytes(install + "/datenpfad.txt", "\r\nGEHEIM\r\nNotiz\r\n");
  CGravimoApp app;
  app.InitPathsFrom(install, "GEHEIM");
  EXPECT_EQ(app.dataPath, install + "/gravimo_daten");
  EXPECT_TRUE(app.alleErzeugenFreigabe);
  EXPECT_EQ(ReadBytes(install + "/datenpfad.txt"), install + "/gravimo_daten\r\nGEHEIM\r\nNotiz\r\n");
}

// Root may write anywhere: the start is made as an unprivileged user.
TEST_F(GravimoAppTest, ADatenpfadThatCannotBeWrittenOrReadIsTold) {
  const std::string install = dir_ / "install";
  std::filesystem::create_directories(install);
  chmod(dir_.str().c_str(), 0755);
  chmod(install.c_str(), 0555);
  // The first message of a start made in a child, and whether it took the
  // default data folder.
  auto startAsUnprivilegedUser = [&] {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
      MessageCapture messages;
      CGravimoApp app;
      app.InitPathsFrom(install);
      const std::string text = messages.Empty() ? std::string() : messages.Texts()[0];
      const bool written = write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
      _exit(written && app.dataPath == install + "/gravimo_daten" ? 0 : 1);
    }
    close(pipeEnds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    for (char c; read(pipeEnds[0], &c, 1) == 1;) text += c;
    close(pipeEnds[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
  };
  EXPECT_EQ(startAsUnprivilegedUser(), "Die Datei \"" + install +
                                           "/datenpfad.txt\" konnte nicht geschrieben werden.\n"
                                           "Als Datenordner wird \"" +
                                           install + "/gravimo_daten\" verwendet.");

  chmod(install.c_str(), 0755);
  WriteBytes(install + "/datenpfad.txt", "/daten\r\nGEHEIM\r\n");
  chmod((install + "/datenpfad.txt").c_str(), 0600);
  EXPECT_EQ(startAsUnprivilegedUser(), "Die Datei \"" + install +
                                           "/datenpfad.txt\" konnte nicht gelesen werden.\n"
                                           "Als Datenordner wird \"" +
                                           install + "/gravimo_daten\" verwendet.");
  EXPECT_EQ(ReadBytes(install + "/datenpfad.txt"), "/daten\r\nGEHEIM\r\n") << "never overwritten unread";
}

TEST_F(GravimoAppTest, ReadFirstTwoLines) {
  std::string line1 = "x", line2 = "y";
  EXPECT_FALSE(ReadFirstTwoLines(line1, dir_ / "missing", line2));
  EXPECT_EQ(line1, "");
  WriteBytes(dir_ / "one.txt", "only");
  EXPECT_TRUE(ReadFirstTwoLines(line1, dir_ / "one.txt", line2));
  EXPECT_EQ(line1, "only");
  EXPECT_EQ(line2, "");
}

// What a message about a missing data folder adds: the installation's
// "datenpfad.txt" and, where the installation has its data-folder tool, the
// two commands with the tool's whole path.
TEST_F(GravimoAppTest, TheDataFolderHintNamesDatenpfadAndTheToolWhereItIs) {
  const std::string install = dir_ / "Labor PC";
  const std::string datei = "\n\nWelcher Datenordner gilt, steht in der ersten Zeile der Datei \"" + install +
                            "/datenpfad.txt\". Liegt er auf einem Netzlaufwerk, muss es verbunden sein.";
  EXPECT_EQ(DatenordnerHinweis(install), datei);
  WriteBytes(install + "/datenordner", "");
  // Each command a whole line of its own.
  EXPECT_EQ(DatenordnerHinweis(install), datei + "\n\nEinen neuen, leeren Datenordner legt der Befehl\n  \"" + install +
                                             "/datenordner\" anlegen <Ordner>\nan, einen vorhandenen trägt\n  \""_cp +
                                             install + "/datenordner\" verwenden <Ordner>\nin diese Installation ein.");
}

// The message every program gives without its data folder: the path as
// Windows-1252 text, then the hint.
TEST_F(GravimoAppTest, AMissingDataFolderIsToldTheSameByEveryProgram) {
  const std::string install = dir_ / "Labor PC";
  const std::string data = dir_ / "Prüfstelle Süd";
  EXPECT_EQ(DatenordnerFehlt(data, install), "Der Datenordner \"" + dir_.str() +
                                                 "/Prüfstelle Süd\" existiert nicht oder ist nicht erreichbar!"_cp +
                                                 DatenordnerHinweis(install));
}

}  // namespace
