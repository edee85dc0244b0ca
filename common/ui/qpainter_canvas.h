#pragma once
// The canvas on a QPainter: screen, images, printers and PDF files.
#include <QPainter>

#include "common/canvas.h"

class QPainterCanvas : public Canvas {
 public:
  explicit QPainterCanvas(QPainter& painter);

  void SetPen(Color color, double width = 1.0, PenStyle style = PenStyle::Solid) override;
  void SetNoPen() override;
  void SetBrush(Color color) override;
  void SetNoBrush() override;
  void SetFont(const Font& font) override;
  void SetTextColor(Color color) override { textColor_ = color; }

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
  double LineHeight() override;
  double Ascent() override;

  void Save() override;
  void Restore() override;
  void ClipTo(const RectF& rect) override;
  RectF AlignedToPixels(const RectF& rect) override;
  double ThinLineWidth() override;

  static QColor ToQColor(Color color) { return QColor(color.r, color.g, color.b); }
  static QFont ToQFont(const Font& font);
  static Color FromQColor(const QColor& color);
  static Font FromQFont(const QFont& font);

 private:
  // Text as it is drawn: in the symbol font each byte shows its symbol.
  QString Shown(std::string_view text) const;
  // The font the shown text is drawn with: the selected one, unless it is
  // the symbol font and lacks one of the letters (a font set-up whose
  // "Symbol" keeps its letters under its own codes draws nothing for a
  // Unicode Greek letter); then the ordinary font, which has Greek.
  QFont DrawingFont(const QString& shown) const;
  // Device pixels per canvas unit, each way; nothing where the device has no
  // pixels of its own (a PDF file, a printer) or the painter turns.
  bool PixelScale(double& x, double& y) const;

  QPainter& painter_;
  Color textColor_;
  bool symbolFont_ = false;
  std::vector<bool> savedSymbolFonts_;
  std::vector<Color> savedTextColors_;
};
