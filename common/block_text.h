#pragma once
// The blocks of the reference, definition, lab-number and list files: a line
// beginning "<NAME>_START" opens a block, a line beginning "<NAME>_STOPP"
// closes it. Lines beginning ";" are comments. A start mark in an open block
// starts it afresh.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_string.h"
#include "platform/file_io.h"

// What a line is to the reader of BlockLines.
enum class BlockLine {
  Start,    // a start mark
  Stop,     // a stop mark that closes an open block
  Inside,   // a line of an open block
  Outside,  // a line outside every block
};

// How a file marks its blocks. The lists of the list file know no comments,
// and their marks are whole lines (white space at the end cut).
struct BlockSyntax {
  bool comments = true;
  bool wholeLineMarks = false;
};

// The lines of blocks of one or more names (at most 32), handed over one by
// one. Calls line(kind, block, text) for every line that is not empty and not
// a comment: `block` is the index in `names` of the mark's name, or for a
// line inside the first name (in the order of `names`) whose block is open;
// blocks of different names open and close on their own. Outside lines come
// with block 0. The views live for the call only; the names must outlive the
// reader.
template <typename Line>
class BlockLines {
 public:
  BlockLines(std::span<const std::string_view> names, Line& line, BlockSyntax syntax = {})
      : names_(names), line_(line), syntax_(syntax) {
    for (std::string_view name : names) {
      if (name.empty())
        for (uint64_t& letters : firstLetters_) letters = ~uint64_t{0};
      else
        firstLetters_[uint8_t(name[0]) >> 6] |= uint64_t{1} << (uint8_t(name[0]) & 63);
    }
  }

  void operator()(std::string_view text) {
    if (text.empty()) return;
    if (syntax_.comments && text[0] == ';') return;
    // Most lines are values: their first letter already tells them apart.
    const std::string_view marked = syntax_.wholeLineMarks ? TrimmedRight(text) : text;
    if (!marked.empty() && IsFirstLetter(marked[0])) {
      if (Mark(text, marked)) return;
    }
    if (open_ == 0) {
      line_(BlockLine::Outside, 0, text);
      return;
    }
    size_t n = 0;
    while (!(open_ & (uint32_t{1} << n))) ++n;
    line_(BlockLine::Inside, n, text);
  }

  // The lines of a text or of a file's bytes, split as platform::ForEachLine
  // splits them.
  void Read(std::string_view text, bool fileBytes) {
    platform::ForEachLine(text, fileBytes, [this](std::string_view line) { (*this)(line); });
  }

  // Whether no block is open after the lines read: a text that ends inside
  // a block was cut short.
  bool AllClosed() const { return open_ == 0; }

 private:
  bool IsFirstLetter(char c) const { return (firstLetters_[uint8_t(c) >> 6] >> (uint8_t(c) & 63)) & 1; }

  // True when the line is a mark of one of the names (told when it counts).
  bool Mark(std::string_view text, std::string_view marked) {
    for (size_t n = 0; n < names_.size(); ++n) {
      const std::string_view name = names_[n];
      if (!marked.starts_with(name)) continue;
      const std::string_view rest = marked.substr(name.size());
      const bool start = IsMark(rest, "_START");
      if (!start && !IsMark(rest, "_STOPP")) continue;
      const uint32_t bit = uint32_t{1} << n;
      if (start) {
        open_ |= bit;
        line_(BlockLine::Start, n, text);
      } else if (open_ & bit) {
        open_ &= ~bit;
        line_(BlockLine::Stop, n, text);
      }
      return true;
    }
    return false;
  }

  bool IsMark(std::string_view rest, std::string_view mark) const {
    return syntax_.wholeLineMarks ? rest == mark : rest.starts_with(mark);
  }

  std::span<const std::string_view> names_;
  Line& line_;
  BlockSyntax syntax_;
  uint64_t firstLetters_[4] = {};
  uint32_t open_ = 0;
};

// Reads the lines of the text's blocks (split as platform::ForEachLine
// splits a text or a file's bytes) for BlockLines; true when every block
// was closed at the end.
template <typename Line>
bool ReadBlockLines(std::string_view text, bool fileBytes, std::span<const std::string_view> names, Line&& line,
                    BlockSyntax syntax = {}) {
  BlockLines<std::remove_reference_t<Line>> reader(names, line, syntax);
  reader.Read(text, fileBytes);
  return reader.AllClosed();
}

// A "key=value" line of a block: white space at its end cut, split at the
// first "="; false for a line without one.
inline bool SplitBlockValue(std::string_view line, std::string_view& key, std::string_view& value) {
  line = TrimmedRight(line);
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  key = line.substr(0, equals);
  value = line.substr(equals + 1);
  return true;
}

// The values of the blocks of one name: calls start() at every start mark,
// value(key, value) for every "key=value" line of an open block (lines
// without "=" and lines outside a block are passed over) and stop() at every
// stop mark that closes an open block. The views live for the call only.
template <typename Start, typename Value, typename Stop>
void ReadBlocks(std::string_view text, std::string_view name, Start&& start, Value&& value, Stop&& stop) {
  const std::string_view names[] = {name};
  ReadBlockLines(text, false, names, [&](BlockLine kind, size_t, std::string_view line) {
    std::string_view key, content;
    if (kind == BlockLine::Start)
      start();
    else if (kind == BlockLine::Stop)
      stop();
    else if (kind == BlockLine::Inside && SplitBlockValue(line, key, content))
      value(key, content);
  });
}
