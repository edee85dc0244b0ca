#include "common/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, ParsesSixNumbersWithAWidthAboveZero) {
  EXPECT_EQ(ParseWindowPlacement("1920,100,50,800,600,0"), (WindowPlacementRecord{1920, 100, 50, 800, 600, 0}));
  EXPECT_EQ(ParseWindowPlacement("1920,-3000,-20,800,600,1"), (WindowPlacementRecord{1920, -3000, -20, 800, 600, 1}));
  EXPECT_FALSE(ParseWindowPlacement(""));
  EXPECT_FALSE(ParseWindowPlacement("1920,100,50,800,600"));
  EXPECT_FALSE(ParseWindowPlacement("1920,100,50,0,600,0"));
  EXPECT_FALSE(ParseWindowPlacement("1920;100;50;800;600;0"));
  EXPECT_EQ(FormatWindowPlacement({1920, -750, 5, 800, 600, -1}), "1920,-750,5,800,600,-1");
}

TEST(WindowPlacement, AtLeastFiftyPixelsStayOnTheScreen) {
  struct Case {
    int left, top, width, height;
    ScreenArea screen;
    int wantLeft, wantTop;
  } cases[] = {
      {-3000, 10, 800, 600, {0, 0, 1920, 1080}, -750, 10},
      {100, 50, 800, 600, {0, 0, 1920, 1080}, 100, 50},
      {5000, 5000, 800, 600, {0, 0, 1920, 1080}, 1870, 1030},
      {10, -900, 800, 600, {0, 0, 1920, 1080}, 10, -550},
      // A second screen left of the main one: the right limit is its right edge.
      {3000, 10, 800, 600, {-1920, 0, 3840, 1080}, 1870, 10},
      {-3000, 10, 800, 600, {-1920, 0, 3840, 1080}, -2670, 10},
  };
  for (const auto& c : cases) {
    auto r = ClampToScreen({1920, c.left, c.top, c.width, c.height, 0}, c.screen);
    EXPECT_EQ(r.left, c.wantLeft) << c.left;
    EXPECT_EQ(r.top, c.wantTop) << c.top;
    EXPECT_EQ(r.width, c.width);
  }
}

}  // namespace
