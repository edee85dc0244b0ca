// The program `addressbook` as a user starts it: each test runs a copy of
// build/bin/addressbook from its own installation folder, with its own data
// folder, session, settings and message log, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "common/text_literal.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

const std::string kRegister =
    "START\r\n[1001|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|202301050815N]\r\nSTOPP\r\n";

class AddressbookProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::create_directories(Data() + "/#lock");
    WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
    WriteBytes(Register(), kRegister);
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/addressbook", Install() + "/addressbook");
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Daten Werk Nord"; }
  std::string Register() const { return Data() + "/#daten/#auftraggeberadressen"; }
  std::string Lock() const { return Data() + "/#lock/adressverwaltung.lck"; }
  std::string Log() const { return session_.Log(); }

  pid_t Start() { return runs_.Start({Install() + "/addressbook"}, dir_.str(), session_.Environment()); }
  int WaitForExit(pid_t pid) { return runs_.WaitForExit(pid); }

  // The lock file holds a whole line: the start is through the lock.
  bool Locked() const {
    const std::string text = ReadBytes(Lock());
    return text.size() > 2 && text.substr(text.size() - 2) == "\r\n";
  }
  // The state of the stored placement: 0 normal, -1 minimised; 99 when none.
  int StoredState() const {
    std::smatch match;
    const std::string settings = ReadBytes(session_.SettingsFile());
    static const std::regex entry(R"re(Adressverwaltung="?-?\d+,-?\d+,-?\d+,\d+,\d+,(-?\d+)"?)re");
    return std::regex_search(settings, match, entry) ? std::stoi(match[1]) : 99;
  }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

TEST_F(AddressbookProgramTest, StartsLockedAndATerminationRequestClosesItInOrder) {
  pid_t addressbook = Start();
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  EXPECT_NE(ReadBytes(Lock()).find("processid===" + std::to_string(addressbook) + "~~~"), std::string::npos);
  kill(addressbook, SIGTERM);
  EXPECT_EQ(WaitForExit(addressbook), 0);
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(StoredState(), 0) << ReadBytes(session_.SettingsFile());
  EXPECT_NE(ReadBytes(session_.SettingsFile()).find("AdressInfo="), std::string::npos);
  EXPECT_EQ(ReadBytes(Register()), kRegister) << "nothing changed: not written";
  EXPECT_FALSE(fs::exists(Register() + "~"));
  EXPECT_EQ(ReadBytes(Log()), "");
}

TEST_F(AddressbookProgramTest, TheLockOfAnotherComputerIsToldWithItsComputerAndUser) {
  const std::string foreign = "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n";
  WriteBytes(Lock(), foreign);
  pid_t addressbook = Start();
  EXPECT_EQ(WaitForExit(addressbook), 1);
  EXPECT_EQ(ReadBytes(Log()),
            "[Gravimo] Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n"
            "Computername:   LABOR-PC\nBenutzername:   meier\n -> OK\n"_cp);
  EXPECT_EQ(ReadBytes(Lock()), foreign);
  EXPECT_EQ(StoredState(), 99) << "no window was shown";
}

TEST_F(AddressbookProgramTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
  // The first comes up minimised, as it was left.
  WriteBytes(session_.SettingsFile(), "[WinPos]\nAdressverwaltung=\"1366,40,40,800,500,-1\"\n");
  pid_t first = Start();
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  const std::string lock = ReadBytes(Lock());

  pid_t second = Start();
  EXPECT_EQ(WaitForExit(second), 0);
  EXPECT_EQ(ReadBytes(Log()), "") << "without a message";
  EXPECT_EQ(ReadBytes(Lock()), lock);
  EXPECT_TRUE(runs_.IsRunning(first));

  kill(first, SIGTERM);
  EXPECT_EQ(WaitForExit(first), 0);
  EXPECT_EQ(StoredState(), 0) << "restored and in front when it closed\n" << ReadBytes(session_.SettingsFile());
}

// A damaged or hostile register with a field of megabytes: the
// window is painted at once (asked for, it closes after its first paint as
// the user would close it) and a termination request finds it responsive.
TEST_F(AddressbookProgramTest, ARegisterWithAHugeFieldIsPaintedAndClosedInOrder) {
  WriteBytes(Register(), "START\r\n[1|" + std::string(5'000'000, 'x') + "|Weg 1|84034|Landshut|]\r\nSTOPP\r\n");
  auto environment = session_.Environment();
  environment["GRAVIMO_REPORT_SHOWN"] = "1";
  pid_t painted = runs_.Start({Install() + "/addressbook"}, dir_.str(), environment);
  EXPECT_EQ(runs_.WaitForExit(painted, testing_support::kPaintedWithin), 0);
  EXPECT_EQ(StoredState(), 0) << "shown, painted and closed";
  EXPECT_FALSE(fs::exists(Lock()));

  pid_t addressbook = Start();
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  kill(addressbook, SIGTERM);
  EXPECT_EQ(WaitForExit(addressbook), 0);
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadBytes(Log()), "");

  // Painted, it ends at once on a termination request.
  addressbook = runs_.StartUntilPainted({Install() + "/addressbook"}, dir_.str(), session_.Environment(),
                                        dir_ / "ausgabe", testing_support::kPaintedWithin);
  ASSERT_NE(addressbook, -1) << "painted";
  kill(addressbook, SIGTERM);
  EXPECT_EQ(runs_.WaitForExit(addressbook, testing_support::kEndedWithin), 0);
  EXPECT_FALSE(fs::exists(Lock()));
}

TEST_F(AddressbookProgramTest, WithoutRegisterAndCopyTheStartEndsAndLeavesNoLock) {
  fs::remove(Register());
  pid_t addressbook = Start();
  EXPECT_EQ(WaitForExit(addressbook), 1);
  EXPECT_EQ(
      ReadBytes(Log()),
      "[Gravimo] FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!\n\nDie Adressliste \""_cp +
          Register() + "\" und ihre Sicherungskopie \"" + Register() +
          "~\" fehlen oder sind leer. Bitte stellen Sie die Adressliste aus einer Datensicherung wieder her. "
          "-> OK\n");
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_FALSE(fs::exists(Register()));
}

// Another user emptied the shared register and put a link to this user's
// private file at the copy's name, from which a start restores an empty
// register: the start reads nothing through the link and says why it
// cannot open the register; nothing of the private file reaches the folder.
TEST_F(AddressbookProgramTest, ACopyThatIsALinkIsNeverReadIntoTheRegister) {
  const std::string privat = dir_ / "home/privat";
  WriteBytes(privat, "START\r\n[1|geheim]\r\nSTOPP\r\n");
  WriteBytes(Register(), "");
  fs::create_symlink(privat, Register() + "~");
  pid_t addressbook = Start();
  EXPECT_EQ(WaitForExit(addressbook), 1);
  EXPECT_EQ(ReadBytes(Log()),
            "[Gravimo] FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!\n\nDie Datei \""_cp +
                Register() +
                "~\" ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei.\nSie wird weder gelesen noch "
                "verändert; bitte lassen Sie die Verknüpfung entfernen. -> OK\n"_cp);
  EXPECT_EQ(ReadBytes(Register()), "") << "nothing of the linked file";
  EXPECT_TRUE(fs::is_symlink(Register() + "~")) << "left as it is";
  EXPECT_EQ(ReadBytes(privat), "START\r\n[1|geheim]\r\nSTOPP\r\n");
  for (const auto& entry : fs::directory_iterator(Data() + "/#daten")) {
    if (!entry.is_symlink()) {
      EXPECT_EQ(ReadBytes(entry.path()).find("geheim"), std::string::npos) << entry.path();
    }
  }
  EXPECT_FALSE(fs::exists(Lock()));
}

// A file far larger than any register (a sparse file of 64 GiB, a copy gone
// wrong) at the register's name, or at its copy's name beside an emptied
// register: the start neither crashes nor stalls, says which file is too
// large, and leaves it as it is; no lock stays.
TEST_F(AddressbookProgramTest, AFileFarLargerThanAnyRegisterIsToldAndLeftAsItIs) {
  const struct {
    const char* what;
    std::string riesig;     // the file made 64 GiB
    std::string register_;  // the register's bytes ("-": the file made large)
  } cases[] = {
      {"the register", Register(), "-"},
      {"the copy beside an empty register", Register() + "~", ""},
  };
  constexpr std::uintmax_t kGross = std::uintmax_t{64} << 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Register() + "~");
    if (c.register_ != "-") WriteBytes(Register(), c.register_);
    WriteBytes(c.riesig, "START\r\n");
    fs::resize_file(c.riesig, kGross);
    WriteBytes(Log(), "");
    const pid_t addressbook = Start();
    EXPECT_EQ(runs_.WaitForExit(addressbook, testing_support::kPaintedWithin), 1);
    EXPECT_NE(ReadBytes(Log()).find("\"" + c.riesig + "\" ist mit mehr als 68,7 GB viel zu gro\xDF"), std::string::npos)
        << ReadBytes(Log());
    EXPECT_EQ(fs::file_size(c.riesig), kGross) << "left as it is";
    EXPECT_EQ(ReadBytes(Log()).find("Crash"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(Data()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("Crashdump")) << entry.path();
    EXPECT_FALSE(fs::exists(Lock()));
    fs::remove(c.riesig);
  }
}

// A start message is up (the register lacks its last line) when the desktop
// asks the address management to end (a logout): it ends at once in order,
// its lock released, and what the message said is in the desktop session's
// journal (its standard error), once.
TEST_F(AddressbookProgramTest, EndsAtOnceInOrderOnATerminationRequestWhileAStartMessageIsUp) {
  WriteBytes(Register(), "START\r\n[1001|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|202301050815N]\r\n");
  const std::string errors = dir_ / "fehler";
  pid_t addressbook = runs_.StartUntilMessage({Install() + "/addressbook"}, dir_.str(), session_.Environment(),
                                              dir_ / "ausgabe", errors);
  ASSERT_NE(addressbook, -1) << "no message shown";
  EXPECT_TRUE(Locked());
  kill(addressbook, SIGTERM);
  EXPECT_EQ(runs_.WaitForExit(addressbook, testing_support::kEndedAtOnce), 0);
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(testing_support::Occurrences(ReadBytes(errors), "Gravimo: Die Adressliste \"" + Register() + "\" ist"), 1u)
      << ReadBytes(errors);
}

// The register was cut (its last line lost) and its copy holds more: the
// start asks which to take, and either answer writes. The desktop asks the
// program to end while the question is up (a logout, Ctrl+C in its
// terminal): nobody answered, so nothing is done. Register and copy stay
// byte for byte, no file is kept aside, and the journal's "unanswered" is
// true.
TEST_F(AddressbookProgramTest, EndedWhileItAsksAboutTheCopyItLeavesBothFilesAsTheyWere) {
  const std::string cut = "START\r\n[1001|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|202301050815N]\r\n";
  std::string copy = "START\r\n";
  for (int nr = 1001; nr <= 1005; ++nr) copy += "[" + std::to_string(nr) + "|Kunde " + std::to_string(nr) + "]\r\n";
  copy += "STOPP\r\n";
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    WriteBytes(Register(), cut);
    WriteBytes(Register() + "~", copy);
    // Each start its own output: the last one's "message" is not this one's.
    const std::string errors = dir_ / ("fehler-" + std::to_string(signal));
    pid_t addressbook = runs_.StartUntilMessage({Install() + "/addressbook"}, dir_.str(), session_.Environment(),
                                                dir_ / ("ausgabe-" + std::to_string(signal)), errors);
    ASSERT_NE(addressbook, -1) << "no question shown";
    kill(addressbook, signal);
    EXPECT_EQ(runs_.WaitForExit(addressbook, testing_support::kEndedAtOnce), 0);
    EXPECT_EQ(ReadBytes(Register()), cut);
    EXPECT_EQ(ReadBytes(Register() + "~"), copy);
    for (const auto& entry : fs::directory_iterator(Data() + "/#daten"))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".alt")) << entry.path();
    EXPECT_FALSE(fs::exists(Lock()));
    EXPECT_EQ(testing_support::Occurrences(ReadBytes(errors), "(Beim Programmende unbeantwortet.)"), 1u)
        << ReadBytes(errors);
  }
}

}  // namespace
