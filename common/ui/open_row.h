#pragma once
// Enter on a list's current row does what a double click on the row does:
// a list whose double click opens the row gives the same action for Enter.
// The key is the list's then: the window's default button does not answer it.
#include <functional>

class QAbstractItemView;

// From now on Enter (or the keypad's Enter) on the view's current row runs
// `open` (a cell being edited has the keys itself).
void OpenRowOnEnter(QAbstractItemView* view, std::function<void()> open);
