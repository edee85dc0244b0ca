#include "platform/qt/process.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace platform {
namespace {

QStringList Arguments(const std::vector<std::string>& argv) {
  QStringList args;
  for (size_t i = 1; i < argv.size(); ++i) args << QString::fromStdString(argv[i]);
  return args;
}

}  // namespace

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
