// Opening a PDF or a data file through the desktop, and what the user is told
// when the desktop cannot.
#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/ui/launch.h"
#include "platform/cp1252.h"
#include "platform/qt/desktop.h"
#include "tests/common/desktop_stand_in.h"

namespace {

class DesktopOpenerTest : public ::testing::Test {
 protected:
  void TearDown() override { qunsetenv("GRAVIMO_RECORD_EXIT"); }
  // The stand-in opener ends with this code, as xdg-open does when no
  // program takes the file (3: no handler, 4: the handler failed).
  static void OpenerEndsWith(int code) { qputenv("GRAVIMO_RECORD_EXIT", QByteArray::number(code)); }

  DesktopStandIn desktop;
  MessageCapture messages;
  const std::string pdf = "/daten/Kies werk/4711_12-TL_24_Kieswerk_Nord.pdf";
};

TEST_F(DesktopOpenerTest, AnOpenedFileIsNotTold) {
  EXPECT_TRUE(OpenFileOnDesktop(pdf));
  EXPECT_EQ(desktop.WaitForCalls(), pdf + "\n--\n");
  EXPECT_TRUE(messages.Empty());
}

TEST_F(DesktopOpenerTest, AFailingOpenerIsToldWithTheFileAndItsFolder) {
  for (int code : {3, 4}) {
    OpenerEndsWith(code);
    messages.QueueAnswer(MsgAnswer::No);
    EXPECT_FALSE(OpenFileOnDesktop(pdf)) << code;
  }
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(platform::Cp1252ToUtf8(messages.Texts()[0]),
            "Die Datei \"4711_12-TL_24_Kieswerk_Nord.pdf\" konnte nicht geöffnet werden: Der Desktop hat kein "
            "Programm dafür gestartet.\nFür PDF-Dateien muss ein PDF-Anzeigeprogramm installiert sein.\n\n"
            "Die Datei liegt im Ordner:\n/daten/Kies werk/\n\nSoll der Ordner geöffnet werden?");
  EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNo);
  // "Nein": only the file was asked for, twice.
  EXPECT_EQ(desktop.WaitForCalls(2), pdf + "\n--\n" + pdf + "\n--\n");
}

TEST_F(DesktopOpenerTest, YesOpensTheFolder) {
  OpenerEndsWith(3);
  messages.QueueAnswer(MsgAnswer::Yes);
  EXPECT_FALSE(OpenFileOnDesktop(pdf));
  EXPECT_EQ(desktop.WaitForCalls(2), pdf + "\n--\n/daten/Kies werk/\n--\n");
  // The folder could not be opened either (the stand-in fails every call).
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(platform::Cp1252ToUtf8(messages.Texts()[1]),
            "Auch der Ordner\n/daten/Kies werk/\nkonnte nicht geöffnet werden.");
}

TEST_F(DesktopOpenerTest, AnOpenerStillRunningCountsAsOpened) {
  // A desktop without a handler service runs the viewer itself and ends with
  // it: still running after the watch means the file is shown.
  std::filesystem::path slow = desktop.Dir().path() / "slow-opener";
  testing_support::WriteBytes(slow, "#!/bin/sh\nexec sleep 3\n");
  std::filesystem::permissions(slow, std::filesystem::perms::owner_all);
  const auto outcome = platform::StartAndWatch({slow.string()}, std::chrono::milliseconds(300));
  EXPECT_EQ(outcome.result, platform::WatchResult::StillRunning);
  EXPECT_EQ(platform::StartAndWatch({"/nicht/da/xdg-open"}, std::chrono::milliseconds(300)).result,
            platform::WatchResult::FailedToStart);
}

}  // namespace
