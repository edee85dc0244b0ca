#pragma once
// What the parts of name_owner.h (names, judging, placeholders, take-over
// tokens, the fence) share among themselves. Included by those parts only:
// every other writer asks name_owner.h.
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/name_owner.h"

namespace platform::name_owner_parts {

// This computer's name, as its writers' names carry it.
const std::string& ThisComputer();

FileIdentity IdentityOf(const struct stat& st);

// Whether two statuses are of one file: its inode, and what a file made
// anew at a freed inode would hardly share with it.
bool SameFile(const struct stat& a, const struct stat& b);

// Whether the user (this process's, with its groups, asked once per folder)
// may open the file as its mode tells: a file whose mode refuses is not even
// tried (another user's thousands of such names cost a look at their
// status, nothing more).
bool MayOpen(const struct stat& st, bool forWriting, const RemovableNames& who);

// Moves the name aside to a new temporary name of the target, when it
// still leads to the file judged: the name it has now, else none (what was
// moved and turned out to be another file is put back). A move under a
// writer's holds asks their fence (`askedLast`) as the last call before it.
std::optional<std::string> MoveAside(const std::string& path, const struct stat& judged, const fs::path& asideTarget,
                                     const WriterFence* askedLast = nullptr);

// Puts a file moved aside that was not the one judged back at its name,
// unless the name was taken meanwhile.
void PutBack(const std::string& aside, const std::string& path);

}  // namespace platform::name_owner_parts
