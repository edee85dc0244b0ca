#pragma once
// First-time widths of list columns, from the font in use and the content:
// a column is as wide as its header, its longest typical entry and the
// entries of the rows present need in the list's font. Widths the user made
// are stored by the lists and applied over these defaults; nothing here
// narrows a column but a yielding one on a list too narrow for its columns
// (GiveRoomToCutColumns).
#include <QString>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class QModelIndex;
class QTableView;
class QTreeView;

// The width a cell needs to show the text whole in the view's font (the
// cell's margins included; the widest line of a text of several lines).
int CellWidthFor(const QAbstractItemView* view, const QString& text);

// The width the cell of the index needs for its text, check box and icon
// (the indentation of a tree's first column included). A list that paints its
// cells itself gives their width as the model's Qt::SizeHintRole.
int CellWidthNeeded(const QAbstractItemView* view, const QModelIndex& index);

// The width the header's section needs for its caption and sort indicator;
// 0 without a caption.
int HeaderWidthNeeded(const QHeaderView* header, int section);

// The entries of this many rows at most are measured: enough for the longest
// of a long list's typical entries, fast on thousands of rows.
inline constexpr int kMeasuredRows = 500;

// The width the column needs for its header, the typical entry and the
// entries of the rows present; at most `maximum` (0: half the screen).
int ColumnWidthNeeded(const QAbstractItemView* view, const QHeaderView* header, int column, const QString& typical = {},
                      int maximum = 0);

// The width a list needs to show all its columns as they are wide now (frame
// and vertical scroll bar included).
int WidthForColumns(const QTreeView* view);
int WidthForColumns(const QTableView* view);
// The same for columns as wide as their entries need, uncut (no maximum).
int WidthForWholeColumns(const QTreeView* view);

// Gives the room a list has right of its columns to the columns that show an
// entry cut (their widths held to a maximum), each up to what it needs, from
// the left; no column narrows.
void WidenCutColumnsIntoRoom(QTreeView* view);

// Widens the list's window, as far as its screen allows, by what the list
// lacks to show every column with its entries whole; the list then gives the
// room to its cut columns. Texts are cut only where the screen lacks room.
// Called while the window opens (IsOpening, screen_fit.h), as from the
// list's first show event, it widens the window when the window is handed
// to the screen (its dialog has filled the list then), so that the window
// opens at that width; a width set once the window manager has the window
// races with the width it was shown with. Otherwise it widens it now.
void WidenWindowForWholeColumns(QTreeView* view);

// Keeps the room a list has right of its columns given to the columns that
// show an entry cut: the widths the columns have now are their widths as
// fitted, and whenever the list's width changes its room is given anew from
// them (WidenCutColumnsIntoRoom), until a column is resized otherwise (the
// user's widths stay as they are). A `yielding` column (free text, each
// entry whole in its tool tip) gives up what the list lacks for all its
// columns, down to what its header needs, so that the columns beside it are
// seen without scrolling sideways on a small screen.
void GiveRoomToCutColumns(QTreeView* view, int yielding = -1);

// Widens every shown column to ColumnWidthNeeded; `typical` gives the longest
// typical entry per column (missing or empty: none); no column beyond
// `maximum` (0: half the screen).
void FitColumnsToContents(QTreeView* view, const std::vector<QString>& typical = {}, int maximum = 0);
void FitColumnsToContents(QTableView* view, const std::vector<QString>& typical = {}, int maximum = 0);
