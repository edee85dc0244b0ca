#include "common/ui/program_start.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <memory>
#include <string>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/keyboard_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/screen_fit.h"
#include "common/ui/shown_report.h"
#include "platform/cp1252.h"
#include "platform/qt/quit_signal.h"
#include "platform/qt/settings.h"
#include "platform/qt/single_instance.h"
#include "platform/system_info.h"

std::optional<int> RunCrashReportIfAsked(int argc, char** argv) {
  std::string dumpFileName;
  if (!CCrashHandler::IsCrashReportRun(argc, argv, dumpFileName)) return std::nullopt;
  QApplication app(argc, argv);
  InstallMessageBoxNotifier();
  ShowMessage(CCrashHandler::MessageText(platform::CurrentDirectory(), dumpFileName), MsgIcon::None, MsgButtons::Ok,
              CCrashHandler::kMessageCaption);
  return 1;
}

void SetUpProgramUi() {
  platform::UseGravimoSettingsIdentity();
  InstallMessageBoxNotifier();
  InstallScreenFit();
  InstallKeyboardRules();
}

namespace {

// Closes the modal dialogs as the user would, the latest first: each runs
// its own way out ("Abbrechen"). One that stays open (it asks first, and
// the question now gets its default answer) is left to the program's end.
void CloseModalDialogs() {
  while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    if (dialog->isVisible()) return;
  }
}

}  // namespace

void InstallOrderlyQuit(std::function<void()> quit) {
  platform::OnQuitSignal([quit = std::move(quit)] {
    // A message box or a dialog runs an event loop of its own, and the
    // program's way out would wait until it is answered: they end first.
    EndMessageBoxesForQuit();
    CloseModalDialogs();
    quit();
  });
}

MainWindowQuit::MainWindowQuit() {
  InstallOrderlyQuit([this] {
    requested_ = true;
    if (!window_) return;
    window_->close();
    QCoreApplication::exit(0);
  });
}

int MainWindowQuit::Exec(QWidget& window) {
  window_ = &window;
  if (requested_) {
    window.close();
    return 0;
  }
  return QApplication::exec();
}

platform::SingleInstanceGuard& InstanceGuard(const char* programId) {
  static std::unique_ptr<platform::SingleInstanceGuard> guard;
  if (!guard) guard = std::make_unique<platform::SingleInstanceGuard>(programId);
  return *guard;
}

namespace {

std::string LaufzeitordnerFehlerText(const std::string& programName, const std::string& folder) {
  return programName + " kann nicht gestartet werden:\n\nIhr Laufzeitordner \""_cp + folder +
         "\" fehlt oder ist nicht beschreibbar, so dass nicht zu erkennen ist, ob das Programm bereits "
         "läuft.\n\nBitte melden Sie sich neu an oder wenden Sie sich an Ihren Systembetreuer."_cp;
}

}  // namespace

InstanceStart TakeInstanceGuard(const char* programId, const std::string& programName) {
  platform::SingleInstanceGuard& guard = InstanceGuard(programId);
  if (!guard.IsAnotherInstanceRunning()) return InstanceStart::First;
  if (!guard.RuntimeFolderUnusable()) return InstanceStart::Running;
  ShowMessage(
      LaufzeitordnerFehlerText(programName, platform::Utf8ToCp1252(platform::SingleInstanceGuard::RuntimeFolder())),
      MsgIcon::Error);
  return InstanceStart::Unusable;
}

void ReportWhenShownIfAsked(QWidget& window) {
  ReportWhenPaintedIfAsked(window, "shown", true);
}
