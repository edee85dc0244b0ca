#pragma once
// The focus mark of every control, part of the keyboard rules
// (keyboard_rules.h): the control that has the focus shows it plainly, on
// every ground, with the frame of the drawn lists (DrawFocusFrame: a dotted
// black line on a white one, contrast of 3:1 or more on any colour):
//  - around the focused part where the style frames one: the text of a check
//    box or radio button, a list's current row or cell;
//  - inside the face of a push button and of the current tab;
//  - on the border of a field, combo box, spin box, list, grid or multi-line
//    field (so an empty list shows it too).
class QStyle;

// The application's style with these marks: a proxy of the style in use.
// Installed once by InstallKeyboardRules().
QStyle* MakeFocusMarkStyle(QStyle* base);
