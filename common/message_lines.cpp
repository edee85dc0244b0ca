#include "common/message_lines.h"

#include <algorithm>

#include "common/messages.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// The places where the line may be broken: the blanks outside quotes.
std::vector<size_t> Breaks(std::string_view line) {
  std::vector<size_t> breaks;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ' ' && !quoted && i > 0 && line[i - 1] != ' ') breaks.push_back(i);
  }
  return breaks;
}

// The parts between the blanks outside quotes.
std::vector<std::string_view> Parts(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at : Breaks(line)) {
    parts.push_back(line.substr(start, at - start));
    start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) return parts;
  }
  parts.push_back(line.substr(start));
  return parts;
}

// The line broken at its blanks outside quotes into pieces of at most
// `width` where a piece can be; `indent` starts every piece but the first.
void Fill(std::string_view line, int width, std::string_view indent, const TextWidth& measure,
          std::vector<std::string>& out) {
  std::string prefix;
  while (true) {
    const std::vector<size_t> breaks = Breaks(line);
    if (breaks.empty() || measure(prefix + std::string(line)) <= width) {
      out.push_back(prefix + std::string(line));
      return;
    }
    // The furthest break that keeps the piece within the width; the first
    // one where none does.
    size_t at = breaks.front();
    for (size_t candidate : breaks)
      if (measure(prefix + std::string(line.substr(0, candidate))) <= width) at = candidate;
    out.push_back(prefix + std::string(line.substr(0, at)));
    const size_t next = line.find_first_not_of(' ', at);
    if (next == std::string_view::npos) return;
    line = line.substr(next);
    prefix = indent;
  }
}

}  // namespace

bool HasUnbreakableParts(std::string_view text) {
  for (std::string_view line : SplitLines(text)) {
    if (IsWholeLine(line)) return true;
    for (std::string_view part : Parts(line))
      if (part.find('"') != std::string_view::npos && part.find('/') != std::string_view::npos) return true;
  }
  return false;
}

int WidestUnbreakable(std::string_view text, const TextWidth& measure) {
  int widest = 0;
  for (std::string_view line : SplitLines(text)) {
    if (IsWholeLine(line)) {
      widest = std::max(widest, measure(line));
      continue;
    }
    for (std::string_view part : Parts(line))
      if (part.find('"') != std::string_view::npos) widest = std::max(widest, measure(part));
  }
  return widest;
}

std::vector<std::string> BoxLines(std::string_view text, int width, int widest, const TextWidth& measure) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) {
    if (IsWholeLine(line))
      Fill(line, widest, WholeLine("    "), measure, lines);
    else
      Fill(line, width, "", measure, lines);
  }
  return lines;
}
