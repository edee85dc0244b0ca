#pragma once
// Small helpers for the dialogs of all programs. Items are found by their
// objectName (the template's control id, e.g. "1013"); texts are Windows-1252.
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QHBoxLayout;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QListWidget;
class QPlainTextEdit;
class QTableView;
class QTreeView;
class QTreeWidget;

// The row of a dialog's closing buttons, at the right: the default button
// "1" (okText, UTF-8) that accepts the dialog and "Abbrechen" ("2") that
// rejects it. `ok` receives the default button when asked for.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, const char* okText = "OK", QPushButton** ok = nullptr);

// A label with the text (UTF-8), named `id`, as high as the glyphs of its
// text need (an accent above a capital may stand above the font's line).
QLabel* MakeLabel(QWidget* parent, const QString& id, const char* utf8);

// A centred head of a column (UTF-8; "\n" breaks it).
QLabel* MakeSpaltenKopf(QWidget* parent, const char* utf8);

// A push button with the text (UTF-8), named `id`, that is never the
// default: Enter in the dialog stays with its OK.
QPushButton* MakeButton(QWidget* parent, const QString& id, const char* utf8);

// Sets the edit's text only when it differs from what it shows, so the
// cursor stays where it is.
void SetTextIfChanged(QLineEdit* edit, std::string_view text);

// Shows or hides the item; nothing when the dialog has no such item.
void ShowDlgItem(QWidget* dialog, const char* id, bool show);

// Enables or disables the item; nothing when there is none.
void EnableItem(QWidget* dialog, const char* id, bool enable);

// The same; false when the item does not exist. (A disabled item leaves the
// tab order by itself.)
bool EnableDlgItem(QWidget* dialog, const char* id, bool enable);

// The item's text: line edits, plain-text edits, labels, buttons and editable
// combo boxes.
std::string GetDlgItemText(QWidget* dialog, const char* id);

// Sets the item's text only when it differs from what the item shows, so an
// unchanged text causes no change signal and keeps the cursor where it is.
// False when the item does not exist or cannot hold text.
bool SetDlgItemTextIfChanged(QWidget* dialog, const char* id, std::string_view text);

// Gives the item the system's fixed-pitch font in the dialog font's size, so
// columns of text line up.
void SetCourierFont(QWidget* dialog, const char* id);

// Line n (from 0) of a multi-line edit, at most 254 characters; empty when
// there is no such line.
std::string GetEditLine(const QPlainTextEdit* edit, int line);

// Adds the text to the list with the value as the item's data (Qt::UserRole);
// returns the new item's row.
int AddListBoxItem(QListWidget* list, std::string_view text, int value);

// Puts the text on the clipboard; false when there is no clipboard.
bool CopyTextToClipboard(std::string_view text);
// The clipboard's text; empty when there is none.
std::string GetClipboardText();

// Column widths of a list kept as text ("80;60;120;"): field i of the text
// sets column i, raised to the minimum; an empty field leaves the column alone.
void ApplyColumnWidths(QHeaderView* header, int minimum, std::string_view widths);
void ApplyColumnWidths(QTreeView* view, int minimum, std::string_view widths);
void ApplyColumnWidths(QTableView* view, int minimum, std::string_view widths);
// A report-style list of rows without a tree: one row selected at a time
// (the current row, KeepCurrentRowSelected), the columns with these headers
// (Windows-1252), as wide as the template's width, the header and the longest
// typical entry need in the list's font (common/ui/column_widths.h); a width
// of 0 hides its column. A list filled later widens its columns to the rows
// with FitColumnsToContents.
struct ListColumn {
  std::string header;
  int width = 0;
  std::string typical;  // Windows-1252
};
void SetupReportList(QTreeWidget* list, const std::vector<ListColumn>& columns);

// The row of the first selected item of a report-style list; -1 when none.
int GetSelectedRow(const QTreeWidget* list);
// Makes the row the only selected and the current one and scrolls to it; a
// row that is not there clears the selection.
void SelectListRow(QTreeWidget* list, int row);

// Every column's width followed by ";".
std::string GetColumnWidths(const QHeaderView* header);
std::string GetColumnWidths(const QTreeView* view);
std::string GetColumnWidths(const QTableView* view);
