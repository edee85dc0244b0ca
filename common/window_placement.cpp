#include "common/window_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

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

// As Qt 6 rounds logical to device pixels and back (qRound): halves away
// from zero.
int RoundLikeToolkit(double value) {
  return static_cast<int>(std::lround(value));
}

// The last value v from `guess` on with f(v) <= limit, f not decreasing.
template <typename F>
int LastAtMost(F f, int limit, int guess) {
  while (f(guess) > limit) --guess;
  while (f(guess + 1) <= limit) ++guess;
  return guess;
}

// The first value v from `guess` on with f(v) >= limit, f not decreasing.
template <typename F>
int FirstAtLeast(F f, int limit, int guess) {
  while (f(guess) < limit) ++guess;
  while (f(guess - 1) >= limit) --guess;
  return guess;
}

// One axis of the toolkit's scaling.
struct AxisScale {
  double factor;
  int origin;
  int Device(int logical) const { return origin + RoundLikeToolkit((logical - origin) * factor); }
  int DeviceLength(int logical) const { return RoundLikeToolkit(logical * factor); }
  // What the toolkit tells of a device place and length.
  int Logical(int device) const { return origin + RoundLikeToolkit((device - origin) / factor); }
  int LogicalLength(int device) const { return RoundLikeToolkit(device / factor); }
  // Near guesses for the searches.
  int NearDevice(int logical) const { return origin + static_cast<int>((logical - origin) * factor); }
  int NearLogical(int device) const { return origin + static_cast<int>((device - origin) / factor); }
};

// The area's edges in device pixels, told rounded: where they may lie
// innermost.
void DeviceEdges(int areaStart, int areaLength, const AxisScale& axis, int& first, int& end) {
  const auto logical = [&](int device) { return axis.Logical(device); };
  const auto logicalLength = [&](int device) { return axis.LogicalLength(device); };
  first = LastAtMost(logical, areaStart, axis.NearDevice(areaStart));
  end = FirstAtLeast(logical, areaStart, axis.NearDevice(areaStart)) +
        FirstAtLeast(logicalLength, areaLength, static_cast<int>(areaLength * axis.factor));
}

// The window's start and length inside the area, in logical pixels, with the
// frame (device pixels) whole inside the area in device pixels.
void FitAxis(int& start, int& length, int frameBefore, int frameAfter, int areaStart, int areaLength, int minimum,
             const AxisScale& axis) {
  const auto device = [&](int x) { return axis.Device(x); };
  const auto deviceLength = [&](int n) { return axis.DeviceLength(n); };
  int areaFirst = 0;
  int areaEnd = 0;
  DeviceEdges(areaStart, areaLength, axis, areaFirst, areaEnd);
  const int room = areaEnd - areaFirst - frameBefore - frameAfter;
  const int least = std::min(minimum, length);
  if (deviceLength(length) > room) length = LastAtMost(deviceLength, room, static_cast<int>(room / axis.factor));
  length = std::max(length, least);
  const int first = FirstAtLeast(device, areaFirst + frameBefore, axis.NearLogical(areaFirst + frameBefore));
  const auto lastStart = [&] {
    const int lastEnd = areaEnd - frameAfter - deviceLength(length);
    return LastAtMost(device, lastEnd, axis.NearLogical(lastEnd));
  };
  // A window as large as the room may find no logical place at which its
  // device pixels begin where the room does: a pixel smaller, it does.
  int last = lastStart();
  while (last < first && length > least) {
    --length;
    last = lastStart();
  }
  start = std::max(std::min(start, last), first);
}

// A scale the screen cannot have (none, or below zero) counts as 100 %.
double SaneFactor(double factor) {
  return factor > 0.01 && factor < 100 ? factor : 1.0;
}

// A side of a frame: the widest in device pixels told as `logical`.
int WidestDeviceSide(int logical, double factor) {
  const auto told = [factor](int device) { return RoundLikeToolkit(device / factor); };
  return LastAtMost(told, logical, static_cast<int>(logical * factor));
}

}  // namespace

ScreenArea DeviceRect(const ScreenArea& window, const DeviceScale& scale) {
  const AxisScale x{SaneFactor(scale.factor), scale.originX};
  const AxisScale y{SaneFactor(scale.factor), scale.originY};
  return {x.Device(window.left), y.Device(window.top), x.DeviceLength(window.width), y.DeviceLength(window.height)};
}

ScreenArea DeviceArea(const ScreenArea& area, const DeviceScale& scale) {
  ScreenArea device;
  int end = 0;
  DeviceEdges(area.left, area.width, {SaneFactor(scale.factor), scale.originX}, device.left, end);
  device.width = end - device.left;
  DeviceEdges(area.top, area.height, {SaneFactor(scale.factor), scale.originY}, device.top, end);
  device.height = end - device.top;
  return device;
}

FrameMargins LargestDeviceFrame(const FrameMargins& frame, double factor) {
  factor = SaneFactor(factor);
  return {WidestDeviceSide(frame.left, factor), WidestDeviceSide(frame.top, factor),
          WidestDeviceSide(frame.right, factor), WidestDeviceSide(frame.bottom, factor)};
}

FrameMargins LogicalFrame(const FrameMargins& deviceFrame, double factor) {
  factor = SaneFactor(factor);
  const auto told = [factor](int device) { return RoundLikeToolkit(device / factor); };
  return {told(deviceFrame.left), told(deviceFrame.top), told(deviceFrame.right), told(deviceFrame.bottom)};
}

ScreenArea FitWindowIntoArea(ScreenArea window, const FrameMargins& deviceFrame, const ScreenArea& area,
                             int minimumWidth, int minimumHeight, const DeviceScale& scale) {
  // A place read from damaged settings lies far beyond every screen: as far
  // as the scaled values still count.
  constexpr int kFar = 1 << 20;
  window.left = std::clamp(window.left, -kFar, kFar);
  window.top = std::clamp(window.top, -kFar, kFar);
  window.width = std::clamp(window.width, 0, kFar);
  window.height = std::clamp(window.height, 0, kFar);
  const double factor = SaneFactor(scale.factor);
  FitAxis(window.left, window.width, deviceFrame.left, deviceFrame.right, area.left, area.width, minimumWidth,
          {factor, scale.originX});
  FitAxis(window.top, window.height, deviceFrame.top, deviceFrame.bottom, area.top, area.height, minimumHeight,
          {factor, scale.originY});
  return window;
}

ScreenArea PlacePopup(ScreenArea popup, const ScreenArea* anchor, const ScreenArea& area, const DeviceScale& scale) {
  if (anchor) {
    const ScreenArea free = DeviceArea(area, scale);
    // The device rows the popup takes at that top.
    auto rows = [&](int top) {
      const ScreenArea device = DeviceRect({popup.left, top, popup.width, popup.height}, scale);
      return std::pair{device.top, device.top + device.height};
    };
    const int below = anchor->top + anchor->height, above = anchor->top - popup.height;
    const auto [belowTop, belowEnd] = rows(below);
    const auto [aboveTop, aboveEnd] = rows(above);
    const int freeEnd = free.top + free.height;
    if (belowEnd <= freeEnd)
      popup.top = below;
    else if (aboveTop >= free.top)
      popup.top = above;
    else
      popup.top = freeEnd - belowTop >= aboveEnd - free.top ? below : above;
  }
  return FitWindowIntoArea(popup, {}, area, popup.width, popup.height, scale);
}
