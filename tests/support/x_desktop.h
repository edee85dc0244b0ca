#pragma once
// A desktop of the test program's own on a real X server, for window tests
// that a real window manager must see: an Xvfb server on a display it finds
// free, open only to the holder of a cookie made for it, with openbox as the
// window manager, whose margins keep a panel free at the bottom of the screen
// (the work area the programs are told). Both end with the test program (also
// when it crashes). Call it before the application is made: it points the
// environment (DISPLAY, XAUTHORITY) at the desktop.
#include <string>

namespace testing_support {

struct XDesktopScreen {
  int width = 1920;  // pixels
  int height = 1080;
  int panel = 0;  // pixels the window manager keeps free at the bottom
};

// Starts the server and the window manager and waits until the window manager
// has published the work area. False, with the reason in `why`, where the
// machine has no Xvfb or openbox (Debian packages xvfb and openbox,
// tools/setup.sh installs them) or they did not come up within a minute.
bool StartXDesktop(const XDesktopScreen& screen, std::string& why);

// Ends the desktop as a crash or a lost connection ends it: the server is
// killed (its clients lose the display at once), the window manager with
// it. A test that does not connect to it itself may start another one.
void KillXDesktop();

// A rectangle in the X server's (device) pixels, on the root window.
struct XRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const XRect&, const XRect&) = default;
};

// The window (an X window id) as the server has it: its own rectangle and
// that of the window manager's frame around it (the window itself where it
// has none). False where there is no X desktop or no such window.
bool XWindowOnServer(unsigned long window, XRect& inner, XRect& frame);

// The work area the window manager publishes. False without one.
bool XWorkArea(XRect& area);

// The window that has the keyboard's focus on the X server (an X window id),
// 0 without an X desktop.
unsigned long XInputFocus();

}  // namespace testing_support
