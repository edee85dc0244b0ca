// Opening a PDF or a data file through the desktop, and what the user is told
// when the desktop cannot: however late the opener fails, and at once when
// no program for PDF files is registered at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/dialog_helpers.h"
#include "common/messages.h"
#include "common/ui/launch.h"
#include "platform/cp1252.h"
#include "platform/qt/desktop.h"
#include "tests/common/desktop_stand_in.h"

namespace {

namespace fs = std::filesystem;

class DesktopOpenerTest : public ::testing::Test {
 protected:
  void TearDown() override { qunsetenv("GRAVIMO_RECORD_EXIT"); }
  // The stand-in opener ends with this code, as xdg-open does when no
  // program takes the file (3: no handler, 4: the handler failed).
  static void OpenerEndsWith(int code) { qputenv("GRAVIMO_RECORD_EXIT", QByteArray::number(code)); }

  std::string Marke(const std::string& name) const { return desktop.Dir() / name; }
  bool Da(const std::string& name) const { return fs::exists(Marke(name)); }
  // An opener that marks its start, waits as told, marks its end and exits
  // with the code.
  void Opener(const std::string& warten, int code) {
    for (const char* name : {"started", "ended", "stop"}) fs::remove(Marke(name));
    desktop.UseOpener("touch '" + Marke("started") + "'\n" + warten + "\ntouch '" + Marke("ended") + "'\nexit " +
                      std::to_string(code) + "\n");
  }
  // Until the stop mark is made, as a viewer that stays open until the user
  // closes it (at most 30 s).
  std::string BisStop() const {
    return "i=0; while [ ! -e '" + Marke("stop") + "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done";
  }

  MessageCapture messages;  // outlives the stand-in, which waits for the openers
  DesktopStandIn desktop;
  const std::string pdf = "/daten/Kies werk/4711_12-TL_24_Kieswerk_Nord.pdf";
};

TEST_F(DesktopOpenerTest, EveryFailureOfTheOpenerIsToldHoweverLate) {
  struct Fall {
    const char* name;
    std::string warten;
    int code;
    bool gemeldet;
  };
  const Fall faelle[] = {
      {"fails at once", "", 3, true},
      {"fails later", "sleep 0.5", 4, true},
      {"hands the file on", "", 0, false},
      {"hands the file on later", "sleep 0.5", 0, false},
  };
  for (const Fall& fall : faelle) {
    Opener(fall.warten, fall.code);
    const size_t vorher = messages.Texts().size();
    messages.QueueAnswer(MsgAnswer::No);
    EXPECT_TRUE(OpenFileOnDesktop(pdf)) << fall.name << ": under way, nothing waited for";
    if (!fall.warten.empty()) {
      EXPECT_EQ(messages.Texts().size(), vorher) << fall.name << ": not before it ends";
    }
    if (fall.gemeldet) {
      ASSERT_TRUE(DesktopStandIn::WaitForMessages(messages, vorher + 1)) << fall.name;
      EXPECT_EQ(messages.Messages().back().buttons, MsgButtons::YesNo) << fall.name;
    } else {
      ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return Da("ended"); })) << fall.name;
      DesktopStandIn::WaitFor([] { return false; }, 300);  // time for a report
      EXPECT_EQ(messages.Texts().size(), vorher) << fall.name;
    }
    EXPECT_TRUE(Da("started")) << fall.name;
  }
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(platform::Cp1252ToUtf8(messages.Texts()[1]),
            "Die Datei \"4711_12-TL_24_Kieswerk_Nord.pdf\" konnte nicht geöffnet werden: Der Desktop hat kein "
            "Programm dafür gestartet.\nFür PDF-Dateien muss ein PDF-Anzeigeprogramm installiert sein.\n\n"
            "Die Datei liegt im Ordner:\n/daten/Kies werk/\n\nSoll der Ordner geöffnet werden?");
}

// The normal case: the viewer stays open. It is neither waited for nor ended,
// and its end after the user closed it tells nothing.
TEST_F(DesktopOpenerTest, AViewerThatStaysOpenIsAnOpenedFile) {
  Opener(BisStop(), 0);
  EXPECT_TRUE(OpenFileOnDesktop(pdf));
  ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return Da("started"); }));
  DesktopStandIn::WaitFor([] { return false; }, 500);
  EXPECT_FALSE(Da("ended")) << "still running, not ended by the watch";
  EXPECT_TRUE(messages.Empty());
  testing_support::WriteBytes(Marke("stop"), "");
  ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return Da("ended"); }));
  DesktopStandIn::WaitFor([] { return false; }, 300);
  EXPECT_TRUE(messages.Empty());
}

// Debian's xdg-open needs seconds to find out that no program takes a PDF:
// a failure after more than three seconds is told as well.
TEST_F(DesktopOpenerTest, AFailureAfterMoreThanThreeSecondsIsTold) {
  Opener("sleep 3.5", 3);
  messages.QueueAnswer(MsgAnswer::No);
  EXPECT_TRUE(OpenFileOnDesktop(pdf));
  EXPECT_TRUE(messages.Empty());
  ASSERT_TRUE(DesktopStandIn::WaitForMessages(messages, 1));
  EXPECT_NE(messages.Texts()[0].find("konnte nicht ge\xF6"
                                     "ffnet werden"),
            std::string::npos);
}

// Before the opener is started, the desktop is asked for its program for
// PDF files: none at all is told at once, and nothing is started.
TEST(DesktopOpener, NoProgramForPdfFilesIsToldAtOnce) {
  struct Fall {
    const char* name;
    const char* xdgMime;  // the stand-in's answer
    std::string datei;
    bool gemeldet;
  };
  const std::string pdf = "/daten/Kies werk/4711_12-TL_24_Kieswerk_Nord.pdf";
  const std::string veri = "/daten/Kies werk/#daten/#werke/#1.veri";
  const Fall faelle[] = {
      {"a program for PDF files", "echo org.gnome.Evince.desktop", pdf, false},
      {"none for PDF files", "exit 0", pdf, true},
      {"none, upper-case name", "exit 0", "/daten/BERICHT.PDF", true},
      {"only PDF files are asked for", "exit 0", veri, false},
      {"the desktop cannot be asked", "exit 5", pdf, false},
  };
  for (const Fall& fall : faelle) {
    MessageCapture gesagt;
    DesktopStandIn frisch;
    frisch.UseMime(fall.xdgMime);
    gesagt.QueueAnswer(MsgAnswer::No);
    OpenFileOnDesktop(fall.datei);
    if (fall.gemeldet) {
      ASSERT_TRUE(DesktopStandIn::WaitForMessages(gesagt, 1)) << fall.name;
      EXPECT_NE(gesagt.Texts()[0].find("Ordner:\n" + platform::Utf8ToCp1252(FolderOfFile(fall.datei))),
                std::string::npos)
          << fall.name;
      EXPECT_EQ(frisch.RecordedAfterPause(), "") << fall.name << ": no opener started";
    } else {
      EXPECT_EQ(frisch.WaitForCalls(), fall.datei + "\n--\n") << fall.name;
      frisch.RecordedAfterPause();
      EXPECT_TRUE(gesagt.Empty()) << fall.name;
    }
  }
}

TEST_F(DesktopOpenerTest, YesOpensTheFolder) {
  OpenerEndsWith(3);
  messages.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(OpenFileOnDesktop(pdf));
  // The folder could not be opened either (the stand-in fails every call).
  ASSERT_TRUE(DesktopStandIn::WaitForMessages(messages, 2));
  EXPECT_EQ(desktop.WaitForCalls(2), pdf + "\n--\n/daten/Kies werk/\n--\n");
  EXPECT_EQ(platform::Cp1252ToUtf8(messages.Texts()[1]),
            "Auch der Ordner\n/daten/Kies werk/\nkonnte nicht geöffnet werden.");
}

// The message names the program the desktop lacks for what was to be
// opened: a PDF viewer for a report, a text editor for a data file.
TEST(DesktopOpener, TheMessageNamesWhatWasToBeOpened) {
  struct Fall {
    const char* datei;
    const char* programm;
  };
  const Fall faelle[] = {
      {"/daten/Kies werk/4711_12-TL_24_Kieswerk_Nord.pdf",
       "Für PDF-Dateien muss ein PDF-Anzeigeprogramm installiert sein."},
      {"/daten/BERICHT.PDF", "Für PDF-Dateien muss ein PDF-Anzeigeprogramm installiert sein."},
      {"/daten/Kies werk/#daten/#werke/#1.veri", "Für Textdateien wie diese muss ein Texteditor installiert sein."},
      {"/daten/#daten/#labornummern/#230101120000.labnr",
       "Für Textdateien wie diese muss ein Texteditor installiert sein."},
  };
  for (const Fall& fall : faelle) {
    const std::string text = platform::Cp1252ToUtf8(DesktopOpenFailureText(fall.datei));
    EXPECT_NE(text.find(fall.programm), std::string::npos) << fall.datei << ": " << text;
    const std::string name = fs::path(fall.datei).filename().string();
    EXPECT_TRUE(text.starts_with("Die Datei \"" + name + "\" konnte nicht geöffnet werden")) << text;
  }
}

TEST_F(DesktopOpenerTest, WithoutAnOpenerTheFailureIsToldBeforeTheReturn) {
  qputenv("PATH", QByteArray::fromStdString(desktop.Dir() / "leer"));
  messages.QueueAnswer(MsgAnswer::No);
  EXPECT_FALSE(OpenFileOnDesktop("/daten/Kies werk/#daten/#werke/#1.veri"));
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_NE(messages.Texts()[0].find("\"#1.veri\" konnte nicht"), std::string::npos) << messages.Texts()[0];
}

}  // namespace
