#include "common/window_placement.h"

#include <gtest/gtest.h>

#include <array>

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

TEST(WindowPlacement, AWindowIsFittedWholeIntoTheScreenArea) {
  // The area of a 1600x1000 screen with a task bar of 40 at the bottom; a
  // frame of 4 at the sides and 30 (the title bar) at the top.
  const ScreenArea area{0, 0, 1600, 960};
  const FrameMargins frame{4, 30, 4, 4};
  struct Case {
    const char* what;
    ScreenArea window;
    int minimumWidth, minimumHeight;
    ScreenArea want;
  } cases[] = {
      {"inside: stays", {100, 100, 800, 600}, 0, 0, {100, 100, 800, 600}},
      {"across the right edge: moves left", {711, 100, 933, 749}, 0, 0, {663, 100, 933, 749}},
      {"across the bottom: moves up", {100, 400, 800, 600}, 0, 0, {100, 356, 800, 600}},
      {"above and left of the area: moves in", {-50, -20, 800, 600}, 0, 0, {4, 30, 800, 600}},
      {"higher than the area: shrinks to it", {100, 100, 800, 1200}, 0, 0, {100, 30, 800, 926}},
      {"cannot shrink that far: top left stays inside", {900, 100, 2000, 600}, 1700, 0, {4, 100, 1700, 600}},
      {"shrinks down to its minimum", {0, 0, 2000, 500}, 1500, 0, {4, 30, 1592, 500}},
  };
  for (const Case& c : cases) {
    const ScreenArea r = FitWindowIntoArea(c.window, frame, area, c.minimumWidth, c.minimumHeight);
    EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}),
              (std::array{c.want.left, c.want.top, c.want.width, c.want.height}))
        << c.what;
  }
  // A second screen left of the main one.
  const ScreenArea left = FitWindowIntoArea({-300, 10, 500, 400}, {}, {-1366, 0, 1366, 768}, 0, 0);
  EXPECT_EQ(left.left, -500);
}

}  // namespace
