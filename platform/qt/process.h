#pragma once
// Starting other programs (stands in for CreateProcess). Arguments are handed
// over as a vector, never through a shell, so blanks and quotes in paths and
// data reach the program unchanged. Arguments are UTF-8; data-model text is
// converted with Cp1252ToUtf8 before it goes on a command line.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// argv[0] is the program file. True when it started; it runs on by itself.
bool StartDetached(const std::vector<std::string>& argv, const std::string& workingDirectory = {});

enum class RunResult { Finished, Crashed, FailedToStart, Cancelled, TimedOut };

struct RunOutcome {
  RunResult result = RunResult::FailedToStart;
  int exitCode = -1;
  // What the program wrote to its standard error (as it wrote it, UTF-8),
  // its last kErrorOutputKept bytes: why it did not do its work.
  std::string errorOutput;
};
inline constexpr size_t kErrorOutputKept = 64 * 1024;

// Runs a program and waits for its end while the event loop keeps turning,
// so windows still paint. `cancelRequested` is asked every few milliseconds;
// when it says true, or the time limit passes, the program is ended. Its
// standard output goes on to ours; its standard error too, and is kept in
// the outcome.
RunOutcome RunAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                      std::chrono::milliseconds timeLimit, const std::function<bool()>& cancelRequested = {});

// Starts the program in a session of its own (it runs on after ours ends and
// is never ended by it) and, when it ends, however late, calls `ended` from
// the event loop with its exit code (-1 when it did not exit normally).
// Nothing waits for it: the windows go on, and a program still running when
// ours ends is left to itself, its end unreported. It inherits only standard
// input, output and error. False when it cannot be started (no such
// program); `ended` is not called then. argv[0] is looked up on PATH when it
// names no folder.
bool StartAndWatch(const std::vector<std::string>& argv, std::function<void(int exitCode)> ended);

// While a program is watched or its output awaited, an object of this name
// belongs to the application (tests wait until there is none).
inline constexpr const char* kProgramWatchName = "programWatch";

// Runs the program without waiting for it and calls `done` once: with its
// standard output when it ends with exit code 0 (from the event loop), with
// nothing when it cannot be started (at once), fails or runs longer than
// `timeLimit` (it is ended then).
void ReadProgramOutput(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit,
                       std::function<void(std::optional<std::string> output)> done);

// The command line for messages: arguments joined by blanks, an argument with
// blanks or quotes put in double quotes.
std::string DescribeCommandLine(const std::vector<std::string>& argv);

}  // namespace platform
