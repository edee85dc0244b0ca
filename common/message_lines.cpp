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

// Adds the part [from, to) of the text after `prefix` as a line of its own,
// broken after a "/" (or, where no "/" keeps the line within `widest`, as far
// as it goes) while it is wider than that; the pieces after the first start
// with `indent`.
void Emit(std::string_view text, std::string prefix, size_t from, size_t to, int widest, std::string_view indent,
          const TextWidth& measure, std::vector<BoxLine>& out) {
  auto shown = [&](size_t end) { return prefix + std::string(text.substr(from, end - from)); };
  while (to - from > 1 && measure(shown(to)) > widest) {
    size_t cut = 0;
    for (size_t slash = text.find('/', from); slash != std::string_view::npos && slash + 1 < to;
         slash = text.find('/', slash + 1)) {
      if (measure(shown(slash + 1)) > widest) break;
      cut = slash + 1;
    }
    if (cut == 0) {
      cut = from + 1;
      while (cut + 1 < to && measure(shown(cut + 1)) <= widest) ++cut;
    }
    out.push_back({shown(cut), from, cut, prefix.size()});
    from = cut;
    prefix = indent;
  }
  out.push_back({shown(to), from, to, prefix.size()});
}

// The line [from, to) of the text broken at its blanks outside quotes into
// pieces of at most `width` where a piece can be; `indent` starts every
// piece but the first.
void Fill(std::string_view text, size_t from, size_t to, int width, int widest, std::string_view indent,
          const TextWidth& measure, std::vector<BoxLine>& out) {
  std::string prefix;
  while (true) {
    const std::string_view line = text.substr(from, to - from);
    const std::vector<size_t> breaks = Breaks(line);
    if (breaks.empty() || measure(prefix + std::string(line)) <= width) {
      Emit(text, prefix, from, to, widest, indent, measure, out);
      return;
    }
    // The furthest break that keeps the piece within the width; the first
    // one where none does.
    size_t at = breaks.front();
    for (size_t candidate : breaks)
      if (measure(prefix + std::string(line.substr(0, candidate))) <= width) at = candidate;
    Emit(text, prefix, from, from + at, widest, indent, measure, out);
    const size_t next = line.find_first_not_of(' ', at);
    if (next == std::string_view::npos) return;
    from += next;
    prefix = indent;
  }
}

// Where in the message a shown character lies (the lines joined by line
// ends): in a line's own indent at its start, behind its last character at
// its end.
size_t Origin(const std::vector<BoxLine>& lines, size_t shown) {
  size_t start = 0;
  for (const BoxLine& line : lines) {
    if (shown <= start + line.text.size()) {
      const size_t column = shown - start;
      const size_t inMessage = column > line.indent ? column - line.indent : 0;
      return line.from + std::min(inMessage, line.to - line.from);
    }
    start += line.text.size() + 1;
  }
  return lines.empty() ? 0 : lines.back().to;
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

std::vector<BoxLine> BoxLines(std::string_view text, int width, int widest, const TextWidth& measure) {
  std::vector<BoxLine> lines;
  for (size_t from = 0;;) {
    const size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view line = text.substr(from, end - from);
    if (line.empty())
      // An empty line is shown as a blank of the box's own: the toolkit
      // gives an empty paragraph no height.
      lines.push_back({" ", from, from, 1});
    else if (IsWholeLine(line))
      Fill(text, from, end, widest, widest, WholeLine("    "), measure, lines);
    else
      Fill(text, from, end, width, widest, "", measure, lines);
    if (end == text.size()) return lines;
    from = end + 1;
  }
}

std::string MessagePart(std::string_view text, const std::vector<BoxLine>& lines, size_t from, size_t to) {
  const size_t begin = Origin(lines, from);
  const size_t end = std::max(begin, Origin(lines, to));
  return std::string(text.substr(begin, end - begin));
}
