#pragma once
// For measuring the start and for process tests that see a window painted:
// when the variable GRAVIMO_REPORT_SHOWN is set, a line goes to standard
// output once a window has been painted for the first time. Without the
// variable nothing happens.
class QWidget;

// Writes `line` and a line end once the window is painted, where the
// variable is set. Where `mayClose` and the variable's value is not "open",
// the window is then closed as if by the user.
void ReportWhenPaintedIfAsked(QWidget& window, const char* line, bool mayClose);
