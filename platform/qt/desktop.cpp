#include "platform/qt/desktop.h"

#include "platform/qt/process.h"

namespace platform {

bool OpenWithDesktop(const std::string& pathOrUrl) {
  if (pathOrUrl.empty()) return false;
  const WatchOutcome outcome = StartAndWatch({"xdg-open", pathOrUrl}, kDesktopOpenerWatch);
  return outcome.result == WatchResult::StillRunning || (outcome.result == WatchResult::Ended && outcome.exitCode == 0);
}

}  // namespace platform
