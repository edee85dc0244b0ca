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
  friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// How a screen's device pixels relate to the logical pixels windows are
// placed in: a place x lies at device pixel origin + round((x - origin) *
// factor), a length n covers round(n * factor) device pixels, rounded as the
// toolkit rounds (halves away from zero, up below zero). The screen's free
// area and a window manager's frame are told in logical pixels rounded the
// other way. A factor of 1 (100 %) makes both the same.
struct DeviceScale {
  double factor = 1.0;
  int originX = 0;
  int originY = 0;
};

// The window's rectangle in device pixels.
ScreenArea DeviceRect(const ScreenArea& window, const DeviceScale& scale);

// The free area (logical pixels, as the screen tells it) in device pixels,
// each edge where it may lie innermost.
ScreenArea DeviceArea(const ScreenArea& area, const DeviceScale& scale);

// The widest frame in device pixels that is told as the logical `frame`: a
// window manager draws its frame in device pixels (5 at 150 % is told as 3).
FrameMargins LargestDeviceFrame(const FrameMargins& frame, double factor);
// The frame in device pixels as the toolkit tells it in logical ones.
FrameMargins LogicalFrame(const FrameMargins& deviceFrame, double factor);

// The window (its inner rectangle, logical pixels) placed so that its frame
// (device pixels) lies whole inside the area (logical pixels, as the screen
// tells it), judged in device pixels, so that no pixel of the frame lies
// under a panel: a window wider or higher than the area shrinks to it, not
// below its minimum size; then it moves in from the edges it crosses. A
// window that cannot shrink enough keeps its top left corner inside the area,
// so its title bar can be reached.
ScreenArea FitWindowIntoArea(ScreenArea window, const FrameMargins& deviceFrame, const ScreenArea& area,
                             int minimumWidth, int minimumHeight, const DeviceScale& scale = {});

// A popup (a calendar, a drop-down list; logical pixels, no frame) placed
// whole on the area, judged in device pixels: one that opens below its
// anchor (the field it belongs to) stays below it where it lies whole on the
// area there, else goes above it where it does there, else to the side with
// more room; then it moves in from the edges it crosses, never shrunk (one
// larger than the area keeps its top left corner on it).
ScreenArea PlacePopup(ScreenArea popup, const ScreenArea* anchor, const ScreenArea& area,
                      const DeviceScale& scale = {});
