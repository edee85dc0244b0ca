#pragma once
// Who may use the names of a folder that a group shares: the group a file
// or folder belongs to and its permission bits, the group's name, and the
// file mode mask of the names this process makes.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace platform {

struct Access {
  unsigned mode = 0;   // permission bits (07777: set-group-id, owner, group, others)
  unsigned group = 0;  // group id
};

// The access of what the path names (a link followed); none when its status
// cannot be read.
std::optional<Access> AccessOf(const std::filesystem::path& path);

// What stands at the name itself (a link not followed) and its access, from
// one look at the name: for the many names of a folder. None when its
// status cannot be read.
struct NameAccess {
  NameHolds holds = NameHolds::Nothing;
  Access access;
};
std::optional<NameAccess> AccessOfName(const std::filesystem::path& path);

// The name of the group; its number when it has none.
std::string GroupName(unsigned group);

// Files and folders this process makes from now on give their group what
// they give their owner (the group's bits leave the file mode mask): for
// the making of a data folder that a group shares. Set before any other
// thread makes a name.
void LetGroupShareNewNames();

}  // namespace platform
