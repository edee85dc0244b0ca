#include "platform/group_access.h"

#include <grp.h>
#include <sys/stat.h>

#include <vector>

namespace platform {

namespace {

Access AccessIn(const struct stat& st) {
  return {static_cast<unsigned>(st.st_mode & 07777), static_cast<unsigned>(st.st_gid)};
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
  std::vector<char> buffer(16384);
  struct group entry {};
  struct group* found = nullptr;
  if (getgrgid_r(static_cast<gid_t>(group), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->gr_name)
    return found->gr_name;
  return std::to_string(group);
}

void LetGroupShareNewNames() {
  // Asked by setting it: meanwhile the mask is stricter, never laxer.
  const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
  ::umask(mask & ~S_IRWXG);
}

}  // namespace platform
