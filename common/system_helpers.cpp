#include "common/system_helpers.h"

#include <ctime>
#include <vector>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/system_info.h"

std::string GetUserNameText() {
  return platform::UserName();
}

std::string GetComputerNameText() {
  return platform::ComputerName();
}

std::string FormatLocalNow(const char* format) {
  const std::tm local = platform::LocalTime(platform::Now());
  char buffer[64];
  if (std::strftime(buffer, sizeof buffer, format, &local) == 0) return {};
  return buffer;
}

std::string GetTimestampName() {
  return FormatLocalNow("%y%m%d%H%M%S");
}

std::string MakeUniqueFileName(const std::string& folder, const std::string& extension) {
  for (;;) {
    std::string path = folder + "/#" + GetTimestampName() + "." + extension;
    if (!platform::NameTaken(path)) return path;
    platform::WaitForNextSecond();
  }
}

// A name taken meanwhile (another computer on the same data folder) waits for
// the next second.
bool CreateTimestampedFile(const std::string& text, std::string& path, const std::string& folder,
                           const std::string& prefix, const std::string& extension) {
  if (!platform::DirectoryExists(folder)) return false;
  for (;;) {
    path = folder + "/" + prefix + GetTimestampName() + "." + extension;
    if (platform::CreateFileExclusively(path, platform::ToCrLf(text))) return true;
    // Whatever took the name (a file, a folder, a link) only moves the
    // creation on to the next second.
    if (!platform::NameTaken(path)) return false;
    platform::WaitForNextSecond();
  }
}

bool CreateTimestampedFileAtOnce(const std::string& text, std::string& path, const std::string& folder,
                                 const std::string& prefix, const std::string& extension) {
  if (!platform::DirectoryExists(folder)) return false;
  const std::string stamp = folder + "/" + prefix + GetTimestampName();
  path = stamp + "." + extension;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (platform::CreateFileExclusively(path, platform::ToCrLf(text))) return true;
    if (!platform::NameTaken(path)) return false;
    path = stamp + "-" + platform::RandomName(6) + "." + extension;
  }
  return false;
}

bool WriteUniqueFile(const std::string& text, std::string& path, const std::string& folder,
                     const std::string& extension) {
  return CreateTimestampedFile(text, path, folder, "", extension);
}

bool CreateUniqueDataFile(const std::string& text, std::string& path, const std::string& folder,
                          const std::string& extension) {
  return CreateTimestampedFile(text, path, folder, "#", extension);
}

std::string GetBracketValue(std::string_view text, std::string_view key) {
  std::string pattern = "[" + std::string(key) + "=";
  size_t start = text.find(pattern);
  if (start == std::string_view::npos) return {};
  size_t equals = text.find('=', start);
  size_t close = text.find(']', equals);
  if (close == std::string_view::npos) return {};
  return std::string(text.substr(equals + 1, close - equals - 1));
}

bool ReadBracketValueFromFile(const std::string& key, const std::string& path, std::string& value) {
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(path, lines)) return false;
  value = GetBracketValue(lines.empty() ? std::string() : lines[0], key);
  return true;
}

bool EnsureDirectory(const std::string& folder) {
  return platform::EnsureFolder(folder);
}

bool StringLess(const std::string& a, const std::string& b) {
  return std::string_view(a).compare(std::string_view(b)) < 0;  // bytes compared as unsigned
}
