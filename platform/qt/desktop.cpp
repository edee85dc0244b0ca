#include "platform/qt/desktop.h"

#include <optional>
#include <utility>

#include "platform/qt/process.h"

namespace platform {

bool OpenWithDesktop(const std::string& pathOrUrl, std::function<void()> failed) {
  if (pathOrUrl.empty()) return false;
  // xdg-open ends with 0 once the file is handed on, else with its error.
  return StartAndWatch({"xdg-open", pathOrUrl}, [failed = std::move(failed)](int exitCode) {
    if (exitCode != 0 && failed) failed();
  });
}

void AskDesktopHandler(const std::string& mimeType, std::function<void(DesktopHandler)> answer,
                       std::chrono::milliseconds timeLimit) {
  // xdg-mime names the program's desktop file, or prints nothing.
  ReadProgramOutput({"xdg-mime", "query", "default", mimeType}, timeLimit,
                    [answer = std::move(answer)](std::optional<std::string> output) {
                      if (!output)
                        answer(DesktopHandler::Unknown);
                      else
                        answer(output->find_first_not_of(" \t\r\n") == std::string::npos ? DesktopHandler::Missing
                                                                                         : DesktopHandler::Registered);
                    });
}

}  // namespace platform
