/*
 * Starts programs as child processes and judges them from outside, by exit status, by what they
 * write to a file and by the processor time /proc tells. ProgramSession prepares the folders and
 * variables that a caller passes to ProgramRuns. Start forks, and the StartUntil functions build
 * on it, then poll through WaitUntil. A started pid is kept in running_ until WaitForExit has
 * collected its end; the destructor kills and collects what is left there.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace testing_support {

void InstallProgramCopy(const std::string& builtProgram, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_hard_link(builtProgram, path, ec);
  // A hard link cannot cross file systems, hence the copy. This call takes no error code, so it
  // throws when the copy fails too, as when the path already exists.
  if (ec) std::filesystem::copy_file(builtProgram, path);
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // Matches do not overlap: "aa" stands once in "aaa". An empty part counts as 0; without that
  // check the search would stay at one place forever.
  for (size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  // The condition is asked before the clock, so it is asked at least once even with a limit of
  // zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::chrono::milliseconds ProcessorTime(pid_t pid) {
  // /proc/<pid>/stat: the name in parentheses (which may hold blanks), then
  // the state as field 3; user and system time are fields 14 and 15.
  const std::string stat = ReadBytes("/proc/" + std::to_string(pid) + "/stat");
  // The last parenthesis is sought, since the name may itself contain one.
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  unsigned long long user = 0, system = 0;
  // Reads fields 3 to 13 away, so that the next two numbers are 14 and 15.
  for (int k = 3; k < 14; ++k) fields >> field;
  fields >> user >> system;
  static const long ticks = sysconf(_SC_CLK_TCK);
  // Multiplied before dividing, to keep parts of a second: at 100 ticks a second, 7 ticks give 70
  // ms, where dividing first would give 0.
  return std::chrono::milliseconds((user + system) * 1000 / static_cast<unsigned long long>(ticks));
}

ProgramSession::ProgramSession(const std::filesystem::path& folder) : folder_(folder) {
  for (const std::string& own : {Runtime(), Temp(), Config(), Cache()}) {
    std::filesystem::create_directories(own);
    // Set outright, because the mode create_directories gives depends on the umask.
    std::filesystem::permissions(own, std::filesystem::perms::owner_all);
  }
}

void ProgramSession::GiveTo(uid_t user) const {
  for (const std::string& own : {Runtime(), Temp(), Config(), Cache()})
    if (chown(own.c_str(), user, user) != 0) std::perror(own.c_str());
}

std::map<std::string, std::string> ProgramSession::Environment(const std::string& session) const {
  return {
      {"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", Runtime()}, {"XDG_CONFIG_HOME", Config()},
      {"XDG_CACHE_HOME", Cache()},      {"XDG_SESSION_ID", session},    {"TMPDIR", Temp()},
      {"GRAVIMO_MESSAGE_LOG", Log()},
  };
}

namespace {

// What a new login of the user gets: the user's own group and the groups the
// user database gives the user now; a user it does not know gets the group
// of the user's id alone.
struct Login {
  gid_t group = 0;
  std::vector<gid_t> groups;
};

Login LoginOf(uid_t user) {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* known = nullptr;
  if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &known) != 0 || !known) return {user, {}};
  int count = 256;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  // The count goes in as the room and comes back as the number found. With more than 256 groups
  // the call fails, and the login gets its own group alone.
  if (getgrouplist(known->pw_name, known->pw_gid, groups.data(), &count) < 0) return {known->pw_gid, {}};
  groups.resize(static_cast<size_t>(count));
  return {known->pw_gid, groups};
}

}  // namespace

ProgramRuns::~ProgramRuns() {
  for (pid_t pid : running_) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

pid_t ProgramRuns::Start(const std::vector<std::string>& argv, const std::string& folder,
                         const std::map<std::string, std::string>& environment, const std::string& output,
                         std::optional<uid_t> user, const std::string& errors) {
  std::vector<std::string> args = argv;
  const Login login = user ? LoginOf(*user) : Login{};
  pid_t pid = fork();
  if (pid == 0) {
    // The user id changes last: once root is given up, the groups can no longer be set. Exit codes
    // 96 to 99 tell which step before the program failed.
    if (user &&
        (setgroups(login.groups.size(), login.groups.data()) != 0 || setgid(login.group) != 0 || setuid(*user) != 0))
      _exit(96);
    if (chdir(folder.c_str()) != 0) _exit(99);
    // Opened after the change of user and folder, so the files belong to that user and a relative
    // name counts from the folder. A stream with an empty name stays the test's own.
    for (const auto& [name, to] : {std::pair{&output, STDOUT_FILENO}, std::pair{&errors, STDERR_FILENO}}) {
      if (name->empty()) continue;
      const int file = open(name->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file < 0 || dup2(file, to) < 0) _exit(97);
      close(file);
    }
    // Added to the environment inherited from the test, replacing variables of the same name.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> pointers;
    for (auto& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    execv(pointers[0], pointers.data());
    _exit(98);
  }
  running_.push_back(pid);
  return pid;
}

pid_t ProgramRuns::StartUntilPainted(const std::vector<std::string>& argv, const std::string& folder,
                                     std::map<std::string, std::string> environment, const std::string& output,
                                     Processor limit) {
  environment["GRAVIMO_REPORT_SHOWN"] = "open";
  const pid_t pid = Start(argv, folder, environment, output);
  bool painted = false;
  WaitUntil([&] {
    painted = ReadBytes(output).find("shown\n") != std::string::npos;
    // Passing the processor limit also ends the wait; painted alone decides the result.
    return painted || ProcessorTime(pid) > limit.limit;
  });
  // For a look at the room left under load (the test's output in the log).
  std::printf("processor time until painted: %lld ms of %lld\n", static_cast<long long>(ProcessorTime(pid).count()),
              static_cast<long long>(limit.limit.count()));
  return painted ? pid : -1;
}

pid_t ProgramRuns::StartUntilMessage(const std::vector<std::string>& argv, const std::string& folder,
                                     std::map<std::string, std::string> environment, const std::string& output,
                                     const std::string& errors) {
  environment["GRAVIMO_REPORT_SHOWN"] = "open";
  // With a message log set, boxes would go there instead of being shown.
  environment.erase("GRAVIMO_MESSAGE_LOG");
  const pid_t pid = Start(argv, folder, environment, output, {}, errors);
  const bool shown =
      WaitUntil([&] { return ReadBytes(output).find("message\n") != std::string::npos || !IsRunning(pid); });
  // A program that told of its box and then ended counts as failed too.
  return shown && IsRunning(pid) ? pid : -1;
}

int ProgramRuns::WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  int status = 0;
  if (!WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit)) return -1;
  // A collected pid may be given to another process, so the destructor must not kill it any more.
  std::erase(running_, pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ProgramRuns::WaitForExit(pid_t pid, Processor limit) {
  const std::chrono::milliseconds before = ProcessorTime(pid);
  int status = 0;
  bool ended = false, over = false;
  std::chrono::milliseconds used{};
  WaitUntil([&] {
    // Its processor time is read before it is waited for: an ended program's
    // entry goes with the wait.
    used = ProcessorTime(pid) - before;
    // Counted from the start of this call: with 3000 ms used before and a limit of 5000, it is
    // over once the total passes 8000. A program that ended but went over still gives -1.
    over = used > limit.limit;
    ended = waitpid(pid, &status, WNOHANG) == pid;
    return ended || over;
  });
  std::printf("processor time until ended: %lld ms of %lld\n", static_cast<long long>(used.count()),
              static_cast<long long>(limit.limit.count()));
  if (!ended) return -1;
  std::erase(running_, pid);
  return WIFEXITED(status) && !over ? WEXITSTATUS(status) : -1;
}

bool ProgramRuns::IsRunning(pid_t pid) const {
  // 0 means the child still runs. An ended one is collected here, so WaitForExit can no longer get
  // its exit code; asking again gives -1, which also reads as not running.
  return waitpid(pid, nullptr, WNOHANG) == 0;
}

}  // namespace testing_support
