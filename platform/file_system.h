#pragma once
// What the file system holds, beside reading and writing files (file_io.h):
// what a path names, how big a file is, what a folder lists, where a
// relative path leads, and the one append of the message log. Every call
// answers, none throws: a path whose status cannot be read says so.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace platform {

namespace fs = std::filesystem;

// What a path names, following links. Unknown: its status could not be read
// for another reason than its absence (no permission on a folder above it).
enum class PathKind { Missing, File, Folder, Other, Unknown };
PathKind KindOf(const fs::path& path);

// True when anything is there under the name, also a link that leads nowhere.
bool NameTaken(const fs::path& path);

// True when the name itself is a symbolic link, wherever it leads. The
// readers of file_io.h read no file through a link at its own name (a link
// to a folder above it leads them as any folder does).
bool IsLink(const fs::path& path);

// What stands at a name, the name itself looked at (a link is not
// followed): the readers of file_io.h read only a regular file, and a
// program tells the user what else it found where it expected one.
enum class NameHolds {
  Nothing,
  File,         // a regular file (whether it may be read is another matter)
  Placeholder,  // an empty file nobody may read: a creation's name
                // placeholder (name_owner.h)
  Link,
  Folder,
  Special,  // a pipe, a socket, a device
  Unknown,  // its status cannot be read (no permission on the folder)
};
NameHolds WhatNameHolds(const fs::path& path);
// The same from the status of the name that one look (lstat) gave.
NameHolds NameHoldsOf(const struct stat& st);

// The user who owns what stands at the name (a link is not followed), by
// login name (platform::UserNameOf); none when nothing is there or its
// status cannot be read.
std::optional<std::string> OwnerOf(const fs::path& path);

// The size of a file; none when it cannot be told.
std::optional<std::uintmax_t> FileSize(const fs::path& path);

// True when the path opens for reading and is a file (no folder, no pipe:
// the check never waits for a pipe's other end; no link, as for reading).
bool IsReadableFile(const fs::path& path);

// One entry of a folder: its name and what it names (following links).
struct FolderEntry {
  std::string name;
  PathKind kind = PathKind::Unknown;
};
// The entries of the folder in the order the file system gives them; what
// was read before an error, nothing when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const fs::path& folder);

// The path made absolute against the current folder; the path itself when
// that cannot be told.
fs::path AbsolutePath(const fs::path& path);

// Where the path leads, every link on the way followed, as an absolute path;
// none when it leads nowhere.
std::optional<std::string> ResolvedPath(const fs::path& path);

// True when the file system the path lies on is mounted for reading only
// (a read-only mount, also of one folder, or a medium that cannot be written).
bool IsOnReadOnlyFileSystem(const fs::path& path);

// The folder the file system the path lies on is mounted at (its links
// followed), as the system's table of mounts tells it; "/" when it cannot
// be told.
std::string MountPointOf(const fs::path& path);

// Appends the bytes to the file, creating it; false when it cannot be
// written. For logs only: data files are written whole (file_io.h).
bool AppendToFile(const fs::path& path, std::string_view bytes);

}  // namespace platform
