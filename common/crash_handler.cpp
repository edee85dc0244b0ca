#include "common/crash_handler.h"

#include <cstring>
#include <exception>
#include <new>

#include "platform/crash_dump.h"

namespace {

void OnNewFailure() {
  platform::WriteCrashDumpAndReport("Speicheranforderung fehlgeschlagen");
}

void OnTerminate() {
  const char* reason = "unbehandelte Ausnahme";
  static char what[512];
  if (auto current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      std::strncpy(what, e.what(), sizeof what - 1);
      reason = what;
    } catch (...) {
    }
  }
  platform::WriteCrashDumpAndReport(reason);
}

}  // namespace

CCrashHandler::CCrashHandler(const char* dumpFileName) {
  platform::SetCrashDumpFileName(dumpFileName);
  platform::PrepareCrashDump(kReportArgument);
}

CCrashHandler::~CCrashHandler() = default;

void CCrashHandler::SetProcessExceptionHandlers() {
  platform::PrepareCrashDump(kReportArgument);
  std::set_new_handler(OnNewFailure);
  platform::CatchFatalSignals(platform::FatalSignals::Abort);
}

void CCrashHandler::SetThreadExceptionHandlers() {
  platform::PrepareCrashDump(kReportArgument);
  std::set_terminate(OnTerminate);
  platform::CatchFatalSignals(platform::FatalSignals::Faults);
}

bool CCrashHandler::IsCrashReportRun(int argc, char** argv, std::string& dumpFileName) {
  if (argc < 3 || std::strcmp(argv[1], kReportArgument) != 0) return false;
  dumpFileName = argv[2];
  return true;
}

std::string CCrashHandler::MessageText(const std::string& currentDirectory, const std::string& dumpFileName) {
  return std::string("Terminate programm please send exeption info to \"") + kSupportContact +
         "\"\nFilename: " + currentDirectory + "/" + dumpFileName;
}

void CCrashHandler::Fail(const char* reason) {
  platform::WriteCrashDumpAndReport(reason);
}
