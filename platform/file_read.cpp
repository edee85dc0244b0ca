#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_io.h"
#include "platform/name_owner.h"

namespace platform {
namespace {

// The file's bytes into `into` (its memory is reused) and its status, both
// of the one file opened. On failure `into` holds anything. Only a file is
// read: a pipe placed at a data file's name is opened without waiting for
// its other end and refused, as a folder is; a link at the name is not
// followed, so no file of another user's is read into the shared folder.
// A file larger than the bound's `largest` (by its size, or grown so while it
// is read) is never read whole: `into` keeps its first `head` bytes.
ReadOutcome ReadOpened(int fd, std::string& into, struct stat& st, const ReadBound& bound = kWholeFile) {
  if (fd < 0) return ReadOutcome::Failed;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadOutcome::Failed;
  }
  const size_t size = static_cast<size_t>(std::max<off_t>(st.st_size, 0));
  const bool tooLarge = size > bound.largest;
  // One byte more than what is wanted: the end of the file shows without
  // growing, and so does a file that grows past the bound.
  const size_t wanted = tooLarge ? bound.head : bound.largest;
  into.resize(std::min(size, wanted) + 1);
  size_t got = 0;
  for (;;) {
    if (got == into.size()) {
      if (got > wanted) break;
      into.resize(std::min(2 * into.size(), wanted + 1));
    }
    ssize_t n = ::read(fd, into.data() + got, into.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
    // A read that stopped short at the size the file had when it was
    // opened ended at its end: no further call to be told so (a start reads
    // tens of thousands of files, and every call costs).
    if (got == size && got < into.size()) break;
  }
  ::close(fd);
  if (tooLarge || got > bound.largest) {
    into.resize(std::min(got, bound.head));
    return ReadOutcome::TooLarge;
  }
  into.resize(got);
  return ReadOutcome::Read;
}

// The plain readers' bound: a file larger than the shared folder's bound is
// not read at all (its beginning is wanted only where a reader asks for it).
constexpr ReadBound kPlainRead{kSharedDataFile.largest, 0};

// A file of the data folder (within kPlainRead, no link followed), or one of
// the installation (whole, a link followed: the administrator's).
enum class Whose { DataFolder, Installation };

bool ReadWithStatus(const char* path, std::string& into, struct stat& st, Whose whose = Whose::DataFolder) {
  if (whose == Whose::Installation)
    return ReadOpened(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC), into, st, kWholeFile) == ReadOutcome::Read;
  return ReadOpened(OpenFoundName(path), into, st, kPlainRead) == ReadOutcome::Read;
}

}  // namespace

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  struct stat st {};
  std::string read;
  if (!ReadWithStatus(path.c_str(), read, st)) return false;
  bytes = std::move(read);
  return true;
}

bool ReadFileBytes(const fs::path& path, std::string& bytes, FileIdentity& identity) {
  struct stat st {};
  std::string read;
  if (!ReadWithStatus(path.c_str(), read, st)) return false;
  bytes = std::move(read);
  identity = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

bool ReadFileInto(const std::string& path, std::string& buffer) {
  struct stat st {};
  return ReadWithStatus(path.c_str(), buffer, st);
}

bool ReadFileInto(const std::string& path, std::string& buffer, FileStamp& stamp) {
  struct stat st {};
  if (!ReadWithStatus(path.c_str(), buffer, st)) return false;
  stamp = StampOf(st);
  return true;
}

ReadOutcome ReadFileBytes(const fs::path& path, std::string& bytes, const ReadBound& bound) {
  struct stat st {};
  return ReadOpened(OpenFoundName(path.c_str()), bytes, st, bound);
}

bool IsTooLargeToRead(const fs::path& path) {
  return IsTooLargeToRead(path, kPlainRead);
}

bool IsTooLargeToRead(const fs::path& path, const ReadBound& bound) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<unsigned long long>(st.st_size) > bound.largest;
}

bool OpenFolder::ReadInto(std::string_view name, std::string& buffer, FileStamp& stamp) const {
  return ReadInto(name, buffer, stamp, kPlainRead) == ReadOutcome::Read;
}

ReadOutcome OpenFolder::ReadInto(std::string_view name, std::string& buffer, FileStamp& stamp,
                                 const ReadBound& bound) const {
  char zBuffer[256];
  std::string longName;
  const char* zName = ZeroEnded(name, zBuffer, longName);
  struct stat st {};
  if (fd_ < 0 || !zName) return ReadOutcome::Failed;
  const ReadOutcome outcome = ReadOpened(OpenFoundNameAt(fd_, zName), buffer, st, bound);
  if (outcome != ReadOutcome::Failed) stamp = platform::StampOf(st);
  return outcome;
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  text = FromCrLf(bytes);
  return true;
}

bool ReadInstalledTextFile(const fs::path& path, std::string& text) {
  struct stat st {};
  std::string bytes;
  if (!ReadWithStatus(path.c_str(), bytes, st, Whose::Installation)) return false;
  text = FromCrLf(bytes);
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, false, [&lines](std::string_view line) { lines.emplace_back(line); });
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

std::size_t CrLfSize(std::string_view text) {
  std::size_t size = text.size();
  for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
    if (i == 0 || text[i - 1] != '\r') ++size;
  return size;
}

bool FitsReadBound(std::string_view text, const ReadBound& bound) {
  return CrLfSize(text) <= bound.largest;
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

}  // namespace platform
