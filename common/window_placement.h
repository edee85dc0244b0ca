#pragma once
// Window placements kept in the settings (section "WinPos", one entry per
// window): six integers "%d,%d,%d,%d,%d,%d" of the screen width when saved,
// left, top, width and height of the normal (restored) position, and the
// state: 1 maximised, -1 minimised, 0 otherwise. The screen width is written
// but not used when restoring.
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kWindowPlacementSection = "WinPos";

struct WindowPlacementRecord {
  int screenWidth = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int state = 0;
  friend bool operator==(const WindowPlacementRecord&, const WindowPlacementRecord&) = default;
};

// The record of a settings text; nothing unless all six numbers are there
// and the width is above 0.
std::optional<WindowPlacementRecord> ParseWindowPlacement(std::string_view text);

std::string FormatWindowPlacement(const WindowPlacementRecord& record);

struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Moves the position so that at least 50 pixels of the window stay on the
// (virtual) screen: left between screen left + 50 - width and screen right -
// 50, top between screen top + 50 - height and screen bottom - 50.
WindowPlacementRecord ClampToScreen(WindowPlacementRecord record, const ScreenArea& screen);

struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The window (its inner rectangle) placed so that its frame lies whole inside
// the area: a window wider or higher than the area shrinks to it, not below
// its minimum size; then it moves in from the edges it crosses. A window that
// cannot shrink enough keeps its top left corner inside the area, so its title
// bar can be reached.
ScreenArea FitWindowIntoArea(ScreenArea window, const FrameMargins& frame, const ScreenArea& area, int minimumWidth,
                             int minimumHeight);
