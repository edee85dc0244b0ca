// What the screen tests check of a window: that its frame lies whole on the
// free area of its screen and it can shrink to what a desktop leaves, that
// its title bar can show the lab number of its title, and that its lists,
// combo boxes, tabs, labels and buttons show their texts whole, every letter
// in a font that has it and every glyph within its label's or button's
// height; a list cuts no entry, free text neither, while it has room to
// spare, nor an entry while the screen has room to show it whole; no combo
// box or line edit is lower than its line of text.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/tools/every_window_table.h"

// What a desktop's panel takes of a screen whose platform reports none: the
// window must still be able to shrink to what is left.
inline constexpr int kDesktopPanel = 32;

// Every fault found, one line each; empty when the window is whole.
std::vector<std::string> WindowProblems(const QWidget& window, const std::vector<FreeColumn>& free);

// The letters of the text that the font, and the fonts the system falls back
// to for it, cannot draw; empty when every letter is drawn.
QString MissingLetters(const QString& text, const QFont& font);

// With GRAVIMO_SCREENSHOTS=<folder>, writes the window there as <name>.png,
// whole and in the screen's pixels.
void SaveScreenshot(QWidget& window, const std::string& name);
