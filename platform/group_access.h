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

// The id of the group of that name; none where the group database has no
// such group.
std::optional<unsigned> GroupIdOf(const std::string& name);

// The members of a group as this computer's user and group databases tell
// them: the users its entry names and the users whose own (primary) group it
// is, as far as the user database lists its users (a directory service may
// list none). Not known: the group database has no such group.
struct GroupMembers {
  bool known = false;
  std::vector<std::string> users;  // login names, each once
};
GroupMembers MembersOf(unsigned group);

// The user this process runs as, and the group it acts in as its own.
unsigned CurrentUser();
unsigned CurrentGroup();

// True when this process acts as a member of the group: its own group or
// one of its groups. A membership given since the login is not among them
// until the next login.
bool ActsInGroup(unsigned group);

// The groups the user database gives this process's user, whether this login
// has them yet or not.
std::vector<unsigned> GroupsOfUser();

// True when this process may make names in the folder (write and enter it).
bool MayWriteInto(const std::filesystem::path& folder);

// True when this process may list the folder and enter it.
bool MayListFolder(const std::filesystem::path& folder);

// Files and folders this process makes from now on give their group what
// they give their owner (the group's bits leave the file mode mask): for
// the making of a data folder that a group shares. Set before any other
// thread makes a name.
void LetGroupShareNewNames();

}  // namespace platform
