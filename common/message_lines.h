#pragma once
// The lines a message box shows of a message that gives commands or names
// paths. A toolkit's line breaking breaks a line after any "-" and "/", so a
// command would be broken inside an option and a path inside a folder's
// name; such a message is laid out here instead: a command (a whole line,
// WholeLine, common/messages.h) stays whole on its line, and a sentence is
// broken only at its blanks outside quotes, so a quoted path stays whole.
// Only what is wider than the screen allows is broken further: a path after
// one of its "/", so each line still ends at a folder's name.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// True when the message gives a command or names a quoted path (a "/"
// between quotes): BoxLines lays it out.
bool HasUnbreakableParts(std::string_view text);

// The width of a text as the box draws it.
using TextWidth = std::function<int(std::string_view)>;

// The widest part of the message that must not be broken: a whole line, or a
// quoted part of a sentence.
int WidestUnbreakable(std::string_view text, const TextWidth& measure);

// A line the box shows, and the part of the message it shows: the message's
// bytes [from, to), after `indent` bytes of its own (a broken command's
// further lines are indented further). Between two lines the message holds
// what the break took (a blank, a line end) or nothing (a path broken after
// a "/").
struct BoxLine {
  std::string text;
  size_t from = 0;
  size_t to = 0;
  size_t indent = 0;
};

// The message in the lines the box shows: each sentence broken at its blanks
// outside quotes into lines no wider than `width` where it can be (a part
// wider than that stands alone on its line), each whole line as it stands
// where it is no wider than `widest`, else broken at its blanks outside
// quotes (the rest indented further). A part still wider than `widest` (a
// long path, a long command) is broken after the last "/" that keeps the line
// within it (where none does, as far as it goes). Empty lines stay.
std::vector<BoxLine> BoxLines(std::string_view text, int width, int widest, const TextWidth& measure);

// The part of the message that shown characters [from, to) of the lines show
// (the lines joined by line ends, as a selection in the box counts them): a
// broken path comes back whole, a broken sentence with its blank.
std::string MessagePart(std::string_view text, const std::vector<BoxLine>& lines, size_t from, size_t to);
