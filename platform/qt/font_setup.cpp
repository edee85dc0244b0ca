#include "platform/qt/font_setup.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// Where no thread can be had, Wait reads it on the caller's.
FontSetupAhead::FontSetupAhead() {
  ahead_.Hand([] { FcInit(); });
}

void FontSetupAhead::Wait() {
  ahead_.Finish();
}

}  // namespace platform
