#include "common/window_placement.h"

#include <algorithm>
#include <cstdio>

std::optional<WindowPlacementRecord> ParseWindowPlacement(std::string_view text) {
  WindowPlacementRecord r;
  std::string copy(text);
  if (std::sscanf(copy.c_str(), "%d,%d,%d,%d,%d,%d", &r.screenWidth, &r.left, &r.top, &r.width, &r.height, &r.state) !=
      6)
    return std::nullopt;
  if (r.width <= 0) return std::nullopt;
  return r;
}

std::string FormatWindowPlacement(const WindowPlacementRecord& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", r.screenWidth, r.left, r.top, r.width, r.height, r.state);
  return text;
}

WindowPlacementRecord ClampToScreen(WindowPlacementRecord r, const ScreenArea& screen) {
  // The right and bottom limits are taken from the screen's edges, not its
  // size alone, so a screen left of or above the main one counts correctly.
  r.left = std::max(std::min(r.left, screen.left + screen.width - 50), screen.left - r.width + 50);
  r.top = std::max(std::min(r.top, screen.top + screen.height - 50), screen.top - r.height + 50);
  return r;
}

namespace {

// One axis: the window's start and length inside [areaStart, areaStart + areaLength).
void FitAxis(int& start, int& length, int frameBefore, int frameAfter, int areaStart, int areaLength, int minimum) {
  length = std::max(std::min(length, areaLength - frameBefore - frameAfter), std::min(minimum, length));
  const int end = areaStart + areaLength - frameAfter - length;
  start = std::max(std::min(start, end), areaStart + frameBefore);
}

}  // namespace

ScreenArea FitWindowIntoArea(ScreenArea window, const FrameMargins& frame, const ScreenArea& area, int minimumWidth,
                             int minimumHeight) {
  FitAxis(window.left, window.width, frame.left, frame.right, area.left, area.width, minimumWidth);
  FitAxis(window.top, window.height, frame.top, frame.bottom, area.top, area.height, minimumHeight);
  return window;
}
