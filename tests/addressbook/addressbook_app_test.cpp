#include "addressbook/addressbook_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/messages.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kRegister =
    "START\r\n[1|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|202301050815N]\r\nSTOPP\r\n";
const std::string kForeignLock = "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n";

class AddressbookAppTest : public testing::Test {
 protected:
  void SetUp() override {
    app_.dataPath = dir_.str();
    fs::create_directories(dir_ / "#lock");
  }
  std::string Register() const { return dir_ / "#daten/#auftraggeberadressen"; }
  std::string Lock() const { return dir_ / "#lock/adressverwaltung.lck"; }

  TempDir dir_;
  CAddressbookApp app_;
  MessageCapture messages_;
};

TEST_F(AddressbookAppTest, OpensTheRegisterLockedAndReleasesTheLockAtTheEnd) {
  WriteBytes(Register(), kRegister);
  ASSERT_TRUE(app_.OpenRegister());
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(app_.LockPath(), Lock());
  EXPECT_TRUE(fs::exists(Lock()));
  ASSERT_EQ(app_.doc.GetAdressen().size(), 1u);
  EXPECT_EQ(app_.doc.GetAdressen()[0]->GetName(), "Tiefbau Huber GmbH");
  app_.ExitInstance();
  EXPECT_FALSE(fs::exists(Lock()));
}

TEST_F(AddressbookAppTest, ALostRegisterIsRestoredFromItsCopySilently) {
  WriteBytes(Register(), "");
  WriteBytes(Register() + "~", kRegister);
  ASSERT_TRUE(app_.OpenRegister());
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(ReadBytes(Register()), kRegister);
  EXPECT_EQ(app_.doc.GetAdressen().size(), 1u);
}

// What stops the start: the message, and the lock file afterwards.
struct StartRefusal {
  const char* name;
  std::string registerBytes;  // "-": no register
  std::string lockBytes;      // "-": no lock file; "nofolder": no "#lock"
  std::string message;
  std::string lockAfter;  // "-": none
};

class AddressbookStartRefusal : public AddressbookAppTest, public testing::WithParamInterface<StartRefusal> {};

TEST_P(AddressbookStartRefusal, IsToldAndLeavesNoLockOfItsOwn) {
  const StartRefusal& c = GetParam();
  if (c.registerBytes != "-") WriteBytes(Register(), c.registerBytes);
  if (c.lockBytes == "nofolder") fs::remove(dir_ / "#lock");
  if (c.lockBytes != "-" && c.lockBytes != "nofolder") WriteBytes(Lock(), c.lockBytes);
  const std::string before = ReadBytes(Register());

  EXPECT_FALSE(app_.OpenRegister());
  std::string message = c.message;
  for (size_t at; (at = message.find("<data>")) != std::string::npos;) message.replace(at, 6, dir_.str());
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{message});
  if (c.lockAfter == "-")
    EXPECT_FALSE(fs::exists(Lock()));
  else
    EXPECT_EQ(ReadBytes(Lock()), c.lockAfter);
  EXPECT_EQ(ReadBytes(Register()), before) << "the register is left as it is";
  EXPECT_FALSE(fs::exists(Register() + "~"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressbookStartRefusal,
    testing::Values(
        StartRefusal{"AnotherComputer", kRegister, kForeignLock,
                     "Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n"
                     "Computername:   LABOR-PC\nBenutzername:   meier\n"_cp,
                     kForeignLock},
        StartRefusal{"NoLockFolder", kRegister, "nofolder",
                     "Der Ordner für die Sperrdateien \"<data>/#lock\" existiert nicht oder ist nicht erreichbar!"_cp,
                     "-"},
        StartRefusal{"NoRegisterNorCopy", "-", "-",
                     "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"_cp, "-"},
        StartRefusal{"EmptyRegisterNoCopy", "", "-",
                     "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"_cp, "-"},
        StartRefusal{"NoRegisterInTheFile", "Adressen\r\n[1|A]\r\n", "-",
                     "FEHLER:\nDie Datei \"<data>/#daten/#auftraggeberadressen\" enthält keine Adressliste (die Zeile "
                     "\"START\" fehlt)!\nSie wird nicht verändert."_cp,
                     "-"}),
    [](const testing::TestParamInfo<StartRefusal>& info) { return std::string(info.param.name); });

TEST_F(AddressbookAppTest, AnEmptyLockIsOfferedForTakeOver) {
  WriteBytes(Register(), kRegister);
  WriteBytes(Lock(), "");
  messages_.QueueAnswer(MsgAnswer::No);
  EXPECT_FALSE(app_.OpenRegister());
  EXPECT_EQ(ReadBytes(Lock()), "") << "left as it was";
  messages_.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(app_.OpenRegister());
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_NE(messages_.Texts()[1].find("ist leer oder beschädigt"_cp), std::string::npos) << messages_.Texts()[1];
  EXPECT_NE(ReadBytes(Lock()).find("computer_user==="), std::string::npos);
}

TEST(AddressbookDebugText, TheBuildTimeWithItsWeekday) {
  EXPECT_EQ(AddressbookDebugText("Mar  7 2023", "18:12:36"), "VERSION:\tTue Mar  7 18:12:36 2023\r\n");
  EXPECT_EQ(AddressbookDebugText("Feb 29 2024", "09:00:00"), "VERSION:\tThu Feb 29 09:00:00 2024\r\n");
}

}  // namespace
