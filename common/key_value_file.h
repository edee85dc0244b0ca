#pragma once
// The KEY=value form of the plant, lab-number and report files: one pair a
// line, split at the first "="; a line beginning with ";" is a comment and
// trailing white space of a line is cut. A value never holds a line break:
// the writer stores one as "{{CR}}" (common/cr_marker.h) and the value keeps
// it so until it is shown. Lines end with "\n" in memory (CR LF on disk).
#include <optional>
#include <string>
#include <string_view>

struct KeyValuePair {
  std::string key;
  std::string value;  // may be empty
};

// The pair of one line (without its line end); none for a comment line or a
// line without "=".
std::optional<KeyValuePair> ParseKeyValueLine(std::string_view line);
// The same as parts of the line (read into maps without copying first).
struct KeyValueView {
  std::string_view key;
  std::string_view value;
};
std::optional<KeyValueView> SplitKeyValueLine(std::string_view line);

// Appends "KEY=value\n" with the value's line breaks as "{{CR}}"; nothing for
// an empty value.
void AppendKeyValueLine(std::string& text, std::string_view key, std::string_view value);

// Whether a file's bytes end with a whole line: every file the programs
// write ends with a line end, so one that ends inside a line was cut short
// (a copy that stopped, a full disk). A CR alone after the last line end is
// half of another line end and holds no text. An empty file has no line to
// cut (whether it is whole is its kind's rule).
inline bool EndsWithWholeLine(std::string_view bytes) {
  return bytes.empty() || bytes.back() == '\n' || bytes.ends_with("\n\r");
}

// Whether a KEY=value file's bytes end as its writer ends them
// (FormatKeyValueText): its last pair is followed by an empty line, so the
// file ends with two line ends. More empty lines or ";" comment lines after
// that change nothing (a CR alone after them is half a line end); anything
// else was cut short, at a line end too (the pairs it lost leave no trace),
// and so is an empty file.
bool EndsWithEmptyLine(std::string_view bytes);

// The bytes up to the end of their last whole line: all a file cut short
// still says for certain (its cut line could read as another value, a
// number "23-0" for "23-002").
inline std::string_view WholeLines(std::string_view bytes) {
  const size_t end = bytes.rfind('\n');
  return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1);
}

// The pairs as the files write them: a line for every non-empty value in the
// map's order, then two empty lines.
template <typename Map>
std::string FormatKeyValueText(const Map& values) {
  std::string text;
  for (const auto& [key, value] : values) AppendKeyValueLine(text, key, value);
  return text + "\n\n";
}
