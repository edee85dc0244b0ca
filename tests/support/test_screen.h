#pragma once
// The offscreen platform's screen for the window tests, chosen by the
// environment before the application starts:
//   GRAVIMO_SCREEN   the logical size, "1366x768" unless given
//   QT_SCALE_FACTOR  the scale; the screen has as many more pixels
#include <QSize>

QSize LogicalScreen();
double ScaleFactor();

// True once the platform's screen is written and asked for; the program's
// static set-up does it, before main makes the application.
bool TestScreenSet();
