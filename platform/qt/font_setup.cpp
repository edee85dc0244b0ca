#include "platform/qt/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

FontSetupAhead::FontSetupAhead() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration when it needs it.
  }
}

FontSetupAhead::~FontSetupAhead() {
  Wait();
}

void FontSetupAhead::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
