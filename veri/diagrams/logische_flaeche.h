#pragma once
// A canvas seen in logical units of 0.01 mm with the y axis pointing up: the
// metric coordinates in which the directly drawn charts are laid out (the
// logarithmic grading chart, the soil-test diagrams). The window origin, the
// logical point (fensterX, fensterY), lies at the canvas position `ursprung`;
// one logical unit is `massstab` canvas units (on screen dpi / 2540 pixels).
// So on a window whose top-left corner is the origin everything below the top
// edge has a negative y.
#include <string_view>

#include "common/canvas.h"

struct LogPunkt {
  int x = 0, y = 0;
  friend bool operator==(const LogPunkt&, const LogPunkt&) = default;
};

struct LogischeFlaeche {
  Canvas& canvas;
  double massstab = 1;
  PointF ursprung;
  int fensterX = 0, fensterY = 0;

  PointF ZuCanvas(double x, double y) const {
    return {ursprung.x + (x - fensterX) * massstab, ursprung.y - (y - fensterY) * massstab};
  }
  PointF ZuCanvas(LogPunkt p) const { return ZuCanvas(p.x, p.y); }
  double Laenge(double logisch) const { return logisch * massstab; }
  // The logical point under a canvas position (a mouse position), rounded.
  LogPunkt ZuLogisch(PointF p) const;
  // A font whose character cell is `hoehe` logical units high.
  Font Schrift(std::string_view face, int hoehe) const;
};

// A text placed as Windows aligns it: `ausrichtung` combines the horizontal
// part (0 left, 2 right, 6 centre) and the vertical part (0 top, 8 bottom,
// 24 baseline) of the point `bezug` (canvas position) on the text, which is
// turned counter-clockwise by `grad` degrees about it. The canvas's font.
void DrawAlignedText(Canvas& canvas, PointF bezug, std::string_view text, double grad, int ausrichtung);
