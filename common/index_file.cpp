#include "common/index_file.h"

#include <filesystem>
#include <system_error>

#include "platform/file_io.h"

IndexState ReadIndexLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes)) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) || ec ? IndexState::Damaged : IndexState::Missing;
  }
  return ParseIndexText(bytes, lines);
}

IndexState ParseIndexText(std::string_view bytes, std::vector<std::string>& lines) {
  lines.clear();
  if (bytes.empty() || bytes.back() != '\n') return IndexState::Damaged;
  lines = platform::SplitLines(bytes);
  return IndexState::Read;
}
