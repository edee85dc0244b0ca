/*
 * Turns what the system tells of files, groups and this process into plain numbers, names and yes
 * or no answers. File status goes through one shared conversion, whether a link was followed or
 * not; group and user questions go to the account databases or to the process's own ids. A failed
 * lookup comes back as an empty or negative answer, or as the number in place of a group's name,
 * so callers see no error code.
 */
#include "platform/group_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The mask drops the file type bits: a folder's 042775 becomes 02775.
Access AccessIn(const struct stat& st) {
  return {static_cast<unsigned>(st.st_mode & 07777), static_cast<unsigned>(st.st_gid),
          static_cast<unsigned>(st.st_uid)};
}

}  // namespace

std::optional<Access> AccessOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return AccessIn(st);
}

std::optional<NameAccess> AccessOfName(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return NameAccess{NameHoldsOf(st), AccessIn(st)};
}

std::string GroupName(unsigned group) {
  // The entry's strings lie in this buffer, so the name is copied into the result before it goes.
  // An entry too large for it counts as not found.
  std::vector<char> buffer(16384);
  struct group entry {};
  struct group* found = nullptr;
  if (getgrgid_r(static_cast<gid_t>(group), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->gr_name)
    return found->gr_name;
  return std::to_string(group);
}

std::optional<unsigned> GroupIdOf(const std::string& name) {
  std::vector<char> buffer(16384);
  struct group entry {};
  struct group* found = nullptr;
  if (getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  return static_cast<unsigned>(found->gr_gid);
}

GroupMembers MembersOf(unsigned group) {
  GroupMembers members;
  // Larger than for a name alone, as the entry carries its member list; one that still does not
  // fit leaves `known` false.
  std::vector<char> buffer(65536);
  struct group entry {};
  struct group* found = nullptr;
  if (getgrgid_r(static_cast<gid_t>(group), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
    return members;
  members.known = true;
  // A user whom the entry names and whose primary group it also is gets listed once.
  auto add = [&members](const char* name) {
    if (std::find(members.users.begin(), members.users.end(), name) == members.users.end())
      members.users.emplace_back(name);
  };
  for (char** name = found->gr_mem; name && *name; ++name) add(*name);
  // The users whose own group it is: the user database has no other index of
  // them. Its walk is the process's one.
  static std::mutex walk;
  std::lock_guard<std::mutex> hold(walk);
  setpwent();
  while (const struct passwd* user = getpwent())
    if (user->pw_gid == group && user->pw_name) add(user->pw_name);
  endpwent();
  return members;
}

unsigned CurrentUser() {
  return static_cast<unsigned>(geteuid());
}

unsigned CurrentGroup() {
  return static_cast<unsigned>(getegid());
}

bool ActsInGroup(unsigned group) {
  // Asked first, since getgroups need not list the effective group.
  if (getegid() == group) return true;
  const int count = getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
  // A list that grew since it was counted gives -1 here, which leaves no groups.
  const int got = count > 0 ? getgroups(count, groups.data()) : 0;
  groups.resize(static_cast<size_t>(std::max(got, 0)));
  return std::find(groups.begin(), groups.end(), static_cast<gid_t>(group)) != groups.end();
}

std::vector<unsigned> GroupsOfUser() {
  std::vector<char> buffer(16384);
  struct passwd user {};
  struct passwd* known = nullptr;
  if (getpwuid_r(geteuid(), &user, buffer.data(), buffer.size(), &known) != 0 || !known) return {};
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  // Too few slots give a negative result and set `count` to the number needed: with 80 groups, 64
  // becomes 80 and the second call fits.
  if (getgrouplist(known->pw_name, known->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<size_t>(count));
    if (getgrouplist(known->pw_name, known->pw_gid, groups.data(), &count) < 0) return {};
  }
  return {groups.begin(), groups.begin() + count};
}

bool MayWriteInto(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool MayListFolder(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), R_OK | X_OK) == 0;
}

// A mask of 027 is 077 between the two calls and 007 after them.
void LetGroupShareNewNames() {
  // Asked by setting it: meanwhile the mask is stricter, never laxer.
  const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
  ::umask(mask & ~S_IRWXG);
}

}  // namespace platform
