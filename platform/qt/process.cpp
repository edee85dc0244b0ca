#include "platform/qt/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// Waits in the event loop for the watcher's report of a program's end: the
// exit code written into the pipe, or the pipe closed without one. Made on
// the heap; deletes itself once it has reported. Belongs to the application,
// so nothing of it outlives the program.
class EndReport : public QObject {
 public:
  EndReport(int fd, std::function<void(int)> ended)
      : QObject(QCoreApplication::instance()), fd_(fd), ended_(std::move(ended)) {
    setObjectName(kProgramWatchName);
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
      int code = -1;
      ssize_t n = 0;
      do n = ::read(fd_, &code, sizeof code);
      while (n < 0 && errno == EINTR);
      if (n < 0 && errno == EAGAIN) return;
      if (n != static_cast<ssize_t>(sizeof code)) code = -1;
      notifier->setEnabled(false);
      // The report may show a message with a loop of its own: nothing of
      // this object is touched after it.
      std::function<void(int)> ended = std::move(ended_);
      deleteLater();
      if (ended) ended(code);
    });
  }
  ~EndReport() override { ::close(fd_); }

 private:
  int fd_;
  std::function<void(int)> ended_;
};

}  // namespace

bool StartAndWatch(const std::vector<std::string>& argv, std::function<void(int exitCode)> ended) {
  if (argv.empty() || argv[0].empty()) return false;
  const std::string program = ProgramFile(argv[0]);
  if (program.empty()) return false;
  // Everything the children need is made before they are forked: after the
  // fork only calls that are safe in a copy of a threaded process are made.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;

  // The child forks the watcher and ends at once, so the watcher belongs to
  // no process of ours; the watcher keeps none of our files open but its end
  // of the pipe, starts the program, waits for its end and writes the exit
  // code into the pipe (or dies on it when nobody listens any more).
  const pid_t child = ::fork();
  if (child == 0) {
    const pid_t watcher = ::fork();
    if (watcher != 0) ::_exit(watcher < 0 ? 1 : 0);
    ::setsid();
    const int keep = report[1];
    if (keep > 3) ::close_range(3, static_cast<unsigned int>(keep) - 1, 0);
    ::close_range(static_cast<unsigned int>(std::max(keep + 1, 3)), ~0U, 0);
    const pid_t started = ::fork();
    if (started == 0) {
      ::execv(program.c_str(), args.data());
      ::_exit(127);
    }
    int status = 0;
    int code = -1;
    if (started > 0) {
      pid_t waited = 0;
      do waited = ::waitpid(started, &status, 0);
      while (waited < 0 && errno == EINTR);
      if (waited == started && WIFEXITED(status)) code = WEXITSTATUS(status);
    }
    if (::write(keep, &code, sizeof code) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return false;
  }
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  ::fcntl(report[0], F_SETFL, O_NONBLOCK);
  new EndReport(report[0], std::move(ended));
  return true;
}

void ReadProgramOutput(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit,
                       std::function<void(std::optional<std::string> output)> done) {
  if (argv.empty() || argv[0].empty()) {
    done(std::nullopt);
    return;
  }
  auto* process = new QProcess(QCoreApplication::instance());
  process->setObjectName(kProgramWatchName);
  process->setStandardErrorFile(QProcess::nullDevice());
  // Called once: when it ended, or when it could not be started.
  auto report = [process, done](std::optional<std::string> output) {
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    process->deleteLater();
    done(std::move(output));
  };
  QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
    if (status == QProcess::NormalExit && code == 0)
      report(process->readAllStandardOutput().toStdString());
    else
      report(std::nullopt);
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) report(std::nullopt);
  });
  QTimer::singleShot(timeLimit, process, [process] { process->kill(); });
  process->start(QString::fromStdString(argv[0]), Arguments(argv));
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
  process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  if (!workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(workingDirectory));
  // Read as it comes, so that a program that writes much never waits on a
  // full pipe; passed on, and the last part kept.
  auto takeErrors = [&] {
    const QByteArray bytes = process.readAllStandardError();
    if (bytes.isEmpty()) return;
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    outcome.errorOutput.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (outcome.errorOutput.size() > kErrorOutputKept)
      outcome.errorOutput.erase(0, outcome.errorOutput.size() - kErrorOutputKept);
  };
  QObject::connect(&process, &QProcess::readyReadStandardError, &process, takeErrors);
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
  takeErrors();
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
