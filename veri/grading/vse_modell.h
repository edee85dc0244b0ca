#pragma once
// The grading-curve editor (CVseDlg) as plain C++; its Qt dialog is the view.
// It shows the grading curve of the current sieve analysis enlarged on a
// logarithmic chart (CLogDia) with the limit marks of the shown
// specification, and lets the user drag the passing percentage of each
// movable sieve up or down, held between its neighbours and within 0 to
// 100 %. The sizes never change. On leaving ("Ende ...", Enter or Escape) it
// asks whether the changes are to be taken over; the grain-size dialog then
// turns the new percentages into masses.
//
// Points text, in and out: one "[size;passing;flag]" per sieve, one after the
// other; flag "1" for a point that may be moved, "0" for a fixed one.
//
// Coordinates: logical units of 0.01 mm with the y axis pointing up and the
// window origin at the top-left corner of the drawing area (so the area runs
// from y = 0 down to -height). The view converts mouse positions with
// LogischeFlaeche::ZuLogisch.
//
// Use: LoadFrom, Anordnen with the drawing area's size (again after every
// resize: the points follow the chart), Zeichnen on paint, the three mouse
// operations or the two keys, Beenden; after Uebernehmen StoreTo.
#include <string>
#include <string_view>
#include <vector>

#include "veri/diagrams/logdia.h"
#include "veri/grading/istwerte.h"

// What the grain-size dialog hands to the editor and takes back.
struct VseAufruf {
  std::string punkte;
  std::vector<VSE_DREIECK> dreiecke;  // limit marks of the shown specification
};

// The call of the grain-size dialog: sieve i of the sieve set (at most 25)
// with the passing text of row i ("100.0" when empty); every sieve but the
// largest is movable.
VseAufruf VseAufrufAusZeilen(const std::vector<std::string>& siebe, const std::vector<std::string>& durchgaenge,
                             std::vector<VSE_DREIECK> dreiecke);

// After the editor was accepted: row i of the grain-size table (the fraction
// between sieve i - 1 and sieve i) gets the mass dry mass / 100 x (passing i
// - passing i-1), with 1 decimal, for i >= 1 up to the 25th point. Only rows
// whose passing or whose lower neighbour's passing was changed get a new
// mass: the others keep the mass that was weighed. Row 0 is left to the
// sieve analysis.
void VseMassenUebernehmen(std::string_view vorher, std::string_view nachher, std::string_view trockenmasse,
                          std::vector<std::string>& massen);

class CVseModel {
 public:
  enum class Ende { Abbrechen, Uebernehmen, Bleiben };

  static constexpr int kFangweite = 200;  // half side of the square that grabs a point

  void LoadFrom(const VseAufruf& aufruf);
  // The points text rebuilt: size and flag of every entry as they came, the
  // passing with 1 decimal.
  void StoreTo(VseAufruf& aufruf) const;

  // Lays the chart out on a drawing area of this many logical units. An area
  // too small for a plot area leaves the chart without a layout: nothing is
  // drawn and no point can be grabbed.
  void Anordnen(int breite, int hoehe);
  // The frame of the area, the chart with its marks, the curve as it was
  // handed in (grey) and the edited curve with its movable points (red);
  // with the focus, the selected point framed.
  void Zeichnen(LogischeFlaeche& flaeche, bool fokus = false);

  // Over a movable point (the first within kFangweite) that point is
  // selected; while the button is held it follows the mouse.
  void MausBewegt(LogPunkt maus);
  void MausGedrueckt(LogPunkt maus);
  void MausLosgelassen();

  // The same by keys: the movable point before (-1) or after (1) the
  // selected one is selected; the selected point moves by `prozent`, held
  // as a drag holds it. The caption shows its size and passing.
  void TasteWaehlen(int richtung);
  void TasteSchieben(double prozent);

  // "Ende ...": nothing moved ends without a question; otherwise the
  // question "Sollen die Änderungen an der Sieblinie übernommen werden?"
  // (Ja: take over, Nein: leave unchanged, Abbrechen: stay).
  Ende Beenden() const;

  // The caption: "VSE", and while no point is dragged the size and
  // percentage under the mouse.
  const std::string& Titel() const { return titel_; }
  // -1 when none.
  int GewaehlterPunkt() const { return gewaehlt_; }
  bool Zieht() const { return zieht_; }
  bool Geaendert() const { return geaendert_; }

  int Anzahl() const { return static_cast<int>(punkte_.size()); }
  double Durchgang(int i) const { return punkte_[static_cast<size_t>(i)].durchgang; }
  bool IsBeweglich(int i) const { return punkte_[static_cast<size_t>(i)].beweglich; }
  // Where point i is drawn (as handed in with `original`).
  LogPunkt Position(int i, bool original = false) const;
  const CLogDia& Diagramm() const { return diagramm_; }

 private:
  struct Punkt {
    std::string groesseText;  // as handed in
    std::string flag;
    double groesse = 0;
    double durchgang = 0;
    double eingang = 0;  // the passing handed in
    bool beweglich = false;
  };

  // The passing held between the neighbours of point i and within 0 .. 100 %.
  double Gehalten(int i, double durchgang) const;
  void SetTitel(double groesse, double durchgang);

  std::vector<Punkt> punkte_;
  std::vector<VSE_DREIECK> dreiecke_;
  CLogDia diagramm_;
  int breite_ = 0, hoehe_ = 0;
  std::string titel_ = "VSE";
  int gewaehlt_ = -1;
  bool zieht_ = false;
  bool geaendert_ = false;
  int zugStartY_ = 0;
  std::vector<double> gemerkt_;  // the passing of every point when the drag began
};
