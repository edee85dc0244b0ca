#pragma once
// Who may use the names of a folder that a group shares: the group a file
// or folder belongs to and its permission bits, the group's name, and the
// file mode mask of the names this process makes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace platform {

struct Access {
  unsigned mode = 0;   // permission bits (07777: set-group-id, owner, group, others)
  unsigned group = 0;  // group id
  unsigned owner = 0;  // user id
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

// True when a user other than `owner` belongs to the group, as the user
// database of this computer tells it: named in the group's entry, or with
// the group as the user's own. A group of one user (a user's private group)
// shares nothing with anybody.
bool GroupHasOtherMember(unsigned group, unsigned owner);

// The user this process runs as.
unsigned CurrentUser();

// True when this process acts as a member of the group: its own group or
// one of its groups. A membership given since the login is not among them
// until the next login.
bool ActsInGroup(unsigned group);

// The groups the user database gives this process's user, whether this login
// has them yet or not.
std::vector<unsigned> GroupsOfUser();

// True when this process may make names in the folder (write and enter it).
bool MayWriteInto(const std::filesystem::path& folder);

// Files and folders this process makes from now on give their group what
// they give their owner (the group's bits leave the file mode mask): for
// the making of a data folder that a group shares. Set before any other
// thread makes a name.
void LetGroupShareNewNames();

}  // namespace platform
