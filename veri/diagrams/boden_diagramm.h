#pragma once
// What the soil-test diagram painters share: their parameters, the linear
// value scale, and the drawing vocabulary (frame, ticks, labels, titles,
// cross marks, grey fills, clipped curves and the triangle marker).
//
// Every painter is one free function with the parameters
//   (DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
//    const CAchsTexte& axisTexts, const DiagrammStift& framePen,
//    const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
//    const DiagrammSchrift& verticalFont, <painter's own last parameter>)
// `text` is the print-value text (CDruckDaten); `rc` the chart frame in
// logical units (0.01 mm, y up). framePen draws frame, curves and marks,
// gridPen the grid; textFont writes tick labels, the horizontal title and
// value texts, verticalFont the vertical title. The painters leave the last
// pen, font and alignment selected; they keep nothing between calls.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "veri/diagrams/diagramm_flaeche.h"

// Lengths of the vocabulary in logical units.
inline constexpr int kTickLaenge = 160;
inline constexpr int kLabelUntenAbstand = 460;  // below a bottom axis
inline constexpr int kLabelObenAbstand = 260;   // above a top axis
inline constexpr int kLabelLinksTiefer = 100;   // a left label's baseline below its tick

inline constexpr Color kDiagrammGrau{180, 180, 180};
inline constexpr Color kDiagrammBlau{0, 0, 255};

// A linear scale from values onto the frame: the value pair (w, d) lies at
// X = left + (w - x0) * sx, Y = bottom - (d - y0) * sy, where
// sx = (right - left) / (x1 - x0) and sy = (bottom - top) / (y1 - y0).
// A logarithmic axis is the same scale over the logarithms of its values.
struct LineareSkala {
  DiagrammRahmen rc;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double sx = 0, sy = 0;

  LineareSkala(const DiagrammRahmen& rc, double x0, double x1, double y0, double y1);
  // A scale whose vertical values grow downward from the top edge: y0 lies
  // on the top edge, y1 on the bottom edge.
  static LineareSkala NachUnten(const DiagrammRahmen& rc, double x0, double x1, double y0, double y1);
  // False for an empty or non-finite range: nothing can be placed on it.
  bool Gueltig() const;
  double X(double w) const { return rc.left + (w - x0) * sx; }
  double Y(double d) const { return rc.bottom - (d - y0) * sy; }
  PointF Punkt(double w, double d) const { return {X(w), Y(d)}; }
  // Whether the pair lies in the value ranges, the ends included.
  bool Enthaelt(double w, double d) const;
};

// Evenly spaced positions from `von` toward `bis`: von + i * step for
// i = 0 .. anzahl - 1, the step (bis - von) / (anzahl - 1) in whole units
// (truncated toward zero, so the last can fall short of `bis`). Empty for
// fewer than two.
std::vector<double> GleicheTeilung(int von, int bis, int anzahl);

// The ticks and labels of an axis system: the horizontal axis's at the
// positions `xt` along the bottom edge (the top edge when `oben`), the
// vertical axis's at `yt` left of the first horizontal tick; each position
// with the label of the same number (yTexte from the top down).
struct Achsen {
  std::vector<double> xt;
  std::vector<std::string> xTexte;
  std::vector<double> yt;
  std::vector<std::string> yTexte;
  bool oben = false;
};

// The scale texts of a vertical axis, given from the bottom up, in the order
// of the positions from the top down.
std::vector<std::string> VonObenNachUnten(std::vector<std::string> texte);

// The ticks with the selected pen, then the labels with the text font.
void DrawAchsen(DiagrammFlaeche& dc, const DiagrammRahmen& rc, const DiagrammSchrift& textFont, const Achsen& achsen);

// Grid lines with the selected pen: vertical ones at the inner x positions
// from the first to the last y position, horizontal ones at the inner y
// positions from the first to the last x position (the outer positions lie
// on the frame).
void DrawGitter(DiagrammFlaeche& dc, const std::vector<double>& xt, const std::vector<double>& yt);

// The frame: a closed line through the four corners, with the selected pen.
void DrawRahmen(DiagrammFlaeche& dc, const DiagrammRahmen& rc);

// Tick marks pointing away from the chart, with the selected pen.
void DrawTickUnten(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, int laenge = kTickLaenge);
void DrawTickOben(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, int laenge = kTickLaenge);
// The vertical axis stands at `achseX` (the left edge, or the first tick of
// the horizontal axis).
void DrawTickLinks(DiagrammFlaeche& dc, double achseX, double y, int laenge = kTickLaenge);

// Tick labels with the selected font: centred below a bottom axis, centred
// above a top axis, right-aligned left of the vertical axis.
void DrawLabelUnten(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text);
void DrawLabelOben(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text);
void DrawLabelLinks(DiagrammFlaeche& dc, double achseX, double y, std::string_view text);

// Axis titles: the horizontal one right-aligned on its baseline with the
// text font, the vertical one from its bottom-left corner with the vertical
// font; each painter names the point.
void DrawTitelWaagerecht(DiagrammFlaeche& dc, const DiagrammSchrift& textFont, double x, double y,
                         std::string_view text);
void DrawTitelSenkrecht(DiagrammFlaeche& dc, const DiagrammSchrift& verticalFont, double x, double y,
                        std::string_view text);

// The gap between a vertical title and the scale texts left of the frame.
inline constexpr int kTitelAbstand = 100;

// Where a vertical title (drawn as DrawTitelSenkrecht draws it) goes: at `x`,
// where the painter places it, or further left where the scale texts of the
// vertical axis, right-aligned at `labelsRechts` in the text font, would run
// into its line; it then ends kTitelAbstand before the widest of them begins.
// Measured in the fonts the texts are drawn with, so a wider font moves the
// title instead of writing it over the scale.
double TitelSenkrechtX(DiagrammFlaeche& dc, const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont,
                       double x, double labelsRechts, const std::vector<std::string>& labels);

// A cross of half size h at (x, y), with the selected pen.
void DrawKreuz(DiagrammFlaeche& dc, double x, double y, double h);

// A grey area (pen and brush RGB 180, 180, 180, for the fill only).
void FillGrau(DiagrammFlaeche& dc, double left, double top, double right, double bottom);

// Where a value pair lies on the frame.
using DiagrammAbbildung = std::function<PointF(double, double)>;

// A visible piece of a clipped polyline, in values.
struct Segment {
  PointF von, bis;
};

// The visible pieces of the polyline of the first `punkte` points inside the
// value rectangle [xMin, xMax] x [yMin, yMax], in order.
std::vector<Segment> GeclippteSegmente(double xMin, double xMax, double yMin, double yMax, const std::vector<double>& x,
                                       const std::vector<double>& y, int punkte);

// The polyline of the first `punkte` points, clipped to the value rectangle
// [xMin, xMax] x [yMin, yMax], drawn segment by segment with the selected
// pen; with `jedes` > 1 only the segments whose number (from 1) is divisible
// by it (a dashed curve).
void DrawGeclipptLinie(DiagrammFlaeche& dc, double xMin, double xMax, double yMin, double yMax,
                       const std::vector<double>& x, const std::vector<double>& y, int punkte,
                       const DiagrammAbbildung& abbildung, int jedes = 1);
// The same clipped to the scale's ranges and placed by it.
void DrawGeclipptLinie(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& x,
                       const std::vector<double>& y, int punkte, int jedes = 1);

// The filled triangle marker of half width 100 and height 150 with its apex
// on (x, y): pointing down at the point when `apexDown`, else up; blue or
// black. The selected pen stays selected.
void DrawDreieck(DiagrammFlaeche& dc, bool apexDown, double x, double y, bool blue);
