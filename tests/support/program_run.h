#pragma once
// Runs installed programs as a user starts them, for process tests: a copy of
// the program in a test's own installation folder, each run with its own
// environment (offscreen platform, session, settings, message log).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/hang_bound.h"

namespace testing_support {

// A bound in processor time (user and system, all threads of the program),
// which a loaded machine does not stretch as it stretches wall-clock time.
struct Processor {
  std::chrono::milliseconds limit;
};

// What a program facing fields of megabytes in its files (the process
// tests give each program fields of 5 MB) may use to read them and paint its
// window, and, once painted, to end on a termination request. A program
// needs at most 2 s of processor time to be painted (0.1 s to end), while a
// field of 5 MB laid out whole takes about 15 s at each paint.
inline constexpr Processor kPaintedWithin{std::chrono::seconds(6)};
inline constexpr Processor kEndedWithin{std::chrono::seconds(5)};
// What a program may use to end on a termination request while a message
// box or a dialog is up (a desktop's logout waits a few seconds): it closes
// them and ends as its window's closing ends it.
inline constexpr Processor kEndedAtOnce{std::chrono::seconds(2)};

// How often `part` stands in `text` (a note in a program's standard error).
size_t Occurrences(const std::string& text, const std::string& part);

// Links (else copies) build/bin/<name> to the path.
void InstallProgramCopy(const std::string& builtProgram, const std::string& path);

// Asks the condition every 10 ms until it holds; false when the limit passed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kHangBound);

// The processor time the running (or ended, not yet waited for) program has
// used so far.
std::chrono::milliseconds ProcessorTime(pid_t pid);

// A user's own desktop session for the programs a test starts, in folders
// under the given one: runtime, temporary, settings and cache folders
// (private to the user, as a session has them) and the log that takes every
// message box.
class ProgramSession {
 public:
  explicit ProgramSession(const std::filesystem::path& folder);

  std::string Runtime() const { return (folder_ / "runtime").string(); }
  std::string Temp() const { return (folder_ / "tmp").string(); }
  std::string Config() const { return (folder_ / "config").string(); }
  std::string Cache() const { return (folder_ / "cache").string(); }
  std::string Log() const { return (folder_ / "messages.log").string(); }
  std::string SettingsFile() const { return Config() + "/Korvelt GmbH/Gravimo.conf"; }

  // Gives the session's folders to another user (only root may), whose
  // programs the test then starts in it.
  void GiveTo(uid_t user) const;

  // The environment of a start: offscreen platform, these folders, the
  // desktop session named.
  std::map<std::string, std::string> Environment(const std::string& session = "1") const;

 private:
  std::filesystem::path folder_;
};

class ProgramRuns {
 public:
  ProgramRuns() = default;
  ~ProgramRuns();  // kills what still runs
  ProgramRuns(const ProgramRuns&) = delete;
  ProgramRuns& operator=(const ProgramRuns&) = delete;

  // Starts argv[0] with the arguments in the folder, the variables set; its
  // standard output goes to the file output where one is named, its
  // standard error (the desktop session's journal for a program started
  // from the menu) to the file errors. With a user (only root may give one)
  // it runs as that user, as after a new login: with the groups the user
  // database gives the user now.
  pid_t Start(const std::vector<std::string>& argv, const std::string& folder,
              const std::map<std::string, std::string>& environment, const std::string& output = {},
              std::optional<uid_t> user = {}, const std::string& errors = {});

  // Starts it asked to tell its window's first paint and to keep the window
  // open (GRAVIMO_REPORT_SHOWN=open, told on standard output, which goes to
  // the file output): its pid once it told it within the limit (and within
  // kHangBound), else -1.
  pid_t StartUntilPainted(const std::vector<std::string>& argv, const std::string& folder,
                          std::map<std::string, std::string> environment, const std::string& output, Processor limit);

  // Starts it with its message boxes shown (no message log) and asked to
  // tell each box's first paint (GRAVIMO_REPORT_SHOWN, "message" on standard
  // output, which goes to the file output; standard error to errors): its
  // pid once a box was painted (within kHangBound), else -1.
  pid_t StartUntilMessage(const std::vector<std::string>& argv, const std::string& folder,
                          std::map<std::string, std::string> environment, const std::string& output,
                          const std::string& errors);

  // The exit code, or -1 when the program did not end in time (or ended by a signal).
  int WaitForExit(pid_t pid, std::chrono::milliseconds limit = kHangBound);
  // The same with a bound in the processor time the program uses from now on
  // (and within kHangBound).
  int WaitForExit(pid_t pid, Processor limit);

  bool IsRunning(pid_t pid) const;

 private:
  std::vector<pid_t> running_;
};

}  // namespace testing_support
