#pragma once
// What the keyboard does in every window of the system, in one place. Every
// program calls InstallKeyboardRules() at its start (SetUpProgramUi); from
// then on each top-level window follows these rules, set when it is shown:
//
//  - The Tab order is the reading order of the window's layout: the items of
//    a layout in their order (a column top to bottom, a row left to right),
//    a grid and a form row by row, a tab widget's tabs before its pages. A
//    dialog needs no setTabOrder; it lays its controls out in reading order.
//  - Display-only fields (read-only edits) are no Tab stops; a click still
//    puts the focus there (to copy from them), and they are Tab stops again
//    when they become editable.
//  - Tab leaves a multi-line edit, a list and a grid: each is one Tab stop
//    whose entries and cells are reached with the arrow keys.
//  - No push button is the default by accident: only the button a dialog
//    makes its default (setDefault: OK, "Schließen", "Auswählen", ...) answers
//    Enter, from any control that has no use of its own for Enter. Enter on a
//    push button that has the focus presses that button, as Space does.
//  - The focus frame is shown from the start, not only after the first Tab,
//    and plainly on every ground (focus_mark.h).
//  - A radio group is one Tab stop, a window opens with the focus where the
//    user starts, OK of a dialog opened by a push button moves the focus on
//    from that button, and a page that scrolls follows the focus
//    (focus_moves.h).
#include <optional>
#include <vector>

class QWidget;

// Installs the rules for every top-level window of the application (not for
// menus and tool tips). Once is enough; a second call does nothing.
void InstallKeyboardRules();

// Applies the rules to the window now (its Tab order, fields, lists and
// buttons as they are); the installed rules do this when a window is shown.
void ApplyKeyboardRules(QWidget* window);

// Every control of the window that can take the focus or may later (a
// disabled, hidden or display-only one too), in the reading order of its
// layout; the Tab order the rules give the window.
std::vector<QWidget*> ReadingOrder(QWidget* window);

// A control the user works with (button, field, list, combo box, tab bar);
// its inner parts (a list's viewport, a tab bar's scroll buttons) are its own.
bool IsControl(const QWidget* widget);

// Whether the field only shows its text (a read-only edit); none for a
// widget that is no field.
std::optional<bool> IsDisplayOnly(const QWidget* widget);
