#pragma once
// The clock of the file system that holds a folder. On a shared folder each
// computer's own clock may be off by minutes; the file server stamps every
// file it changes with its one clock. How old a file is, is therefore asked
// of that clock alone: a file's change time against the change time of a
// file made in the same folder just now.
#include <filesystem>
#include <optional>

namespace platform {

// The change time (nanoseconds since 1970, as StampOf in file_stamp.h gives
// change times) that a file made in the folder now gets: a file is made
// there (with a writer's temporary name, name_owner.h), asked and removed.
// None when no file can be made there.
std::optional<long long> FileSystemNow(const std::filesystem::path& folder);

}  // namespace platform
