#pragma once
// Small system services shared by all programs: user and computer name, time
// stamped file names, bracketed values, folders.
#include <string>
#include <string_view>

std::string GetUserNameText();
std::string GetComputerNameText();

// The current local date and time, "%y%m%d%H%M%S" (12 digits).
std::string GetTimestampName();

// The current local date and time in a strftime format ("%Y%m%d").
std::string FormatLocalNow(const char* format);

// A path "<folder>/#<timestamp>.<extension>" of a file that does not exist yet.
// When the name of this second is taken, waits quietly for the next second.
std::string MakeUniqueFileName(const std::string& folder, const std::string& extension);

// Writes the text (CR LF line ends) into a new file "<folder>/<timestamp>.<extension>";
// waits for the next second while the name is taken. False when the folder
// does not exist or the file cannot be written; path holds the name tried.
bool WriteUniqueFile(const std::string& text, std::string& path, const std::string& folder,
                     const std::string& extension);

// Writes the text (CR LF line ends) into a new file
// "<folder>/<prefix><timestamp>.<extension>", created exclusively, so two
// computers creating a file of the same second never overwrite each other (the
// later one takes the next second). False when the folder does not exist or
// the file cannot be written; path holds the name tried.
bool CreateTimestampedFile(const std::string& text, std::string& path, const std::string& folder,
                           const std::string& prefix, const std::string& extension);

// The same for a file whose name need not be a time stamp alone (a kept
// copy): when the time stamp's name is taken, a random part joins it
// ("<prefix><timestamp>-<random>.<extension>"), so nobody waits for the next
// second and no name another user took first stops it.
bool CreateTimestampedFileAtOnce(const std::string& text, std::string& path, const std::string& folder,
                                 const std::string& prefix, const std::string& extension);

// CreateTimestampedFile of a new data file "<folder>/#<timestamp>.<extension>".
bool CreateUniqueDataFile(const std::string& text, std::string& path, const std::string& folder,
                          const std::string& extension);

// The value of the first entry "[key=value]" in the text; empty when missing.
std::string GetBracketValue(std::string_view text, std::string_view key);

// GetBracketValue of the file's first line; false when it cannot be opened.
bool ReadBracketValueFromFile(const std::string& key, const std::string& path, std::string& value);

// Creates the folder (one level) when it does not exist.
bool EnsureDirectory(const std::string& folder);

// Byte order, for sorting.
bool StringLess(const std::string& a, const std::string& b);
