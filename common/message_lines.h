#pragma once
// The lines a message box shows of a message that gives commands or names
// paths. A toolkit's line breaking breaks a line after any "-" and "/", so a
// command would be broken inside an option and a path inside a folder's
// name; such a message is laid out here instead: a command (a whole line,
// WholeLine, common/messages.h) stays whole on its line, and a sentence is
// broken only at its blanks outside quotes, so a quoted path stays whole.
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

// The message in the lines the box shows: each sentence broken at its blanks
// outside quotes into lines no wider than `width` where it can be (a part
// wider than that stands alone on its line), each whole line as it stands
// where it is no wider than `widest`, else broken at its blanks outside
// quotes (the rest indented further). Empty lines stay.
std::vector<std::string> BoxLines(std::string_view text, int width, int widest, const TextWidth& measure);
