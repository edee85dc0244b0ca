#include "common/ui/program_start.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <memory>
#include <string>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/ui/message_box.h"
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

namespace {

int g_quitPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const int savedErrno = errno;  // the interrupted code may be reading errno
  char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(g_quitPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void InstallOrderlyQuit(std::function<void()> quit) {
  if (g_quitPipe[0] < 0 && ::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [quit = std::move(quit)] {
    char buffer[16];
    while (::read(g_quitPipe[0], buffer, sizeof buffer) > 0) {
    }
    quit();
  });
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

platform::SingleInstanceGuard& InstanceGuard(const char* programId) {
  static std::unique_ptr<platform::SingleInstanceGuard> guard;
  if (!guard) guard = std::make_unique<platform::SingleInstanceGuard>(programId);
  return *guard;
}

bool IsAnotherInstanceRunning(const char* programId) {
  return InstanceGuard(programId).IsAnotherInstanceRunning();
}
