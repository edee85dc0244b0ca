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

// At 150 % a logical pixel is one and a half device pixels, and a window
// manager's frame of 5 device pixels is told as 3 logical ones: the frame is
// fitted whole in device pixels, its last row on the area, not under a
// panel.
TEST(WindowPlacement, AtAFractionalScaleTheFrameIsWholeInDevicePixels) {
  const DeviceScale scale{1.5, 0, 0};
  // A 1920x1080 screen with a panel of 72 device pixels: 1280x672 logical.
  const ScreenArea area{0, 0, 1280, 672};
  EXPECT_EQ((std::array{DeviceArea(area, scale).width, DeviceArea(area, scale).height}), (std::array{1920, 1008}));
  // Openbox's frame, told rounded: 5 device pixels are 3 logical ones, which
  // stand for 4 or 5.
  const FrameMargins told{1, 14, 1, 3};
  EXPECT_EQ(LargestDeviceFrame(told, 1.5), (FrameMargins{2, 21, 2, 5}));
  EXPECT_EQ(LogicalFrame({1, 20, 1, 5}, 1.5), (FrameMargins{1, 13, 1, 3}));
  EXPECT_EQ(LargestDeviceFrame(told, 1.0), told);
  const FrameMargins frame{1, 20, 1, 5};
  struct Case {
    const char* what;
    ScreenArea window;
    int minimumHeight;
    ScreenArea want;
  } cases[] = {
      // 69 (the logical fit) puts the frame's last row at device row 1008,
      // under the panel: 104 + 900 + 5 rows.
      {"across the bottom: moves up", {100, 400, 800, 600}, 0, {100, 68, 800, 600}},
      {"across the right edge: moves left", {900, 100, 800, 400}, 0, {479, 100, 800, 400}},
      {"higher than the area: shrinks to it", {100, 100, 800, 900}, 0, {100, 13, 800, 655}},
      {"inside: stays", {100, 100, 800, 400}, 0, {100, 100, 800, 400}},
  };
  for (const Case& c : cases) {
    const ScreenArea r = FitWindowIntoArea(c.window, frame, area, 0, c.minimumHeight, scale);
    EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}),
              (std::array{c.want.left, c.want.top, c.want.width, c.want.height}))
        << c.what;
    // Every device pixel of the frame on the area.
    const ScreenArea d = DeviceRect(r, scale);
    EXPECT_GE(d.left - frame.left, 0) << c.what;
    EXPECT_GE(d.top - frame.top, 0) << c.what;
    EXPECT_LE(d.left + d.width + frame.right, 1920) << c.what;
    EXPECT_LE(d.top + d.height + frame.bottom, 1008) << c.what;
  }
  // A title bar of 40 device pixels: no logical place starts at device pixel
  // 40 (13 is 39, 27 is 41), so a window as high as the room between title
  // bar and bottom border (960 device pixels, 640 logical) would end a pixel
  // under the panel; it is made a logical pixel smaller.
  const ScreenArea high = FitWindowIntoArea({100, 0, 800, 900}, {8, 40, 8, 8}, area, 0, 0, scale);
  EXPECT_EQ((std::array{high.top, high.height}), (std::array{27, 639}));
}

}  // namespace
