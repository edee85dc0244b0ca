#pragma once
// When a program fails fatally (a fatal signal, an exception nobody catches, a
// failed memory allocation) it writes a crash dump into the current directory
// (a text file: what happened, where, and the call stack), tells the user
// where the file is and ends with exit code 1.
//
// A message box cannot be shown from a signal handler, so the handler writes
// the dump with async-signal-safe calls only and then starts the same program
// again in its crash-report mode (the argument kReportArgument and the dump
// file's name), which shows the message and ends with exit code 1.
#include <string>

class CCrashHandler {
 public:
  // Remembers the dump file's name ("CrashdumpVeri.dmp", "CrashdumpGradix.dmp").
  explicit CCrashHandler(const char* dumpFileName);
  virtual ~CCrashHandler();

  // SIGABRT and a failed memory allocation.
  static void SetProcessExceptionHandlers();
  // std::terminate, SIGSEGV, SIGFPE, SIGILL and SIGBUS.
  static void SetThreadExceptionHandlers();

  static constexpr const char* kReportArgument = "--gravimo-crash-report";

  // True (and the dump file's name) when the program was started in its
  // crash-report mode.
  static bool IsCrashReportRun(int argc, char** argv, std::string& dumpFileName);

  // The caption and text of the message shown after a crash.
  static constexpr const char* kMessageCaption = "Unknown Exception";
  static std::string MessageText(const std::string& currentDirectory, const std::string& dumpFileName);

  // Writes the dump for a reason and starts the crash-report run; never returns.
  [[noreturn]] static void Fail(const char* reason);
};

// Whom the user sends a crash dump to.
inline constexpr const char* kSupportContact = "support@korvelt.de";
