#pragma once
// A canvas that keeps what was drawn, for tests of painters. Text metrics are
// simple and fixed: every character is 0.6 x the font's pixel size wide, a
// line is 1.2 x the pixel size high.
#include <string>
#include <vector>

#include "common/canvas.h"

struct DrawnItem {
  enum class Kind { Line, Polyline, Polygon, Rect, Ellipse, FillRect, Text, TextInRect };
  Kind kind;
  std::vector<PointF> points;  // line ends, polyline points, or rect corners (top-left, bottom-right)
  std::string text;
  int flags = 0;
  Color pen;  // pen colour (text colour for texts, fill colour for FillRect)
  bool hasPen = true;
  Color brush;
  bool hasBrush = false;
  double penWidth = 1.0;
  PenStyle penStyle = PenStyle::Solid;
  Font font;
  double degrees = 0;  // a turned text's angle
};

class RecordingCanvas : public Canvas {
 public:
  void SetPen(Color color, double width = 1.0, PenStyle style = PenStyle::Solid) override;
  void SetNoPen() override { state_.hasPen = false; }
  void SetBrush(Color color) override;
  void SetNoBrush() override { state_.hasBrush = false; }
  void SetFont(const Font& font) override { state_.font = font; }
  void SetTextColor(Color color) override { state_.textColor = color; }

  void DrawLine(PointF from, PointF to) override;
  void DrawPolyline(const std::vector<PointF>& points) override;
  void DrawPolygon(const std::vector<PointF>& points) override;
  void DrawRect(const RectF& rect) override;
  void DrawEllipse(const RectF& rect) override;
  void FillRect(const RectF& rect, Color color) override;
  void DrawText(PointF topLeft, std::string_view text) override;
  void DrawTurnedText(PointF topLeft, std::string_view text, double degrees) override;
  void DrawTextInRect(const RectF& rect, std::string_view text, int flags) override;

  double TextWidth(std::string_view text) override;
  double LineHeight() override { return state_.font.pixelSize * 1.2; }
  double Ascent() override { return state_.font.pixelSize; }

  void Save() override { saved_.push_back(state_); }
  void Restore() override;
  void ClipTo(const RectF& rect) override { clip_ = rect; }

  const std::vector<DrawnItem>& Items() const { return items_; }
  // The items of one kind, in drawing order.
  std::vector<DrawnItem> ItemsOf(DrawnItem::Kind kind) const;
  // Every drawn text, in drawing order.
  std::vector<std::string> Texts() const;
  void Clear() { items_.clear(); }

 private:
  struct State {
    Color pen;
    bool hasPen = true;
    double penWidth = 1.0;
    PenStyle penStyle = PenStyle::Solid;
    Color brush;
    bool hasBrush = false;
    Font font;
    Color textColor;
  };
  DrawnItem Make(DrawnItem::Kind kind) const;

  State state_;
  std::vector<State> saved_;
  std::vector<DrawnItem> items_;
  RectF clip_;
};
