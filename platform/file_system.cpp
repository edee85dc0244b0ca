/*
 * Answers questions about paths through status calls and folds errors into the result: a Missing
 * or Unknown kind, an empty optional, false or a fallback path. Nothing is kept between calls, so
 * an answer describes only the moment it was asked. Some calls look at what a link leads to,
 * others at the name itself, so two of them may differ for one name. The search for a mount point
 * resolves the path first, then compares it with the table of mounts.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/name_owner.h"
#include "platform/system_info.h"

namespace platform {

namespace {

// A link whose target is gone, or whose way runs through a plain file, counts as Missing; a loop
// of links or a refused permission stays Unknown.
PathKind KindOfError(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ? PathKind::Missing
                                                                                        : PathKind::Unknown;
}

// The kind from the type the listing gave where it gave one: no status call
// per entry, only for links.
PathKind KindOfEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_regular_file(ec)) return PathKind::File;
  // After an error the second question is skipped, as it would overwrite ec.
  if (!ec && entry.is_directory(ec)) return PathKind::Folder;
  return ec ? KindOfError(ec) : PathKind::Other;
}

}  // namespace

PathKind KindOf(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Asked before ec: a missing name may set ec as well and would then come out as Unknown.
  if (status.type() == fs::file_type::not_found) return PathKind::Missing;
  if (ec) return PathKind::Unknown;
  if (fs::is_regular_file(status)) return PathKind::File;
  if (fs::is_directory(status)) return PathKind::Folder;
  return PathKind::Other;
}

bool NameTaken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool IsLink(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

NameHolds WhatNameHolds(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? NameHolds::Nothing : NameHolds::Unknown;
  return NameHoldsOf(st);
}

NameHolds NameHoldsOf(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return NameHolds::Link;
  if (S_ISDIR(st.st_mode)) return NameHolds::Folder;
  if (!S_ISREG(st.st_mode)) return NameHolds::Special;
  if (IsPlaceholder(st)) return NameHolds::Placeholder;
  return NameHolds::File;
}

std::optional<std::string> OwnerOf(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return UserNameOf(st.st_uid);
}

std::optional<std::uintmax_t> FileSize(const fs::path& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

bool IsReadableFile(const fs::path& path) {
  // A pipe placed at the name is opened without waiting for its other end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The opened file is asked, not its name again, which may lead elsewhere by now. A folder opens
  // for reading too and is turned away here.
  const bool file = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return file;
}

std::vector<FolderEntry> ListFolder(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  // KindOfEntry has an error code of its own, so one entry without a readable status does not end
  // the listing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back({it->path().filename().string(), KindOfEntry(*it)});
  }
  return entries;
}

fs::path AbsolutePath(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute;
}

std::optional<std::string> ResolvedPath(const fs::path& path) {
  std::error_code ec;
  const fs::path resolved = fs::canonical(path, ec);
  if (ec) return std::nullopt;
  return resolved.string();
}

bool IsOnReadOnlyFileSystem(const fs::path& path) {
  struct statvfs st {};
  return ::statvfs(path.c_str(), &st) == 0 && (st.f_flag & ST_RDONLY);
}

namespace {

// A mount point as the table of mounts writes it: blanks, tabs, line ends
// and backslashes as "\" and three octal digits.
std::string UnescapedMountPoint(const std::string& field) {
  std::string text;
  for (size_t i = 0; i < field.size(); ++i) {
    // At the last character i + 1 equals the size, which substr answers with an empty string. In
    // "my\040data" the digits are "040", octal for 32, a blank.
    const std::string digits = field.substr(i + 1, 3);
    if (field[i] == '\\' && digits.size() == 3 && digits.find_first_not_of("01234567") == std::string::npos) {
      text += static_cast<char>(std::stoi(digits, nullptr, 8));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

}  // namespace

std::string MountPointOf(const fs::path& path) {
  const std::optional<std::string> resolved = ResolvedPath(path);
  std::string best = "/";
  if (!resolved) return best;
  // Each line: mount id, parent id, device, root, mount point, ...
  std::ifstream table("/proc/self/mountinfo");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, field;
    if (!(fields >> id >> parent >> device >> root >> field)) continue;
    const std::string point = UnescapedMountPoint(field);
    // The slash asked for after the point keeps "/mnt/data2/x" from lying below "/mnt/data"; "/"
    // ends in its slash already and is matched apart.
    const bool below =
        *resolved == point || point == "/" || (resolved->starts_with(point) && (*resolved)[point.size()] == '/');
    // The longest point wins, and of two mounts at the same point the later line.
    if (below && point.size() >= best.size()) best = point;
  }
  return best;
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
  FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing comes first, so the file is closed after a short write too. It also writes out what is
  // still buffered: a full disk may show only here.
  return std::fclose(file) == 0 && written;
}

}  // namespace platform
