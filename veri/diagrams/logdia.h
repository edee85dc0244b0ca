#pragma once
// The logarithmic grading chart drawn straight onto a surface of logical
// units (veri/diagrams/logische_flaeche.h): a logarithmic x axis of grain
// sizes in mm, a linear y axis of 0 to 100 %, a grid, an optional band of the
// DIN soil-fraction names, labelled x-axis values chosen by the caller,
// requirement triangles, a title and a y-axis title, all turned about the
// chart origin by one angle. The grading-curve editor draws with it and uses
// its conversions for its own curves and for mouse positions.
//
// Chart coordinates: the origin is the upper left corner of the plot area, x
// runs from 0 to the width, y = 0 is the upper edge (100 %) and y = -height
// the lower edge (0 %); positive y lies above the plot area.
//
// Use: fill a LOGDIA_PARAMETER, Create, SetXAchsenWert and SetDreieck for
// each value and mark, zeichnen; then the conversions in mode kFenster for
// the caller's own drawing and mouse positions. Values and marks are
// accepted only between Create and zeichnen (else a warning is shown); the
// chart can be drawn again without a new Create.
#include <string>
#include <string_view>
#include <vector>

#include "veri/diagrams/intervall2.h"
#include "veri/diagrams/logische_flaeche.h"

// Sides of labels and titles.
inline constexpr int kLogDiaBeideSeiten = 0;
inline constexpr int kLogDiaLinksOderOben = 1;
inline constexpr int kLogDiaRechtsOderUnten = 2;

// The layout of a chart. Positions, sizes and distances in logical units.
struct LOGDIA_PARAMETER {
  int ursprungX = 0, ursprungY = 0;  // chart origin in the caller's coordinates
  int breite = 0, hoehe = 0;         // plot area
  int winkel = 0;                    // turn of the whole chart, tenths of a degree
  double xMin = 0, xMax = 0;         // grain sizes of the x axis, mm

  std::string yWerteSchrift;  // percentage labels
  int yWerteHoehe = 0;
  int yWerteSeite = 0;
  int yWerteAbstand = 0;  // from the plot area; the ticks are 2/3 of it

  std::string yTitel;
  std::string yTitelSchrift;
  int yTitelHoehe = 0;
  int yTitelSeite = 0;
  int yTitelAbstand = 0;

  std::string titel;  // under the plot area
  std::string titelSchrift;
  int titelHoehe = 0;
  int titelAbstand = 0;  // below the lower edge

  int band = 0;  // nonzero: the fraction band above the plot area
  std::string bandSchrift;
  int bandZeile4 = 0;  // outermost row: "Siebkorn", "Schlämmkorn"
  int bandZeile3 = 0;  // main fractions
  int bandZeile2 = 0;  // sub-fractions
  int bandZeile1 = 0;  // gap next to the plot area
};

// A labelled x-axis value.
struct LOGDIA_XACHSENWERT {
  double wert = 0;   // grain size, mm
  std::string text;  // printed as it is, e.g. "0,06"
  std::string schrift;
  int hoehe = 0;
  int seite = 0;       // 0 both, 1 above the plot area, 2 below
  int abstand = 0;     // of the label from the edge; the tick is 2/3 of it
  int horizontal = 0;  // nonzero horizontal text, 0 turned by 270 degrees
};

// A triangle mark: kind nonzero stands below the point with its apex on it
// (a lower limit), 0 hangs above it (an upper limit).
struct LOGDIA_DREIECK {
  double x = 0;  // grain size, mm
  double y = 0;  // percent
  int art = 0;
  int groesse = 200;  // base width and height
  int umriss = 0;     // nonzero outlined with a thick pen, 0 filled black
};

class CLogDia {
 public:
  static constexpr int kMaxEintraege = 100;
  // Conversion modes: chart coordinates, or the coordinates of the surface
  // the chart was last drawn on (its window origin taken off).
  static constexpr int kDiagramm = 0;
  static constexpr int kFenster = 1;

  // Starts a new chart with this layout: no values, no marks. A grain-size
  // range that is not positive and increasing, or a plot area without width
  // or height, has no scale: the chart is refused (false) and is left without
  // a layout, so that it draws nothing and every conversion gives 0.
  bool Create(const LOGDIA_PARAMETER& layout);
  bool IsCreated() const { return erstellt_; }
  bool HasLayout() const { return hatLayout_; }
  const LOGDIA_PARAMETER& Layout() const { return layout_; }

  // Logical x units per power of ten of the grain size.
  double ComputeLogFaktor() const;

  // Appends a labelled value or a mark; the 101st is ignored.
  void SetXAchsenWert(double value, std::string_view label, std::string_view font, int fontHeight, int distance,
                      int side, int horizontal);
  void SetDreieck(double x, double y, int kind, int outline = 0);
  const std::vector<LOGDIA_XACHSENWERT>& XAchsenWerte() const { return xWerte_; }
  const std::vector<LOGDIA_DREIECK>& Dreiecke() const { return dreiecke_; }

  // Marks from requirement entries joined by "@", each of at least eight "|"
  // fields: used when field 3 is "1" and field 7 is empty; field 0 the size,
  // field 1 a range "a-b" (two marks) or one limit "v_..." ("_L" in it makes
  // it an upper limit), field 4 "1" counts from 100 % down, field 5 "0" draws
  // outlines.
  void AddAnforderungDreiecke(std::string_view text);

  // Draws the chart (fraction band, grid, percentage labels, x-axis values,
  // title, y-axis title, triangles) and ends the creation. Lines of the grid,
  // ticks and band use the canvas's current pen; the surface is left as it
  // was.
  void zeichnen(LogischeFlaeche& flaeche);
  // The window origin that zeichnen would take on a surface whose window
  // origin is (x, y), for conversions in mode kFenster before drawing.
  void SetFensterUrsprung(int x, int y);

  int XToScreen(double x, int mode) const;
  int YToScreen(double percent, int mode) const;
  LogPunkt PointToScreen(double x, double percent, int mode) const;
  // Grain size and percentage at a position of the surface drawn on.
  double ScreenToX(int x) const;
  double ScreenToY(int y) const;

  // A chart point turned by the chart's angle (whole degrees, the other way
  // round than the angle's sign).
  LogPunkt RotatePoint(int x, int y) const;

 private:
  void Warnung(std::string_view funktion) const;
  void DrawFraktionsband(const LogischeFlaeche& f) const;
  void DrawGitter(const LogischeFlaeche& f) const;
  void DrawYAchsenWerte(const LogischeFlaeche& f) const;
  void DrawXAchsenWerte(const LogischeFlaeche& f) const;
  void DrawTitel(const LogischeFlaeche& f) const;
  void DrawYAchsenTitel(const LogischeFlaeche& f) const;
  void DrawDreiecke(const LogischeFlaeche& f) const;
  void DrawRotatedText(const LogischeFlaeche& f, int x, int y, const LOGDIA_XACHSENWERT& wert, bool oben) const;
  void DrawBandText(const LogischeFlaeche& f, std::string_view text, int x, int y, int hoehe) const;
  void Linie(const LogischeFlaeche& f, int x1, int y1, int x2, int y2) const;
  // A text with its reference point at the chart point, aligned as the
  // Windows text alignment (left/right/centre, top/bottom/baseline) says.
  void Text(const LogischeFlaeche& f, int x, int y, std::string_view text, std::string_view schrift, int hoehe,
            int escapement, int ausrichtung) const;

  bool erstellt_ = false;
  bool hatLayout_ = false;
  int fensterX_ = 0, fensterY_ = 0;
  LOGDIA_PARAMETER layout_;
  CIntervall2 xAchse_;  // grain size onto 0 .. width
  std::vector<LOGDIA_XACHSENWERT> xWerte_;
  std::vector<LOGDIA_DREIECK> dreiecke_;
};
