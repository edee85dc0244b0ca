#pragma once
// The drawing surface of the soil-test diagrams (Proctor, grain size, plate
// load, consistency limits, dynamic probing). The painters work in logical
// units of 0.01 mm with the y axis pointing up (LogischeFlaeche), so a
// frame's top is numerically greater than its bottom; the surface keeps the
// drawing state of a device context on it: the selected pen, brush and
// font, the text alignment and the current position.
//
// Every coordinate is truncated toward zero to whole units when it is drawn.
// A coordinate that is not finite (or lies beyond any sheet of paper) cannot
// be drawn: the drawing call that needs it is dropped, so a failed
// computation never reaches the canvas.
#include <string>
#include <string_view>
#include <vector>

#include "common/canvas.h"
#include "veri/diagrams/logische_flaeche.h"

// A pen in logical units; a width of 0 or 1 draws the thinnest line.
struct DiagrammStift {
  Color farbe = kBlack;
  int breite = 0;
  PenStyle stil = PenStyle::Solid;
};

// A font: `hoehe` is the cell height in logical units; `senkrecht` turns the
// text to read downwards (the titles of vertical axes).
struct DiagrammSchrift {
  std::string name = "Tahoma";
  int hoehe = 300;
  bool senkrecht = false;
};

// A chart frame in logical units; top > bottom.
struct DiagrammRahmen {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const DiagrammRahmen&, const DiagrammRahmen&) = default;
};

// Text alignment codes: where the reference point lies on the text.
inline constexpr int kTextUntenLinks = 8;
inline constexpr int kTextGrundlinieLinks = 24;
inline constexpr int kTextGrundlinieRechts = 26;
inline constexpr int kTextGrundlinieMitte = 30;

class DiagrammFlaeche {
 public:
  explicit DiagrammFlaeche(const LogischeFlaeche& flaeche);

  void SelectPen(const DiagrammStift& stift);
  void SelectFont(const DiagrammSchrift& schrift);
  // The brush of the marks drawn "with the current brush"; like a new device
  // context the surface starts with a white one.
  void SelectBrush(Color pinsel) { pinsel_ = pinsel; }
  void SetTextAlign(int code) { ausrichtung_ = code; }
  const DiagrammStift& Pen() const { return stift_; }
  Color Brush() const { return pinsel_; }

  void MoveTo(double x, double y);
  // A line from the current position; the point becomes the current position.
  void LineTo(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  void TextOut(double x, double y, std::string_view text);
  // Filled with pen and brush of the colour; the selected pen stays selected.
  void FillPolygon(const std::vector<PointF>& punkte, Color farbe);
  // Outlined with the selected pen and filled with the colour.
  void Polygon(const std::vector<PointF>& punkte, Color fuellung);
  void Rectangle(double left, double top, double right, double bottom, Color fuellung);
  void Ellipse(double left, double top, double right, double bottom, Color fuellung);

  // The width of the text and the height of a line in the selected font, in
  // logical units.
  double TextBreite(std::string_view text) const;
  double ZeilenHoehe() const;

  // The canvas position of a logical point; false when it cannot be drawn.
  bool ToCanvas(double x, double y, PointF& out) const;
  // The same for every point; false when one cannot be drawn.
  bool ToCanvas(const std::vector<PointF>& punkte, std::vector<PointF>& out) const;

 private:
  // A shape in the box of two opposite corners, outlined with the pen and
  // filled.
  void DrawBox(double left, double top, double right, double bottom, Color fuellung,
               void (Canvas::*zeichnen)(const RectF&));

  LogischeFlaeche f_;
  DiagrammStift stift_;
  DiagrammSchrift schrift_;
  Color pinsel_ = kWhite;
  int ausrichtung_ = kTextGrundlinieLinks;
  PointF position_;
  bool positionGueltig_ = false;
};
