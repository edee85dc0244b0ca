// What the screen tests check of a window: that it lies whole on its screen
// and can shrink to what a desktop leaves, and that its lists, labels and
// buttons show their texts whole.
#pragma once

#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/tools/every_window_table.h"

// What a desktop's window frame, title bar and panel take of the screen.
inline const QSize kDesktopDecorations(16, 80);

// Every fault found, one line each; empty when the window is whole.
std::vector<std::string> WindowProblems(const QWidget& window, const std::vector<FreeColumn>& free);

// With GRAVIMO_SCREENSHOTS=<folder>, writes the window there as <name>.png.
void SaveScreenshot(QWidget& window, const std::string& name);
