// The question of a desktop opener that fails late, on a real X desktop
// with a window manager (tests/support/x_desktop.h) while the user has gone
// on to another program: it does not come while that program has the focus,
// comes over the program's window once the user is back there; written to
// the program's log (standard error) at once as it waits, it is never
// dropped, however the program ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>

#include "common/log.h"
#include "common/messages.h"
#include "common/ui/launch.h"
#include "common/ui/message_box.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/process.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/support/hang_bound.h"
#include "tests/support/program_run.h"
#include "tests/support/test_screen.h"
#include "tests/support/when_open.h"
#include "tests/support/x_desktop.h"

namespace {

namespace fs = std::filesystem;

class LateQuestion : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnXDesktop()) GTEST_SKIP() << "no X server with a window manager: " << XDesktopMissing();
    InstallScreenFit();
    // Message boxes as the user sees them.
    previous_ = SetMessageHandler({});
    InstallMessageBoxNotifier();
    window_.setWindowTitle("Gravimo");
    window_.resize(600, 400);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, testing_support::kHangBoundMs));
  }
  void TearDown() override {
    if (OnXDesktop()) SetMessageHandler(previous_);
  }

  // Opens a PDF through an opener that fails once told to, and waits until
  // it runs.
  void OpenWithLateFailure() {
    started_ = desktop_.Dir() / "started";
    fail_ = desktop_.Dir() / "fail";
    desktop_.UseOpener("touch '" + started_ + "'\ni=0; while [ ! -e '" + fail_ +
                       "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\nexit 3\n");
    ASSERT_TRUE(OpenFileOnDesktop(desktop_.Dir() / "4711_Kieswerk.pdf"));
    ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return fs::exists(started_) && Watched() == 1; }));
  }

  // The opener fails now; its end has reached the program.
  void Fail() {
    testing_support::WriteBytes(fail_, "");
    ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return Watched() == 0; }));
  }

  static size_t Watched() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qApp->findChildren<QObject*>(platform::kProgramWatchName, Qt::FindDirectChildrenOnly).size();
  }

  // Another program takes the focus, as the user goes on there.
  void OtherProgramTakesTheFocus() {
    other_ = runs_.Start({GRAVIMO_TEST_DIR "/focus_holder", typed_}, desktop_.Dir().str(), {});
    ASSERT_TRUE(DesktopStandIn::WaitFor([&] {
      return !window_.isActiveWindow() && !QApplication::activeWindow() && testing_support::XInputFocus() != 0 &&
             !IsOurs(testing_support::XInputFocus());
    })) << "the other program did not get the focus";
  }

  static bool IsOurs(unsigned long xWindow) {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->internalWinId() == xWindow) return true;
    return false;
  }

  MessageHandler previous_;
  QWidget window_;
  DesktopStandIn desktop_;
  testing_support::ProgramRuns runs_;
  std::string started_, fail_, typed_ = (fs::temp_directory_path() / "gravimo-focus-typed").string();
  pid_t other_ = -1;
};

// The failure comes while another program has the focus: no question comes
// and the focus stays there; back in the program's window, the question
// comes over it.
TEST_F(LateQuestion, WaitsWhileAnotherProgramHasTheFocus) {
  OpenWithLateFailure();
  OtherProgramTakesTheFocus();
  // The question, whenever it comes, answered "Nein".
  bool otherInFront = true, askedWhileOtherInFront = false, asked = false;
  QWidget* over = nullptr;
  QString text;
  testing_support::WhenShown<QMessageBox>(
      [&](QMessageBox* box) {
        askedWhileOtherInFront = otherInFront;
        over = box->parentWidget();
        text = box->text();
        for (QAbstractButton* button : box->buttons())
          if (button->text() == "Nein") button->click();
      },
      &asked);
  LogCapture log;
  Fail();
  // Time for a question to come, with the other program still in front.
  DesktopStandIn::WaitFor([&] { return asked; }, 500);
  EXPECT_FALSE(asked) << "asked while another program had the focus";
  EXPECT_FALSE(IsOurs(testing_support::XInputFocus())) << "the focus went to the program";

  // The user closes the other program: the window manager hands the focus
  // back to the program's window.
  otherInFront = false;
  kill(other_, SIGTERM);
  runs_.WaitForExit(other_);
  if (!DesktopStandIn::WaitFor([&] { return window_.isActiveWindow(); }, 2000)) window_.activateWindow();
  ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return asked; })) << "the question never came";
  EXPECT_FALSE(askedWhileOtherInFront);
  EXPECT_EQ(over, &window_);
  EXPECT_TRUE(text.contains("konnte nicht ge")) << text.toStdString();
  EXPECT_EQ(log.Notes().size(), 1u) << "written once, as it waited";
}

// The failure waits while another program has the focus: it is written to
// the program's log at once, as one line without the question (the program
// may end any way before it is asked: closed, its display gone), and the
// program ends: no box, nothing written again.
TEST_F(LateQuestion, APendingFailureIsToldAtOnceAndOnceWhenTheProgramEnds) {
  OpenWithLateFailure();
  OtherProgramTakesTheFocus();
  bool boxed = false;
  testing_support::WhenShown<QMessageBox>(
      [&](QMessageBox* box) {
        boxed = true;
        box->reject();
      },
      nullptr);
  LogCapture log;
  Fail();
  ASSERT_EQ(log.Notes().size(), 1u) << "the failure was not told at once";
  const std::string note = log.Notes()[0];
  EXPECT_NE(note.find("Die Datei \"4711_Kieswerk.pdf\" konnte nicht ge"), std::string::npos) << note;
  EXPECT_NE(note.find("Die Datei liegt im Ordner: " + desktop_.Dir().str()), std::string::npos) << note;
  EXPECT_EQ(note.find("Soll"), std::string::npos) << "a question nobody is asked: " << note;
  EXPECT_EQ(note.find("Gravimo"), std::string::npos) << "the log's own prefix stands before it: " << note;
  DesktopStandIn::WaitFor([&] { return boxed; }, 300);
  ASSERT_FALSE(boxed) << "asked while another program had the focus";

  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  EXPECT_FALSE(boxed);
  EXPECT_EQ(log.Notes().size(), 1u) << "told again";
  kill(other_, SIGTERM);
}

}  // namespace
