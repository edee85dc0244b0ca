#include "common/ui/launch.h"

#include "common/messages.h"
#include "platform/cp1252.h"

std::string LaunchFailureText(const std::vector<std::string>& argv) {
  return "FEHLER: Das Porgramm \"" + platform::Utf8ToCp1252(platform::DescribeCommandLine(argv)) +
         "\" konnte nicht gestartet werden.";
}

bool LaunchProgram(const std::vector<std::string>& argv) {
  if (platform::StartDetached(argv)) return true;
  ShowMessage(LaunchFailureText(argv), MsgIcon::Error);
  return false;
}

platform::RunOutcome LaunchProgramAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                                          std::chrono::milliseconds timeLimit,
                                          const std::function<bool()>& cancelRequested) {
  auto outcome = platform::RunAndWait(argv, workingDirectory, timeLimit, cancelRequested);
  if (outcome.result == platform::RunResult::FailedToStart) ShowMessage(LaunchFailureText(argv), MsgIcon::Error);
  return outcome;
}
