#include "platform/qt/desktop.h"

#include "platform/qt/process.h"

namespace platform {

bool OpenWithDesktop(const std::string& pathOrUrl) {
  if (pathOrUrl.empty()) return false;
  return StartDetached({"xdg-open", pathOrUrl});
}

}  // namespace platform
