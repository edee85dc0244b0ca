#pragma once
// Starting other programs (stands in for CreateProcess). Arguments are handed
// over as a vector, never through a shell, so blanks and quotes in paths and
// data reach the program unchanged. Arguments are UTF-8; data-model text is
// converted with Cp1252ToUtf8 before it goes on a command line.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// argv[0] is the program file. True when it started; it runs on by itself.
bool StartDetached(const std::vector<std::string>& argv, const std::string& workingDirectory = {});

enum class RunResult { Finished, Crashed, FailedToStart, Cancelled, TimedOut };

struct RunOutcome {
  RunResult result = RunResult::FailedToStart;
  int exitCode = -1;
};

// Runs a program and waits for its end while the event loop keeps turning,
// so windows still paint. `cancelRequested` is asked every few milliseconds;
// when it says true, or the time limit passes, the program is ended.
RunOutcome RunAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                      std::chrono::milliseconds timeLimit, const std::function<bool()>& cancelRequested = {});

// The command line for messages: arguments joined by blanks, an argument with
// blanks or quotes put in double quotes.
std::string DescribeCommandLine(const std::vector<std::string>& argv);

}  // namespace platform
