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

// A program started on its own and watched for a while: whether it ended in
// that time (with its exit code) or still runs.
enum class WatchResult { StillRunning, Ended, FailedToStart };

struct WatchOutcome {
  WatchResult result = WatchResult::FailedToStart;
  int exitCode = -1;  // when it ended; -1 when it crashed
};

// Starts the program in a session of its own (it runs on after ours ends and
// is never ended by it) and watches it for at most `watchTime` while the
// event loop keeps turning. A program that still runs then is left running.
// argv[0] is looked up on PATH when it names no folder.
WatchOutcome StartAndWatch(const std::vector<std::string>& argv, std::chrono::milliseconds watchTime);

// The command line for messages: arguments joined by blanks, an argument with
// blanks or quotes put in double quotes.
std::string DescribeCommandLine(const std::vector<std::string>& argv);

}  // namespace platform
