#pragma once
// The screen of the window tests, chosen by the environment before the
// application starts (screen_test_main.cpp sets it up first):
//   GRAVIMO_SCREEN        the logical size, "1366x768" unless given
//   QT_SCALE_FACTOR       the scale; the screen has as many more pixels
//   GRAVIMO_SCREEN_PANEL  a panel of this height (logical pixels) at the bottom
//   GRAVIMO_SCREEN_X      "1": a real X server with a window manager
//                         (x_desktop.h) where the machine has one; else, and
//                         without it, the offscreen platform
// The offscreen platform's screen has no window frames (the programs assume
// one, and so do the checks) and knows no panel: the programs' screen reserve
// stands in for it (ReserveTestScreenPanel). On the X server the window
// manager frames the windows and keeps the panel free itself.
#include <QSize>
#include <string>

QSize LogicalScreen();
double ScaleFactor();
// The panel's height in logical pixels; 0 without one.
int ScreenPanel();

// Sets the platform's screen up; called before the application is made.
void PrepareTestScreen();

// True once the platform's screen is set up.
bool TestScreenSet();

// True when the windows are shown on a real X server with a window manager.
bool OnXDesktop();
// Why they are not, where GRAVIMO_SCREEN_X asked for it; empty otherwise.
std::string XDesktopMissing();

// Once the application runs: on the offscreen platform, the panel as the
// programs' screen reserve; nothing on the X server.
void ReserveTestScreenPanel();
