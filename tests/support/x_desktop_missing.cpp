// The X desktop of a build without xcb's headers (libxcb1-dev).
#include "tests/support/x_desktop.h"

namespace testing_support {

bool StartXDesktop(const XDesktopScreen&, std::string& why) {
  why = "no X server with a window manager: the tests were built without xcb (libxcb1-dev)";
  return false;
}

void KillXDesktop() {}

bool XWindowOnServer(unsigned long, XRect&, XRect&) {
  return false;
}

bool XWorkArea(XRect&) {
  return false;
}

unsigned long XInputFocus() {
  return 0;
}

}  // namespace testing_support
