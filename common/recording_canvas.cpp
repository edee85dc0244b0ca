#include "common/recording_canvas.h"

DrawnItem RecordingCanvas::Make(DrawnItem::Kind kind) const {
  DrawnItem item{
      kind,       {}, {}, 0, state_.pen, state_.hasPen, state_.brush, state_.hasBrush, state_.penWidth, state_.penStyle,
      state_.font};
  return item;
}

void RecordingCanvas::SetPen(Color color, double width, PenStyle style) {
  state_.pen = color;
  state_.hasPen = true;
  state_.penWidth = width;
  state_.penStyle = style;
}

void RecordingCanvas::SetBrush(Color color) {
  state_.brush = color;
  state_.hasBrush = true;
}

void RecordingCanvas::DrawLine(PointF from, PointF to) {
  auto item = Make(DrawnItem::Kind::Line);
  item.points = {from, to};
  items_.push_back(item);
}

void RecordingCanvas::DrawPolyline(const std::vector<PointF>& points) {
  auto item = Make(DrawnItem::Kind::Polyline);
  item.points = points;
  items_.push_back(item);
}

void RecordingCanvas::DrawPolygon(const std::vector<PointF>& points) {
  auto item = Make(DrawnItem::Kind::Polygon);
  item.points = points;
  items_.push_back(item);
}

void RecordingCanvas::DrawRect(const RectF& rect) {
  auto item = Make(DrawnItem::Kind::Rect);
  item.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  items_.push_back(item);
}

void RecordingCanvas::DrawEllipse(const RectF& rect) {
  auto item = Make(DrawnItem::Kind::Ellipse);
  item.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  items_.push_back(item);
}

void RecordingCanvas::FillRect(const RectF& rect, Color color) {
  auto item = Make(DrawnItem::Kind::FillRect);
  item.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  item.pen = color;
  items_.push_back(item);
}

void RecordingCanvas::DrawText(PointF topLeft, std::string_view text) {
  auto item = Make(DrawnItem::Kind::Text);
  item.points = {topLeft};
  item.text = std::string(text);
  item.pen = state_.textColor;
  items_.push_back(item);
}

void RecordingCanvas::DrawTurnedText(PointF topLeft, std::string_view text, double degrees) {
  DrawText(topLeft, text);
  items_.back().degrees = degrees;
}

void RecordingCanvas::DrawTextInRect(const RectF& rect, std::string_view text, int flags) {
  auto item = Make(DrawnItem::Kind::TextInRect);
  item.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  item.text = std::string(text);
  item.flags = flags;
  item.pen = state_.textColor;
  items_.push_back(item);
}

double RecordingCanvas::TextWidth(std::string_view text) {
  return static_cast<double>(text.size()) * state_.font.pixelSize * 0.6;
}

void RecordingCanvas::Restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

std::vector<DrawnItem> RecordingCanvas::ItemsOf(DrawnItem::Kind kind) const {
  std::vector<DrawnItem> result;
  for (const auto& item : items_)
    if (item.kind == kind) result.push_back(item);
  return result;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> texts;
  for (const auto& item : items_)
    if (item.kind == DrawnItem::Kind::Text || item.kind == DrawnItem::Kind::TextInRect) texts.push_back(item.text);
  return texts;
}
