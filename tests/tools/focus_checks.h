// What the keyboard test checks of a shown window, pressing Tab as a user
// would: every control that takes the focus gets on with Tab to the window's
// closing button (no trap: Tab leaves every field, list and grid), no
// display-only field and no list with nothing to choose is a Tab stop, the Tab stops follow the layout (top to
// bottom, left to right within a row, a column to the right after the one
// before it), and no push button is the default but the one the window names;
// and that every control shows the focus plainly.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

// A step of the Tab order that goes against the reading order on purpose:
// from the control `from` to `to` (objectNames).
struct TabJump {
  std::string from;
  std::string to;
};

struct KeyboardExpectations {
  // objectName of the one button that may be the default ("1": OK,
  // "Schließen", "Auswählen"); empty when none may be.
  std::string defaultButton = "1";
  std::vector<TabJump> jumps = {};
};

// The Tab stops from the control that has the focus, in order, one round.
std::vector<QWidget*> TabStops(QWidget& window);

// Every fault found, one line each; empty when the window is keyboard-whole.
// Presses Tab in the window (from each control) and leaves the focus
// somewhere in it.
std::vector<std::string> KeyboardProblems(QWidget& window, const KeyboardExpectations& expected);

// Every control of the window that can take the focus (by Tab or by a
// click) shows it plainly: its picture with the focus differs from its
// picture without in at least a few pixels whose colours have a contrast of
// 3:1 or more between the two (the mark against the ground it covers). One
// line per control without such a mark. Moves the focus through the window.
std::vector<std::string> FocusMarkProblems(QWidget& window);

// A control by what it shows: class, objectName and text.
std::string Describe(const QWidget* widget);
