#include "common/message_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/messages.h"

namespace {

// Every character as wide as a unit: widths are lengths.
int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

std::string Shown(const std::vector<BoxLine>& lines) {
  std::string text;
  for (const BoxLine& line : lines) text += (text.empty() ? "" : "\n") + line.text;
  return text;
}

// A path wider than the room there is is broken after its "/": each line
// within the room and ending at a folder's name; a command likewise, its
// further lines indented. Where the room allows, nothing is broken inside
// a quote or a command.
TEST(BoxLines, APathWiderThanTheRoomIsBrokenAfterASlashOnly) {
  const std::string path = "/srv/labor-daten/Gravimo Pruefstelle-Sued/kieswerk-nord/daten-2024/#daten/#werke";
  const std::string text =
      "Der Datenordner \"" + path + "\" existiert nicht.\n\n" + WholeLine("chgrp -R labor \"" + path + "\"");
  const std::vector<BoxLine> roomy = BoxLines(text, 30, 200, Length);
  ASSERT_EQ(roomy.size(), 5u) << Shown(roomy);
  EXPECT_EQ(roomy[1].text, "\"" + path + "\"");
  EXPECT_EQ(roomy[4].text, WholeLine("chgrp -R labor \"" + path + "\""));
  for (const int widest : {60, 34}) {
    SCOPED_TRACE(widest);
    const std::vector<BoxLine> lines = BoxLines(text, 30, widest, Length);
    EXPECT_GT(lines.size(), roomy.size()) << Shown(lines);
    for (const BoxLine& line : lines) {
      EXPECT_LE(Length(line.text), widest) << line.text;
      // A line that ends inside the path ends after a "/".
      const char next = line.to < text.size() ? text[line.to] : ' ';
      if (next != ' ' && next != '\n' && next != '"') EXPECT_EQ(text[line.to - 1], '/') << line.text;
    }
    EXPECT_EQ(MessagePart(text, lines, 0, Shown(lines).size()), text);
  }
}

// A selection of any part of the lines shown copies that part of the
// message: a broken path whole, a broken sentence with its blank, a broken
// command without the indent of its further lines.
TEST(BoxLines, AnyPartOfTheShownLinesIsThePartOfTheMessageItShows) {
  const std::string text = "Der Ordner \"/srv/labor/kieswerk-nord/daten\" fehlt.\n\n" +
                           WholeLine("find -H \"#daten\" \"#lock\" -type d -exec chmod g+rwxs {} +");
  const std::vector<BoxLine> lines = BoxLines(text, 12, 20, Length);
  ASSERT_GT(lines.size(), 6u) << Shown(lines);
  const std::string shown = Shown(lines);
  EXPECT_EQ(MessagePart(text, lines, 0, shown.size()), text);
  const size_t path = shown.find("\"/srv");
  const size_t pathEnd = shown.find("daten\"") + 6;
  EXPECT_EQ(MessagePart(text, lines, path, pathEnd), "\"/srv/labor/kieswerk-nord/daten\"");
  const size_t command = shown.find("find");
  EXPECT_EQ(MessagePart(text, lines, command, shown.size()),
            "find -H \"#daten\" \"#lock\" -type d -exec chmod g+rwxs {} +");
  // Within one line, and an empty selection.
  EXPECT_EQ(MessagePart(text, lines, 0, 3), "Der");
  EXPECT_EQ(MessagePart(text, lines, 5, 5), "");
}

}  // namespace
