#include "common/block_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the reader reports, one entry a call: "[" a start, "]" a stop, and
// "key=value" a value.
std::vector<std::string> Events(std::string_view text) {
  std::vector<std::string> events;
  ReadBlocks(
      text, "TURM", [&] { events.push_back("["); },
      [&](std::string_view key, std::string_view value) {
        events.push_back(std::string(key) + "=" + std::string(value));
      },
      [&] { events.push_back("]"); });
  return events;
}

TEST(BlockText, ValuesAreReadOnlyInsideTheBlocksOfTheirName) {
  struct Case {
    const char* text;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"A=1\nTURM_START\nB=2\nTURM_STOPP\nC=3\n", {"[", "B=2", "]"}},
      {"TURM_START\r\nB=2  \r\n;C=3\r\nohne Gleichheitszeichen\r\nD=\r\nTURM_STOPP\r\n", {"[", "B=2", "D=", "]"}},
      {"TURM_START x\nB=x=y\nTURM_STOPP y", {"[", "B=x=y", "]"}},
      {"TURM_STOPP\nTURM_START\nTURM_START\nB=2\n", {"[", "[", "B=2"}},
      {"SIEB_START\nB=2\nSIEB_STOPP\n;TURM_START\nC=3\n", {}},
      {" TURM_START\nB=2\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Events(c.text), c.events) << c.text;
}

// The lines as the line reader hands them over: "[n" a start, "]n" a stop,
// "n:line" a line inside the block of name n and "-line" one outside.
std::vector<std::string> Lines(std::string_view text, BlockSyntax syntax = {}) {
  static constexpr std::string_view names[] = {"MATERIALDEF", "VORSCHRIFT", "VORSCHRIFTEN"};
  std::vector<std::string> lines;
  ReadBlockLines(
      text, true, names,
      [&](BlockLine kind, size_t block, std::string_view line) {
        const std::string n = std::to_string(block);
        if (kind == BlockLine::Start) lines.push_back("[" + n);
        if (kind == BlockLine::Stop) lines.push_back("]" + n);
        if (kind == BlockLine::Inside) lines.push_back(n + ":" + std::string(line));
        if (kind == BlockLine::Outside) lines.push_back("-" + std::string(line));
      },
      syntax);
  return lines;
}

TEST(BlockText, TheLineReaderHandsOverEveryLineWithTheBlockItStandsIn) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A=1\r\nVORSCHRIFTEN_START\r\nB=2 \r\n\r\n;C\r\nVORSCHRIFTEN_STOPP\r\nD=\r\n",
       {"-A=1", "[2", "2:B=2 ", "]2", "-D="}},
      // Blocks of different names open and close on their own; a line goes
      // to the first open one.
      {"VORSCHRIFT_START\nMATERIALDEF_START\nx\nMATERIALDEF_STOPP\ny\nVORSCHRIFT_STOPP\nz",
       {"[1", "[0", "0:x", "]0", "1:y", "]1", "-z"}},
      {"MATERIALDEF_STOPP\nMATERIALDEF_START x\nMATERIALDEF_START\nMATERIALDEF_\n", {"[0", "[0", "0:MATERIALDEF_"}},
      {"VORSCHRIFTEN_STARTER\nVORSCHRIFT_STOPP\n", {"[2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

TEST(BlockText, ListsKnowNoCommentsAndMarkTheirBlocksWithWholeLines) {
  const BlockSyntax liste{.comments = false, .wholeLineMarks = true};
  EXPECT_EQ(Lines("VORSCHRIFT_START  \n;a\nVORSCHRIFT_STARTX\n \nVORSCHRIFT_STOPP\t\n;b\n", liste),
            (std::vector<std::string>{"[1", "1:;a", "1:VORSCHRIFT_STARTX", "1: ", "]1", "-;b"}));
  EXPECT_EQ(Lines(" VORSCHRIFT_START\n", liste), std::vector<std::string>{"- VORSCHRIFT_START"});
}

}  // namespace
