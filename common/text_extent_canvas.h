#pragma once
// A canvas that draws nothing and measures how far to the right the texts
// drawn on it reach: the width a custom-painted list cell needs to show its
// texts whole. Fonts and metrics come from a real canvas (the list's font on
// screen), so sub- and superscripts measure as they are drawn; a text placed
// in a rectangle counts with its whole width from the rectangle's left edge,
// however it is aligned or cut there.
#include "common/canvas.h"

class TextExtentCanvas : public Canvas {
 public:
  explicit TextExtentCanvas(Canvas& metrics) : metrics_(metrics) {}

  // The rightmost x a text reached; 0 when none was drawn.
  double Right() const { return right_; }

  void SetPen(Color, double = 1.0, PenStyle = PenStyle::Solid) override {}
  void SetNoPen() override {}
  void SetBrush(Color) override {}
  void SetNoBrush() override {}
  void SetFont(const Font& font) override { metrics_.SetFont(font); }
  void SetTextColor(Color) override {}

  void DrawLine(PointF, PointF) override {}
  void DrawPolyline(const std::vector<PointF>&) override {}
  void DrawPolygon(const std::vector<PointF>&) override {}
  void DrawRect(const RectF&) override {}
  void DrawEllipse(const RectF&) override {}
  void FillRect(const RectF&, Color) override {}
  void DrawText(PointF topLeft, std::string_view text) override { Reach(topLeft.x, text); }
  void DrawTurnedText(PointF, std::string_view, double) override {}
  void DrawTextInRect(const RectF& rect, std::string_view text, int) override { Reach(rect.left, text); }

  double TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  double LineHeight() override { return metrics_.LineHeight(); }
  double Ascent() override { return metrics_.Ascent(); }

  void Save() override { metrics_.Save(); }
  void Restore() override { metrics_.Restore(); }
  void ClipTo(const RectF&) override {}

 private:
  void Reach(double left, std::string_view text);

  Canvas& metrics_;
  double right_ = 0;
};
