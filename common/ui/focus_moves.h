#pragma once
// Where the focus goes by itself, part of the keyboard rules
// (keyboard_rules.h), so that Space and Enter always act where the user is:
//
//  - A radio group is one Tab stop: its checked choice, not the first one
//    as Qt has it (the arrow keys move the choice; with nothing checked the
//    first choice is the stop).
//  - A window opens with the focus where the user starts: on the checked
//    choice of a radio group, never on an unchecked one; on its default
//    button (OK, "Schließen") rather than on another push button or a link
//    (an information dialog closes with Enter).
//  - After a dialog that a push button opened closes with OK, the focus
//    moves on from that button, so that Enter goes on instead of opening the
//    dialog again: to its window's default button when that is enabled (the
//    window is complete), else to the next Tab stop. A handler that puts the
//    focus somewhere itself keeps it there; Cancel leaves it on the button.
class QDialog;
class QRadioButton;
class QWidget;

// Makes the radio button's group one Tab stop, now and whenever its choice
// changes.
void FollowCheckedChoice(QRadioButton* radio);

// Chooses the focus the window opens with (when it first shows).
void ChooseStartFocus(QWidget* window);

// Remembers the push button that has the focus as the opener of the dialog
// being shown; its OK then moves the focus on from there.
void MoveOnAfterOk(QDialog* dialog);
