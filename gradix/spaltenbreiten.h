#pragma once
// Column widths of the material dialog's two property lists, kept per
// material in "<data>/#daten/#gradix_spaltenbreiten": one line
// "<key>=<widths>" per material, the key being the material file's name
// without ".material" ("#230103081500"), the widths the list's column
// widths as FormatColumnWidths writes them. The program reads the file at its
// start and writes it whole whenever a material dialog closes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kSpaltenbreitenDatei = "#gradix_spaltenbreiten";

using Spaltenbreiten = std::map<std::string, std::string>;

// "<data>/#daten/#gradix_spaltenbreiten"
std::string SpaltenbreitenPfad(const std::string& dataPath);

// Adds the lines of the text: a line that holds "=" after its first
// character, trailing white space removed, gives key (before the first "=")
// and widths (up to a second "=", if any); a later line of a key wins. Other
// lines are skipped.
void ParseSpaltenbreiten(std::string_view text, Spaltenbreiten& breiten);
// One "key=widths" line per entry.
std::string FormatSpaltenbreiten(const Spaltenbreiten& breiten);

// True when the file was read or does not exist (the map then unchanged);
// false when it exists but cannot be read (no permission, far too large, a
// link or a folder at its name).
bool LoadSpaltenbreiten(const std::string& path, Spaltenbreiten& breiten);
// The message on a column-width file that could not be read: why, that it
// holds the column widths alone and may be removed, that the usual widths
// are used and the file is left as it is.
std::string SpaltenbreitenUnlesbarText(const std::string& path);
// False when the file cannot be written.
bool SaveSpaltenbreiten(const std::string& path, const Spaltenbreiten& breiten);

// The key of a material file: its name with every ".material" removed;
// empty for a path without a folder.
std::string SpaltenbreitenSchluessel(std::string_view materialPath);

// The widths of a list's m columns as text: "%d;" for column 0, columns 2 to
// m - 1 and then column 1, the trailing ";" removed ("150;35;115;150;150").
std::string FormatColumnWidths(const std::vector<int>& widths);
// The inverse: column 0 takes field 0, column 1 field m - 1, column i >= 2
// field i - 1; an empty or missing field leaves its column as it is, any
// other sets it to its number (0 when it is none), at least `minWidth`.
void ApplyColumnWidths(std::string_view text, int minWidth, std::vector<int>& widths);
