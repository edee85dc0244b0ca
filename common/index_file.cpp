#include "common/index_file.h"

#include "platform/file_io.h"
#include "platform/file_system.h"

IndexState ReadIndexLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes)) {
    return platform::KindOf(path) != platform::PathKind::Missing ? IndexState::Damaged : IndexState::Missing;
  }
  return ParseIndexText(bytes, lines);
}

IndexState ParseIndexText(std::string_view bytes, std::vector<std::string>& lines) {
  lines.clear();
  if (bytes.empty() || bytes.back() != '\n') return IndexState::Damaged;
  lines = platform::SplitLines(bytes);
  return IndexState::Read;
}
