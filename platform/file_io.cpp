#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

mode_t DefaultFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string result;
  result.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    result.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(result);
  return true;
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  text = FromCrLf(bytes);
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

bool ReadTextLines(const fs::path& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string FromCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Whole runs up to each CR LF are copied at once: the data files are read
  // through here, thousands of them at a plant's start.
  size_t start = 0;
  for (size_t crlf; (crlf = text.find("\r\n", start)) != std::string_view::npos; start = crlf + 1)
    out.append(text.substr(start, crlf - start));
  out.append(text.substr(start));
  return out;
}

// Writes the bytes, flushed to disk, into a new temporary file beside the
// path; its name, or empty when that failed.
std::string WriteTemporaryBeside(const fs::path& path, std::string_view bytes) {
  fs::path folder = path.parent_path();
  std::string temporary = (folder.empty() ? fs::path(".") : folder) / ("." + path.filename().string() + ".XXXXXX");
  int fd = mkstemp(temporary.data());
  if (fd < 0) return {};
  bool ok = fchmod(fd, DefaultFileMode()) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) return temporary;
  ::unlink(temporary.c_str());
  return {};
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.filename().empty()) return false;
  struct stat st {};
  // Renaming over a folder would replace nothing and lose the write.
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  std::string temporary = WriteTemporaryBeside(path, bytes);
  if (temporary.empty()) return false;
  if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool WriteTextFileAtomically(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(path, ToCrLf(text));
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
  std::string bytes;
  return ReadFileBytes(from, bytes) && WriteFileAtomically(to, bytes);
}

bool CreateFileExclusively(const fs::path& path, std::string_view bytes) {
  // Written in full under a temporary name, then linked to the real name: the
  // link fails when the name is taken, and nobody ever sees a half file.
  if (path.filename().empty()) return false;
  std::string temporary = WriteTemporaryBeside(path, bytes);
  if (temporary.empty()) return false;
  bool ok = ::link(temporary.c_str(), path.c_str()) == 0;
  if (!ok && errno != EEXIST) {
    // File systems without hard links: an exclusive create of the name.
    int target = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DefaultFileMode());
    if (target >= 0) {
      ::close(target);
      ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    }
  }
  ::unlink(temporary.c_str());
  return ok;
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  // A hard link fails when the target exists; then the old name goes.
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    ::unlink(to.c_str());
    return false;
  }
  if (errno == EEXIST) return false;
  // File systems without hard links: check, then rename.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool RenameReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool RemoveFile(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RemoveFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

bool EnsureFolder(const fs::path& path) {
  if (DirectoryExists(path)) return true;
  return ::mkdir(path.c_str(), 0777) == 0 || DirectoryExists(path);
}

bool EnsureFolders(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return DirectoryExists(path);
}

bool MakeExecutable(const fs::path& path) {
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add,
                  ec);
  return !ec;
}

}  // namespace platform
