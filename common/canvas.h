#pragma once
// The one drawing interface of the system. Painters of lists, tiles, markup
// and charts draw on a Canvas; on screen and into PDF files the QPainter
// backend (common/ui/qpainter_canvas.h) does the work, in tests a
// RecordingCanvas (common/recording_canvas.h) keeps what was drawn.
// Coordinates are pixels (or points when printing), y grows downwards.
// Texts are Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  RectF Shrunk(double by) const { return {left + by, top + by, right - by, bottom - by}; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot };

struct Font {
  std::string family = "Sans Serif";  // "Symbol" selects the symbol font (Greek letters)
  double pixelSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Text placement in DrawTextInRect; combine with |.
enum TextFlags : int {
  kAlignLeft = 0x1,
  kAlignRight = 0x2,
  kAlignHCenter = 0x4,
  kAlignTop = 0x10,
  kAlignBottom = 0x20,
  kAlignVCenter = 0x40,
  kWordWrap = 0x100,
  kEndEllipsis = 0x200,
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPen(Color color, double width = 1.0, PenStyle style = PenStyle::Solid) = 0;
  virtual void SetNoPen() = 0;
  virtual void SetBrush(Color color) = 0;
  virtual void SetNoBrush() = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual void SetTextColor(Color color) = 0;

  virtual void DrawLine(PointF from, PointF to) = 0;
  virtual void DrawPolyline(const std::vector<PointF>& points) = 0;
  // Outline with the pen, filled with the brush.
  virtual void DrawPolygon(const std::vector<PointF>& points) = 0;
  virtual void DrawRect(const RectF& rect) = 0;
  virtual void DrawEllipse(const RectF& rect) = 0;
  virtual void FillRect(const RectF& rect, Color color) = 0;

  // Text whose box has its top-left corner at the point.
  virtual void DrawText(PointF topLeft, std::string_view text) = 0;
  // The same text turned about that corner by the angle in degrees,
  // counter-clockwise as seen (90 reads upwards).
  virtual void DrawTurnedText(PointF topLeft, std::string_view text, double degrees) = 0;
  virtual void DrawTextInRect(const RectF& rect, std::string_view text, int flags) = 0;

  // Metrics of the current font.
  virtual double TextWidth(std::string_view text) = 0;
  virtual double LineHeight() = 0;
  virtual double Ascent() = 0;

  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void ClipTo(const RectF& rect) = 0;

  // Whole device pixels, for lines drawn as thin rectangles: the rectangle
  // with its edges on the nearest device pixels, and the width of a line of
  // one pixel at 100 % as a whole number of device pixels. So frame lines
  // keep one width and stay whole at scales such as 125 % and 150 %. A
  // canvas without device pixels (paper, a recording) keeps both as given.
  virtual RectF AlignedToPixels(const RectF& rect) { return rect; }
  virtual double ThinLineWidth() { return 1; }
};
