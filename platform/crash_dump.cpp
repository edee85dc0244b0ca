#include "platform/crash_dump.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace platform {

namespace {

// Everything the handlers need is prepared ahead: after a crash nothing may
// allocate.
char g_dumpFileName[256] = "Crashdump.dmp";
char g_programFile[4096] = {};
char g_reportArgument[64] = {};
char g_alternateStack[64 * 1024];
bool g_prepared = false;

void WriteText(int fd, const char* text) {
  size_t length = std::strlen(text);
  while (length > 0) {
    ssize_t n = ::write(fd, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

void WriteNumber(int fd, unsigned long value, int base) {
  char digits[32];
  int i = sizeof digits;
  digits[--i] = '\0';
  do {
    digits[--i] = "0123456789abcdef"[value % static_cast<unsigned long>(base)];
    value /= static_cast<unsigned long>(base);
  } while (value != 0 && i > 0);
  WriteText(fd, digits + i);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV (Speicherzugriffsfehler)";
    case SIGFPE:
      return "SIGFPE (Rechenfehler)";
    case SIGILL:
      return "SIGILL (ungueltiger Befehl)";
    case SIGBUS:
      return "SIGBUS (Busfehler)";
    case SIGABRT:
      return "SIGABRT (Programmabbruch)";
    default:
      return "Signal";
  }
}

// The dump file, emptied. The current directory is the shared data folder:
// an earlier dump of this user is written over, but nothing else found at
// the name is written into, neither the file a link there leads to nor a
// pipe (the open does not wait for its other end) nor another name of a file
// nor a file of another user. Such a name is removed (a link loses only
// itself) and the dump made new. -1 when it cannot be had.
int OpenDumpFile() {
  int fd = ::open(g_dumpFileName, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st {};
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
      ftruncate(fd, 0) == 0)
    return fd;
  if (fd >= 0) ::close(fd);
  ::unlink(g_dumpFileName);
  return ::open(g_dumpFileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

// Writes the dump; false when the file cannot be created.
bool WriteCrashDump(const char* reason, int signal, const void* address) {
  int fd = OpenDumpFile();
  if (fd < 0) return false;
  WriteText(fd, "Gravimo crash dump\nprogram: ");
  WriteText(fd, g_programFile);
  WriteText(fd, "\nprocess: ");
  WriteNumber(fd, static_cast<unsigned long>(::getpid()), 10);
  WriteText(fd, "\nreason: ");
  WriteText(fd, reason);
  if (signal != 0) {
    WriteText(fd, "\nsignal: ");
    WriteNumber(fd, static_cast<unsigned long>(signal), 10);
    WriteText(fd, "\naddress: 0x");
    WriteNumber(fd, reinterpret_cast<unsigned long>(address), 16);
  }
  WriteText(fd, "\nbacktrace:\n");
  void* frames[64];
  int count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, fd);
  ::close(fd);
  return true;
}

[[noreturn]] void ReportAndExit(const char* reason, int signal, const void* address) {
  if (WriteCrashDump(reason, signal, address) && g_programFile[0] != '\0') {
    char* argv[] = {g_programFile, g_reportArgument, g_dumpFileName, nullptr};
    ::execve(g_programFile, argv, environ);
  }
  ::_exit(1);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  ReportAndExit(SignalName(signal), signal, info ? info->si_addr : nullptr);
}

void InstallSignal(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void SetCrashDumpFileName(const char* name) {
  std::strncpy(g_dumpFileName, name, sizeof g_dumpFileName - 1);
}

void PrepareCrashDump(const char* reportArgument) {
  if (g_prepared) return;
  g_prepared = true;
  std::strncpy(g_reportArgument, reportArgument, sizeof g_reportArgument - 1);
  ssize_t n = ::readlink("/proc/self/exe", g_programFile, sizeof g_programFile - 1);
  g_programFile[n > 0 ? n : 0] = '\0';
  // The first backtrace loads its library; it must not happen after a crash.
  void* frames[2];
  backtrace(frames, 2);
  stack_t stack{};
  stack.ss_sp = g_alternateStack;
  stack.ss_size = sizeof g_alternateStack;
  sigaltstack(&stack, nullptr);
}

void CatchFatalSignals(FatalSignals which) {
  if (which == FatalSignals::Abort) {
    InstallSignal(SIGABRT);
    return;
  }
  InstallSignal(SIGFPE);
  InstallSignal(SIGILL);
  InstallSignal(SIGSEGV);
  InstallSignal(SIGBUS);
}

void WriteCrashDumpAndReport(const char* reason) {
  ReportAndExit(reason, 0, nullptr);
}

}  // namespace platform
