#include "common/ui/program_start.h"

#include <QApplication>
#include <memory>
#include <string>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/ui/message_box.h"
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

void InstallOrderlyQuit(std::function<void()> quit) {
  platform::OnQuitSignal(std::move(quit));
}

platform::SingleInstanceGuard& InstanceGuard(const char* programId) {
  static std::unique_ptr<platform::SingleInstanceGuard> guard;
  if (!guard) guard = std::make_unique<platform::SingleInstanceGuard>(programId);
  return *guard;
}

bool IsAnotherInstanceRunning(const char* programId) {
  return InstanceGuard(programId).IsAnotherInstanceRunning();
}
