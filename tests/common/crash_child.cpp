// Stand-in program for the crash tests: installs the handlers like the
// programs do and then fails the way its first argument names, or waits for
// SIGTERM ("wait") and records its orderly exit.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "common/crash_handler.h"
#include "common/ui/program_start.h"

namespace {

volatile int* g_null = nullptr;

void CauseFailure(const char* kind) {
  if (!std::strcmp(kind, "segv")) *g_null = 1;
  if (!std::strcmp(kind, "abort")) std::abort();
  if (!std::strcmp(kind, "terminate")) throw std::runtime_error("Messwert fehlt");
  if (!std::strcmp(kind, "fpe")) std::raise(SIGFPE);
  if (!std::strcmp(kind, "ill")) std::raise(SIGILL);
  if (!std::strcmp(kind, "bus")) std::raise(SIGBUS);
  if (!std::strcmp(kind, "new")) {
    std::vector<char*> blocks;
    for (;;) blocks.push_back(new char[static_cast<size_t>(1) << 62]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (auto code = RunCrashReportIfAsked(argc, argv)) return *code;
  CCrashHandler handler("CrashdumpVeri.dmp");
  CCrashHandler::SetProcessExceptionHandlers();
  CCrashHandler::SetThreadExceptionHandlers();
  if (argc < 2) return 2;
  if (std::strcmp(argv[1], "wait") != 0) {
    CauseFailure(argv[1]);
    return 0;
  }
  QApplication app(argc, argv);
  InstallOrderlyQuit([] {
    if (FILE* f = std::fopen("orderly_exit.txt", "w")) {
      std::fputs("closed\n", f);
      std::fclose(f);
    }
    QApplication::quit();
  });
  std::FILE* ready = std::fopen("ready.txt", "w");
  if (ready) std::fclose(ready);
  QTimer::singleShot(20000, &app, [] { QApplication::exit(5); });
  return app.exec();
}
