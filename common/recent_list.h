#pragma once
// Entry lists of the remembered-entry combo boxes (CRecentComboBox): entries
// separated by "|", newest first. A list ends at its first empty entry:
// whatever stands behind it is never shown. An entry never holds "|", and
// neither "[" nor "]", which would cut the list when the store is read back.
#include <string>
#include <string_view>
#include <vector>

// The items a box shows: the entries up to the first empty one, then that
// empty item (so the box always ends with one empty item).
std::vector<std::string> RecentListItems(std::string_view list);

// A typed text as it is stored: white space removed at both ends, every line
// break, "|", "[" and "]" turned into a blank.
std::string CleanRecentEntry(std::string_view text);

// The list editor's text: one entry per line, each followed by CR LF.
std::string RecentListToEditorText(std::string_view list);

// The list editor's text back to a list: every line break (CR LF, LF or CR)
// becomes "|"; blanks in front of a separator go, so lines of blanks alone
// disappear; empty lines disappear; separators at the end and the start go.
// Blanks at the start of a line and at the end of the last line stay.
// "[" and "]" become blanks.
std::string EditorTextToRecentList(std::string_view text);
