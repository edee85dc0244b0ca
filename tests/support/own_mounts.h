#pragma once
// Mounts of a test's own: the test's process takes a mount namespace of its
// own (only root with the right to mount may), so that what it mounts (a
// file system mounted for reading only, a user database of the test's laid
// over the system's) is seen by it and the programs it starts alone, never
// by the rest of the machine. Each test runs in a process of its own.
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace testing_support {

// True once this process has mounts of its own; false where the machine
// does not allow it (no right to mount).
inline bool TakeOwnMounts() {
  static const bool taken =
      ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return taken;
}

// A mount of the test's own (TakeOwnMounts first), taken away at the end of
// its scope.
class OwnMount {
 public:
  // `source` bound over `target` (a file over a file, a folder over a folder).
  static OwnMount Bound(const std::string& source, const std::string& target) {
    return OwnMount(target, ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0);
  }
  // An empty file system at the folder, with the options ("mode=0755,uid=65534"),
  // mounted for reading only where asked.
  static OwnMount Tmpfs(const std::string& folder, const std::string& options, bool readOnly) {
    return OwnMount(folder, ::mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) == 0);
  }
  OwnMount(OwnMount&& other) noexcept : target_(other.target_), mounted_(other.mounted_) { other.mounted_ = false; }
  OwnMount(const OwnMount&) = delete;
  OwnMount& operator=(const OwnMount&) = delete;
  ~OwnMount() {
    if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  OwnMount(std::string target, bool mounted) : target_(std::move(target)), mounted_(mounted) {}
  std::string target_;
  bool mounted_;
};

// A user database of the test's own (TakeOwnMounts first): a copy of the
// system's "/etc" laid over it, with the users and groups the test adds
// ("passwd" and "group" lines), so that the administrator's commands
// (groupadd, usermod) change the copy as they change a system's, never the
// machine's. Each added user and group gets its "shadow" or "gshadow" line
// as the commands expect it.
class OwnUserDatabase {
 public:
  OwnUserDatabase(const std::filesystem::path& folder, const std::string& users, const std::string& groups)
      : etc_(folder / "etc") {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::copy(
        "/etc", etc_, std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, error);
    if (error) return;
    Append(
        "passwd", users, [](const std::string& name) { return name + ":!:19000:0:99999:7:::"; }, "shadow");
    Append(
        "group", groups, [](const std::string& name) { return name + ":!::"; }, "gshadow");
    mount_.emplace(OwnMount::Bound(etc_.string(), "/etc"));
  }
  bool ok() const { return mount_ && mount_->mounted(); }

 private:
  // The lines appended to the file, and for each its name's line in the
  // file beside it (where the system has that file).
  template <typename Line>
  void Append(const char* file, const std::string& lines, Line line, const char* beside) {
    std::ofstream(etc_ / file, std::ios::app) << lines;
    if (!std::filesystem::exists(etc_ / beside)) return;
    std::ofstream besideFile(etc_ / beside, std::ios::app);
    std::istringstream read(lines);
    for (std::string entry; std::getline(read, entry);)
      if (!entry.empty()) besideFile << line(entry.substr(0, entry.find(':'))) << "\n";
  }

  std::filesystem::path etc_;
  std::optional<OwnMount> mount_;
};

}  // namespace testing_support
