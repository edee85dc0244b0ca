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

}  // namespace
