#pragma once
// What a list cell or a line of a preview shows of a text. A field of a
// damaged or hostile file may hold megabytes; laying all of it out at every
// paint would keep the program busy for minutes and deaf to the user and to
// a termination request. No cell and no line is wider than a screen, and no
// screen shows more characters on a line than this.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kMaxShownChars = 2000;

// The text, or, when it is longer, its first kMaxShownChars - 1 characters
// and "…".
std::string ShownText(std::string_view text);
