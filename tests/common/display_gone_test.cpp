// What the user must hear of a failure the desktop reports late, however the
// program ends before it is answered: its display gone (the X server killed,
// as a logout that ends the server first does) or on the desktop's request
// (SIGTERM). A program of the system's frame (late_failure_program) runs on
// an X desktop of the test's own (tests/support/x_desktop.h); what it writes
// to standard error is what the desktop session's journal gets.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_desktop.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Occurrences;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

struct Ending {
  const char* what;
  // The failure waits behind a dialog opened since ("later"), or is asked
  // at once ("now").
  const char* when;
  bool displayKilled;
};

const Ending kEndings[] = {
    {"waiting for a later question, the display killed", "later", true},
    {"waiting for a later question, asked to end", "later", false},
    {"asked, the display killed", "now", true},
    {"asked, asked to end", "now", false},
};

// Each is in the journal at once where it waits, and once whatever ends the
// program: its text without the question where it waits, the question
// marked as unanswered where it was asked.
TEST(DisplayGone, ALateFailureIsInTheJournalOnceHoweverTheProgramEnds) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.what);
    std::string why;
    if (!testing_support::StartXDesktop({1366, 768, 0}, why))
      GTEST_SKIP() << "no X server with a window manager: " << why;
    testing_support::TempDir dir;
    testing_support::ProgramSession session(dir.path() / "sitzung");
    // The desktop's opener, which fails once told to.
    const std::string started = dir / "gestartet", fail = dir / "scheitern";
    WriteBytes(dir / "bin/xdg-open",
               "#!/bin/sh\ntouch '" + started + "'\nwhile [ ! -e '" + fail + "' ]; do sleep 0.05; done\nexit 3\n");
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all);
    const std::string file = dir / "4711_Kieswerk.veri";
    WriteBytes(file, "");
    auto environment = session.Environment();
    environment.erase("GRAVIMO_MESSAGE_LOG");
    environment["QT_QPA_PLATFORM"] = "xcb";
    environment["GRAVIMO_REPORT_SHOWN"] = "open";
    environment["PATH"] = dir / "bin" + ":" + std::getenv("PATH");
    const std::string output = dir / "ausgabe", errors = dir / "fehler";
    testing_support::ProgramRuns runs;
    const pid_t program = runs.Start({GRAVIMO_TEST_DIR "/late_failure_program", file, ending.when}, dir.str(),
                                     environment, output, {}, errors);
    const bool later = std::string(ending.when) == "later";
    ASSERT_TRUE(WaitUntil([&] {
      return fs::exists(started) && (!later || ReadBytes(output).find("dialog\n") != std::string::npos);
    })) << ReadBytes(errors);
    WriteBytes(fail, "");
    const std::string told = "Gravimo: Die Datei \"4711_Kieswerk.veri\" konnte nicht ge";
    if (later)
      ASSERT_TRUE(WaitUntil([&] { return Occurrences(ReadBytes(errors), told) == 1; }))
          << "not written at once: " << ReadBytes(errors);
    else
      ASSERT_TRUE(WaitUntil([&] { return ReadBytes(output).find("message\n") != std::string::npos; }))
          << "not asked: " << ReadBytes(errors);

    if (ending.displayKilled) {
      testing_support::KillXDesktop();
      EXPECT_NE(runs.WaitForExit(program), -1) << "ended by a signal, or not at all";
    } else {
      kill(program, SIGTERM);
      EXPECT_EQ(runs.WaitForExit(program, testing_support::kEndedAtOnce), 0);
      testing_support::KillXDesktop();
    }
    const std::string journal = ReadBytes(errors);
    EXPECT_EQ(Occurrences(journal, told), 1u) << journal;
    EXPECT_EQ(Occurrences(journal, "Gravimo: Gravimo:"), 0u) << journal;
    // A question is not written as if it could still be answered.
    EXPECT_EQ(Occurrences(journal,
                          "Soll der Ordner ge\xC3\xB6"
                          "ffnet werden? (Beim Programmende unbeantwortet.)"),
              later ? 0u : 1u)
        << journal;
    EXPECT_EQ(Occurrences(journal, "Soll der Ordner"), later ? 0u : 1u) << journal;
  }
}

}  // namespace
