#pragma once
// Files of the data folder. Every data file is written through
// WriteFileAtomically: a temporary file in the same folder, flushed to disk and
// renamed over the target, so a crash leaves either the old or the new file.
// Text files hold Windows-1252 bytes with CR LF line ends on disk; in memory a
// line ends with "\n" alone. Readers accept CR LF and LF.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const fs::path& path, std::string& bytes);

// Whole text file with every CR LF turned into "\n"; other bytes unchanged.
bool ReadTextFile(const fs::path& path, std::string& text);

// The lines of a text (without their line ends). A final line end does not
// start another line; CR LF and LF both end a line.
std::vector<std::string> SplitLines(std::string_view text);

// ReadTextFile split into lines.
bool ReadTextLines(const fs::path& path, std::vector<std::string>& lines);

// "\n" -> CR LF, leaving CR LF that is already there alone.
std::string ToCrLf(std::string_view text);
// CR LF -> "\n".
std::string FromCrLf(std::string_view text);

// Replaces the file crash-safe with the bytes. False (and the old file
// untouched) when anything fails.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes);

// WriteFileAtomically of the text with CR LF line ends.
bool WriteTextFileAtomically(const fs::path& path, std::string_view text);

// Copies a file crash-safe over another (stands in for CopyFile).
bool CopyFileAtomically(const fs::path& from, const fs::path& to);

// Creates a new file holding the bytes; false when the file exists already or
// cannot be made. Two processes racing for the same name: exactly one wins.
bool CreateFileExclusively(const fs::path& path, std::string_view bytes);

// Renames a file; false when the target exists already (a plain rename here
// would silently replace it) or the rename fails.
bool RenameNoReplace(const fs::path& from, const fs::path& to);

// Renames a file, replacing a file of the target name (a "<path>.DELETED"
// kept from an earlier deletion). False when the rename fails; the file then
// stays where it was.
bool RenameReplacing(const fs::path& from, const fs::path& to);

bool FileExists(const fs::path& path);
bool DirectoryExists(const fs::path& path);
bool RemoveFile(const fs::path& path);
// Removes the file when it is there; false only when it is there and cannot
// be removed.
bool RemoveFileIfPresent(const fs::path& path);

// Creates one folder level when it does not exist; true when it exists after.
bool EnsureFolder(const fs::path& path);
// The same with every missing level above it.
bool EnsureFolders(const fs::path& path);

// Adds the execute permission for everyone (a script written for running by
// hand); false when it cannot be set.
bool MakeExecutable(const fs::path& path);

}  // namespace platform
