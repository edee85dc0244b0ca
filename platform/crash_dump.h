#pragma once
// The crash dump of a program that fails fatally (stands in for the dbghelp
// minidump): a text file in the current directory telling what happened,
// where, and the call stack. A message box cannot be shown from a signal
// handler, so the dump is written with async-signal-safe calls only and the
// same program is then started again in its crash-report mode (the report
// argument and the dump file's name), which shows the message.
namespace platform {

// The dump file's name (at most 255 bytes are kept); "Crashdump.dmp" until set.
void SetCrashDumpFileName(const char* name);

// Prepares once what a dump needs, so that nothing allocates after a crash:
// the program file's path, the report argument, an alternate signal stack (a
// stack overflow still gets its dump) and the library of the call stack.
// Later calls do nothing.
void PrepareCrashDump(const char* reportArgument);

enum class FatalSignals {
  Abort,   // SIGABRT
  Faults,  // SIGSEGV, SIGFPE, SIGILL and SIGBUS
};
// Handlers that write the dump (naming the signal and the address) and start
// the crash-report run.
void CatchFatalSignals(FatalSignals which);

// Writes the dump for the reason and starts the crash-report run; ends the
// process with exit code 1 when the dump cannot be written or the run cannot
// be started. Never returns.
[[noreturn]] void WriteCrashDumpAndReport(const char* reason);

}  // namespace platform
