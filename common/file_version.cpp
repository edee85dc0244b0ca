#include "common/file_version.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "common/record_string.h"

#ifndef GRAVIMO_PRODUCT_VERSION
#error "GRAVIMO_PRODUCT_VERSION comes from the build"
#endif

namespace {

constexpr size_t kMaxVersionLength = 40;
constexpr size_t kChunkSize = 1 << 20;

bool IsVersionChar(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
}

// A marker at pos followed by a version and a zero byte; the reader's own copy
// of the bare marker text (followed by zero at once) does not count.
// Returns 1 found, 0 not a version, -1 cut off by the end of the buffer.
int VersionAt(std::string_view buffer, size_t pos, std::string& version) {
  size_t start = pos + kFileVersionMarker.size();
  size_t end = start;
  while (end < buffer.size() && end - start <= kMaxVersionLength && IsVersionChar(buffer[end])) ++end;
  if (end == buffer.size()) return -1;
  if (buffer[end] != '\0' || end == start || buffer[start] < '0' || buffer[start] > '9') return 0;
  version.assign(buffer.substr(start, end - start));
  return 1;
}

}  // namespace

bool CFileVersion::Load(const std::string& path) {
  version_.clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The marker lies in the read-only data near the front of a program, so the
  // scan usually ends after the first chunks.
  std::string buffer;
  std::vector<char> chunk(kChunkSize);
  const size_t keep = kFileVersionMarker.size() + kMaxVersionLength + 1;
  while (true) {
    file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    auto got = static_cast<size_t>(file.gcount());
    if (got == 0) break;
    buffer.append(chunk.data(), got);
    bool atEnd = !file;
    std::string_view view(buffer);
    size_t pos = view.find(kFileVersionMarker);
    while (pos != std::string_view::npos) {
      int found = VersionAt(view, pos, version_);
      if (found == 1) return true;
      if (found == -1 && !atEnd) break;  // read on, the version may continue
      pos = view.find(kFileVersionMarker, pos + 1);
    }
    if (atEnd) break;
    if (buffer.size() > keep) buffer.erase(0, buffer.size() - keep);
  }
  return false;
}

std::string CFileVersion::QueryString(std::string_view key) const {
  if (key == "FileVersion" || key == "ProductVersion") return version_;
  return {};
}

std::string ProductVersion() {
  return GRAVIMO_PRODUCT_VERSION;
}

std::string VersionInfoText(const std::string& installPath, const std::string& dataPath) {
  std::string text;
  char line[128];
  for (const char* name : kProgramFileNames) {
    CFileVersion info;
    std::string version;
    if (info.Load(installPath + "/" + name)) {
      version = info.QueryString("FileVersion");
      ReplaceAll(version, " ", "");
      ReplaceAll(version, ",", ".");
    }
    if (version.empty()) version = "konnte nicht ermittelt werden!";
    std::snprintf(line, sizeof line, "%-18s   %s\n", name, version.c_str());
    text += line;
  }
  text += "\n";
  text += "Installationspfad: " + installPath + "\n";
  text += "Datenpfad:         " + dataPath + "\n";
  return text;
}

namespace {

struct BuildDate {
  int day = 0, month = 0, year = 0;
};

BuildDate ParseBuildDate(std::string_view buildDate) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  BuildDate date;
  char month[8] = {};
  std::string text(buildDate);
  if (std::sscanf(text.c_str(), "%7s %d %d", month, &date.day, &date.year) != 3) return {};
  for (int i = 0; i < 12; ++i)
    if (std::string_view(month) == kMonths[i]) date.month = i + 1;
  return date;
}

}  // namespace

std::string VersionLabelText(std::string_view buildDate) {
  BuildDate date = ParseBuildDate(buildDate);
  char text[96];
  std::snprintf(text, sizeof text, "Version %s (%02d.%02d.%02d)", ProductVersion().c_str(), date.day, date.month,
                date.year);
  return text;
}

std::string BuildYear(std::string_view buildDate) {
  BuildDate date = ParseBuildDate(buildDate);
  return date.year > 0 ? std::to_string(date.year) : std::string();
}
