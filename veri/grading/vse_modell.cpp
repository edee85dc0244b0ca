#include "veri/grading/vse_modell.h"

#include <algorithm>
#include <cstdlib>

#include "common/focus_frame.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/diagrams/kurve.h"

namespace {

constexpr int kMaxPunkte = 25;  // rows of the grain-size table

// The chart on the drawing area, in logical units: margins for the labels
// and titles around the plot area.
constexpr int kUrsprungX = 700, kUrsprungY = -150;
constexpr int kRandBreite = 800, kRandHoehe = 700;

constexpr Color kGrau{191, 191, 191};
constexpr Color kRot{255, 0, 0};
constexpr int kKurvenBreite = 40;  // the curve as handed in, 0.4 mm
constexpr int kKreisRadius = 100;  // its points
constexpr int kGriffRadius = 150;  // the movable points of the edited curve

struct AchsenWert {
  double groesse;
  const char* text;
};
constexpr AchsenWert kAchsenWerte[] = {{0.001, "0,001"}, {0.002, "0,002"}, {0.006, "0,006"}, {0.01, "0,01"},
                                       {0.02, "0,02"},   {0.06, "0,06"},   {0.2, "0,2"},     {0.6, "0,6"},
                                       {2, "2,0"},       {6, "6,0"},       {20, "20"},       {60, "60"}};

double Zahl(std::string_view text) {
  return TextToDouble(ReplaceAllCopy(text, ",", "."));
}

int AnzahlGruppen(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '['));
}

// The passing of group i of a points text, as the editor writes it.
std::string DurchgangText(std::string_view punkte, int i) {
  return FormatDouble(Zahl(GetField(GetEnclosed(punkte, '[', ']', i), ';', 1)), 1);
}

RectF Kreis(const LogischeFlaeche& f, LogPunkt mitte, int radius) {
  const PointF m = f.ZuCanvas(mitte);
  const double r = f.Laenge(radius);
  return {m.x - r, m.y - r, m.x + r, m.y + r};
}

// The points joined as a curve that never falls.
std::vector<PointF> MonotoneLinie(const LogischeFlaeche& f, const std::vector<LogPunkt>& punkte) {
  PunktListe liste;
  for (const LogPunkt& p : punkte) liste.Add(p.x, p.y);
  CPolygonMonoton kurve;
  kurve.Create(20, liste);
  std::vector<PointF> linie;
  for (const CPunkt& p : kurve.GetWorkingPunkte()) linie.push_back(f.ZuCanvas(p.x, p.y));
  return linie;
}

}  // namespace

VseAufruf VseAufrufAusZeilen(const std::vector<std::string>& siebe, const std::vector<std::string>& durchgaenge,
                             std::vector<VSE_DREIECK> dreiecke) {
  VseAufruf aufruf;
  const size_t n = std::min(siebe.size(), static_cast<size_t>(kMaxPunkte));
  for (size_t i = 0; i < n; ++i) {
    const std::string durchgang = i < durchgaenge.size() && !durchgaenge[i].empty() ? durchgaenge[i] : "100.0";
    aufruf.punkte += "[" + siebe[i] + ";" + durchgang + ";" + (i + 1 < siebe.size() ? "1" : "0") + "]";
  }
  aufruf.dreiecke = std::move(dreiecke);
  return aufruf;
}

void VseMassenUebernehmen(std::string_view vorher, std::string_view nachher, std::string_view trockenmasse,
                          std::vector<std::string>& massen) {
  const double trocken = StringToDouble(trockenmasse);
  const int n = std::min(AnzahlGruppen(nachher), kMaxPunkte);
  auto geaendert = [&](int i) { return DurchgangText(vorher, i) != DurchgangText(nachher, i); };
  double davor = 0;
  for (int i = 0; i < n; ++i) {
    const double durchgang = Zahl(GetField(GetEnclosed(nachher, '[', ']', i), ';', 1));
    if (i >= 1 && i < static_cast<int>(massen.size()) && (geaendert(i) || geaendert(i - 1)))
      massen[static_cast<size_t>(i)] = FormatDouble(trocken / 100 * (durchgang - davor), 1);
    davor = durchgang;
  }
}

void CVseModel::LoadFrom(const VseAufruf& aufruf) {
  punkte_.clear();
  const int n = AnzahlGruppen(aufruf.punkte);
  for (int i = 0; i < n; ++i) {
    const std::string eintrag = GetEnclosed(aufruf.punkte, '[', ']', i);
    Punkt p;
    p.groesseText = GetField(eintrag, ';', 0);
    p.flag = GetField(eintrag, ';', 2);
    p.groesse = Zahl(p.groesseText);
    p.durchgang = p.eingang = Zahl(GetField(eintrag, ';', 1));
    p.beweglich = p.flag == "1";
    punkte_.push_back(p);
  }
  dreiecke_ = aufruf.dreiecke;
  titel_ = "VSE";
  gewaehlt_ = -1;
  zieht_ = geaendert_ = false;
}

void CVseModel::StoreTo(VseAufruf& aufruf) const {
  aufruf.punkte.clear();
  for (const Punkt& p : punkte_)
    aufruf.punkte += "[" + p.groesseText + ";" + FormatDouble(p.durchgang, 1) + ";" + p.flag + "]";
}

void CVseModel::Anordnen(int breite, int hoehe) {
  breite_ = breite;
  hoehe_ = hoehe;
  LOGDIA_PARAMETER layout;
  layout.ursprungX = kUrsprungX;
  layout.ursprungY = kUrsprungY;
  layout.breite = breite - kRandBreite;
  layout.hoehe = hoehe - kRandHoehe;
  layout.xMin = 0.02;
  layout.xMax = 100;
  layout.yWerteSchrift = "Arial";
  layout.yWerteHoehe = 260;
  layout.yWerteSeite = kLogDiaLinksOderOben;
  layout.yWerteAbstand = 200;
  layout.yTitel = "Siebdurchgang in M.-%";
  layout.yTitelSchrift = "Arial";
  layout.yTitelHoehe = 400;
  layout.yTitelSeite = kLogDiaRechtsOderUnten;
  layout.yTitelAbstand = 720;
  layout.titel = "Korndurchmesser [mm]";
  layout.titelSchrift = "Arial";
  layout.titelHoehe = 400;
  layout.titelAbstand = 870;
  if (!diagramm_.Create(layout)) return;
  for (const AchsenWert& wert : kAchsenWerte)
    diagramm_.SetXAchsenWert(wert.groesse, wert.text, "Arial", 260, 150, kLogDiaRechtsOderUnten, 1);
  for (const VSE_DREIECK& d : dreiecke_) diagramm_.SetDreieck(d.size, d.percentage, d.kind, 0);
  // The drawing area's window origin is its top-left corner.
  diagramm_.SetFensterUrsprung(0, 0);
}

LogPunkt CVseModel::Position(int i, bool original) const {
  const Punkt& p = punkte_[static_cast<size_t>(i)];
  return diagramm_.PointToScreen(p.groesse, original ? p.eingang : p.durchgang, CLogDia::kFenster);
}

void CVseModel::Zeichnen(LogischeFlaeche& flaeche, bool fokus) {
  Canvas& canvas = flaeche.canvas;
  canvas.Save();
  canvas.SetPen(kBlack, 0);
  canvas.SetBrush(kWhite);
  const PointF links = flaeche.ZuCanvas(0, 0), rechts = flaeche.ZuCanvas(breite_, -hoehe_);
  canvas.DrawRect({links.x, links.y, rechts.x, rechts.y});
  if (!diagramm_.HasLayout()) return canvas.Restore();
  diagramm_.zeichnen(flaeche);

  std::vector<LogPunkt> original, aktuell;
  for (int i = 0; i < Anzahl(); ++i) {
    original.push_back(Position(i, true));
    aktuell.push_back(Position(i));
  }
  canvas.SetPen(kGrau, flaeche.Laenge(kKurvenBreite));
  canvas.DrawPolyline(MonotoneLinie(flaeche, original));
  canvas.SetPen(kGrau, 0);
  for (const LogPunkt& p : original)
    if (p.x > 0) canvas.DrawEllipse(Kreis(flaeche, p, kKreisRadius));

  canvas.SetPen(kRot, 0);
  canvas.SetBrush(kRot);
  for (int i = 0; i < Anzahl(); ++i)
    if (IsBeweglich(i)) canvas.DrawEllipse(Kreis(flaeche, aktuell[static_cast<size_t>(i)], kGriffRadius));
  canvas.DrawPolyline(MonotoneLinie(flaeche, aktuell));
  if (fokus && gewaehlt_ >= 0)
    DrawFocusFrame(canvas, Kreis(flaeche, aktuell[static_cast<size_t>(gewaehlt_)], kFangweite));
  canvas.Restore();
}

double CVseModel::Gehalten(int i, double durchgang) const {
  // Between its neighbours: a curve that never falls, within 0 .. 100 %.
  const bool erster = i == 0, letzter = i + 1 == Anzahl();
  durchgang = std::max(durchgang, erster ? 0.0 : Durchgang(i - 1));
  return std::min(durchgang, letzter ? 100.0 : Durchgang(i + 1));
}

void CVseModel::SetTitel(double groesse, double durchgang) {
  titel_ = "VSE" + std::string(32, ' ') + FormatDouble(groesse, 2) + " mm" + std::string(10, ' ') +
           FormatDouble(durchgang, 1) + " %";
}

void CVseModel::MausBewegt(LogPunkt maus) {
  if (zieht_) {
    titel_ = "VSE";
    const double hoehe = diagramm_.Layout().hoehe;
    punkte_[static_cast<size_t>(gewaehlt_)].durchgang =
        Gehalten(gewaehlt_, gemerkt_[static_cast<size_t>(gewaehlt_)] + (maus.y - zugStartY_) * 100.0 / hoehe);
    return;
  }
  gewaehlt_ = -1;
  if (diagramm_.HasLayout()) {
    for (int i = 0; i < Anzahl() && gewaehlt_ < 0; ++i) {
      const LogPunkt p = Position(i);
      if (IsBeweglich(i) && std::abs(maus.x - p.x) <= kFangweite && std::abs(maus.y - p.y) <= kFangweite) gewaehlt_ = i;
    }
  }
  SetTitel(diagramm_.ScreenToX(maus.x), diagramm_.ScreenToY(maus.y));
}

void CVseModel::TasteWaehlen(int richtung) {
  if (zieht_ || richtung == 0) return;
  richtung = richtung > 0 ? 1 : -1;
  int i = gewaehlt_ >= 0 ? gewaehlt_ : (richtung > 0 ? -1 : Anzahl());
  for (i += richtung; i >= 0 && i < Anzahl(); i += richtung)
    if (IsBeweglich(i)) {
      gewaehlt_ = i;
      break;
    }
  if (gewaehlt_ < 0) return;
  const Punkt& p = punkte_[static_cast<size_t>(gewaehlt_)];
  SetTitel(p.groesse, p.durchgang);
}

void CVseModel::TasteSchieben(double prozent) {
  if (zieht_ || gewaehlt_ < 0) return;
  Punkt& p = punkte_[static_cast<size_t>(gewaehlt_)];
  const double neu = Gehalten(gewaehlt_, p.durchgang + prozent);
  if (neu != p.durchgang) {
    p.durchgang = neu;
    geaendert_ = true;
  }
  SetTitel(p.groesse, p.durchgang);
}

void CVseModel::MausGedrueckt(LogPunkt maus) {
  if (gewaehlt_ < 0) return;
  zugStartY_ = maus.y;
  zieht_ = true;
  gemerkt_.clear();
  for (const Punkt& p : punkte_) gemerkt_.push_back(p.durchgang);
}

void CVseModel::MausLosgelassen() {
  if (!zieht_) return;
  geaendert_ = true;
  zieht_ = false;
}

CVseModel::Ende CVseModel::Beenden() const {
  if (!geaendert_) return Ende::Abbrechen;
  switch (ShowMessage("Sollen die Änderungen an der Sieblinie übernommen werden?"_cp, MsgIcon::Question,
                      MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      return Ende::Uebernehmen;
    case MsgAnswer::No:
      return Ende::Abbrechen;
    default:
      return Ende::Bleiben;
  }
}
