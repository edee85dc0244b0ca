#pragma once
// The plain parts of the data-file viewer and the dialog helpers: which
// program opens a data file, which folder "explore" opens, and column widths
// kept as text ("80;60;120;").
//
// Paths here are file-system paths (UTF-8 bytes), as the process layer takes
// them; column-width texts are plain ASCII.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The environment variable that names the editor of the data-file viewer.
inline constexpr const char* kEditorVariable = "EDITOR_GRAVIMO_DEBUG";

// The value of EDITOR_GRAVIMO_DEBUG; false (and an empty text) when it is not
// set.
bool GetEditorOverride(std::string& editor);

// Splits a command into words the way a user writes it: blanks and tabs
// separate words; double or single quotes keep blanks inside a word and are
// removed. No other character is special: nothing is expanded or run.
std::vector<std::string> SplitCommandWords(std::string_view command);

// The program call that opens the file in the editor: the editor command's
// words followed by the path as ONE argument. Empty when the command holds no
// word (then the desktop's default program opens the file).
std::vector<std::string> EditorCall(std::string_view editorCommand, const std::string& path);

// The folder that "explore" opens for a file: the path up to its last "/";
// "." (the current folder, where such a file lies) when it has none.
std::string FolderOfFile(const std::string& path);

// The width to give each of `columnCount` columns from a widths text split at
// ";": nothing for an empty field (the column keeps its width), else the
// field's number raised to the minimum.
std::vector<std::optional<int>> ColumnWidthsFromText(std::string_view widths, int columnCount, int minimum);

// Each width followed by ";" ("80;60;120;").
std::string ColumnWidthsToText(const std::vector<int>& widths);
