#include "common/ui/program_start.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/keyboard_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/screen_fit.h"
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

void InstallOrderlyQuit(std::function<void()> quit) {
  platform::OnQuitSignal(std::move(quit));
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

namespace {

// Waits for the window's first paint; the report follows when that painting
// is done (the window and its children paint in one go).
class ShownReporter : public QObject {
 public:
  explicit ShownReporter(QWidget& window) : QObject(&window), window_(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, this, [this] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        if (window_) window_->close();
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool reported_ = false;
};

}  // namespace

void ReportWhenShownIfAsked(QWidget& window) {
  if (!platform::Environment("GRAVIMO_REPORT_SHOWN")) return;
  window.installEventFilter(new ShownReporter(window));
}
