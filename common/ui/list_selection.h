#pragma once
// The row that looks current is the selected row. A list view makes a row
// current without selecting it (when the list gets the focus, or a program
// sets it); an action on "the selected row" would then do nothing while the
// row looks chosen. Every list on which an action acts on its selected row
// calls KeepCurrentRowSelected once its model is set (SetupReportList and
// CPersListCtrl do it for theirs).
class QAbstractItemView;

// From now on: a row that becomes current is selected too in a list of single
// selection; in a list of several it is selected when nothing else is. The
// current row is selected at once by the same rule.
void KeepCurrentRowSelected(QAbstractItemView* view);
