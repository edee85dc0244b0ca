#include "platform/qt/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

QStringList Arguments(const std::vector<std::string>& argv) {
  QStringList args;
  for (size_t i = 1; i < argv.size(); ++i) args << QString::fromStdString(argv[i]);
  return args;
}

// The program file: argv[0] itself when it names a folder, else the first
// executable of that name on PATH; empty when there is none.
std::string ProgramFile(const std::string& name) {
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::string candidate = folder + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

// Reads the watcher's report; false while there is none yet.
bool ReadReport(int fd, WatchOutcome& outcome) {
  int code = 0;
  const ssize_t n = ::read(fd, &code, sizeof code);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;
  outcome.result = WatchResult::Ended;
  outcome.exitCode = n == static_cast<ssize_t>(sizeof code) ? code : -1;
  return true;
}

}  // namespace

WatchOutcome StartAndWatch(const std::vector<std::string>& argv, std::chrono::milliseconds watchTime) {
  WatchOutcome outcome;
  if (argv.empty() || argv[0].empty()) return outcome;
  const std::string program = ProgramFile(argv[0]);
  if (program.empty()) return outcome;
  // Everything the children need is made before they are forked: after the
  // fork only calls that are safe in a copy of a threaded process are made.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return outcome;

  // The child forks the watcher and ends at once, so the watcher belongs to
  // no process of ours; the watcher starts the program, waits for its end and
  // writes the exit code into the pipe (or dies on it when nobody listens).
  const pid_t child = ::fork();
  if (child == 0) {
    const pid_t watcher = ::fork();
    if (watcher != 0) ::_exit(watcher < 0 ? 1 : 0);
    ::setsid();
    ::close(report[0]);
    const pid_t started = ::fork();
    if (started == 0) {
      ::execv(program.c_str(), args.data());
      ::_exit(127);
    }
    int status = 0;
    int code = -1;
    if (started > 0 && ::waitpid(started, &status, 0) == started && WIFEXITED(status)) code = WEXITSTATUS(status);
    if (::write(report[1], &code, sizeof code) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return outcome;
  }
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  ::fcntl(report[0], F_SETFL, O_NONBLOCK);

  outcome.result = WatchResult::StillRunning;
  QEventLoop loop;
  QTimer poll;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (ReadReport(report[0], outcome) || clock.elapsed() >= watchTime.count()) loop.quit();
  });
  poll.start(10);
  if (!ReadReport(report[0], outcome)) loop.exec();
  ::close(report[0]);
  return outcome;
}

bool StartDetached(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  if (argv.empty() || argv[0].empty()) return false;
  return QProcess::startDetached(QString::fromStdString(argv[0]), Arguments(argv),
                                 QString::fromStdString(workingDirectory));
}

RunOutcome RunAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                      std::chrono::milliseconds timeLimit, const std::function<bool()>& cancelRequested) {
  RunOutcome outcome;
  if (argv.empty() || argv[0].empty()) return outcome;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  if (!workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(workingDirectory));
  process.start(QString::fromStdString(argv[0]), Arguments(argv));
  if (!process.waitForStarted(10000)) return outcome;

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer poll;
  QElapsedTimer clock;
  clock.start();
  bool cancelled = false;
  bool timedOut = false;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (cancelRequested && cancelRequested()) cancelled = true;
    if (clock.elapsed() >= timeLimit.count()) timedOut = true;
    if (cancelled || timedOut) loop.quit();
  });
  poll.start(20);
  if (process.state() != QProcess::NotRunning) loop.exec();
  poll.stop();

  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(5000);
    outcome.result = cancelled ? RunResult::Cancelled : RunResult::TimedOut;
    return outcome;
  }
  outcome.result = process.exitStatus() == QProcess::NormalExit ? RunResult::Finished : RunResult::Crashed;
  outcome.exitCode = process.exitCode();
  return outcome;
}

std::string DescribeCommandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const auto& arg : argv) {
    if (!line.empty()) line += ' ';
    if (arg.empty() || arg.find_first_of(" \t\"") != std::string::npos)
      line += '"' + arg + '"';
    else
      line += arg;
  }
  return line;
}

}  // namespace platform
