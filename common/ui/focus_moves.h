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
//    window is complete), else to the next Tab stop. In a window without a
//    default button (a main window's page, whose buttons act on its list) it
//    goes to the list beside the button, on the row the dialog made or
//    changed (its handler makes that row the current one), where Enter opens
//    it. A handler that puts the focus somewhere itself keeps it there;
//    Cancel leaves it on the button.
//  - A page that scrolls follows the focus: a control that gets it by keys
//    (Tab and Shift+Tab into the page from outside too) or from the program
//    is scrolled whole into view; a click scrolls nothing.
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

// Scrolls every page (QScrollArea, CFitScrollArea) around the control so
// that it lies whole in view, with a line of text around it where there is
// room; nothing where it is in view already.
void ScrollToFocus(QWidget* control);
