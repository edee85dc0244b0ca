#include "veri/grading/vse_modell.h"

#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/recording_canvas.h"
#include "common/text_literal.h"

namespace {

// A drawing area of 100 x 60 mm: the plot area is 92 x 53 mm.
constexpr int kBreite = 10000, kHoehe = 6000;
constexpr int kPlotHoehe = kHoehe - 700;

const char* const kPunkte = "[0,063;3;1][2;40;1][8;75;1][16;100;0]";

struct Editor {
  CVseModel model;
  explicit Editor(const char* punkte = kPunkte, std::vector<VSE_DREIECK> dreiecke = {}) {
    model.LoadFrom({punkte, std::move(dreiecke)});
    model.Anordnen(kBreite, kHoehe);
  }
  // Grabs point i and drags it by dy logical units.
  void Ziehen(int i, int dy) {
    const LogPunkt p = model.Position(i);
    model.MausBewegt({p.x + 150, p.y - 150});
    ASSERT_EQ(model.GewaehlterPunkt(), i);
    model.MausGedrueckt({p.x + 150, p.y - 150});
    model.MausBewegt({p.x, p.y - 150 + dy});
    model.MausLosgelassen();
  }
  std::string Ergebnis() const {
    VseAufruf aufruf;
    model.StoreTo(aufruf);
    return aufruf.punkte;
  }
};

// Logical units for a change of the passing by this many percent.
int Prozent(double p) {
  return static_cast<int>(kPlotHoehe * p / 100);
}

TEST(CVseModel, PlacesThePointsOnTheChart) {
  Editor e;
  ASSERT_EQ(e.model.Anzahl(), 4);
  const CLogDia& chart = e.model.Diagramm();
  EXPECT_EQ(chart.Layout().breite, kBreite - 800);
  EXPECT_EQ(chart.Layout().hoehe, kPlotHoehe);
  EXPECT_EQ(chart.XAchsenWerte().size(), 12u);
  EXPECT_EQ(e.model.Position(0).x, chart.XToScreen(0.063, CLogDia::kDiagramm) + 700) << "a decimal comma is read";
  EXPECT_EQ(e.model.Position(3), (LogPunkt{chart.XToScreen(16, CLogDia::kDiagramm) + 700, -150})) << "100 %";
  EXPECT_EQ(e.model.Position(1).y, -kPlotHoehe + kPlotHoehe * 40 / 100 - 150);
  EXPECT_TRUE(e.model.IsBeweglich(2));
  EXPECT_FALSE(e.model.IsBeweglich(3));
}

TEST(CVseModel, GrabsOnlyMovablePointsAndShowsThePositionInTheCaption) {
  Editor e;
  const LogPunkt zwei = e.model.Position(1);
  e.model.MausBewegt({zwei.x + 200, zwei.y - 200});
  EXPECT_EQ(e.model.GewaehlterPunkt(), 1);
  // 2 mm of the 92 mm wide plot area are 0.08 of a decade over the point at 2 mm.
  EXPECT_EQ(e.model.Titel(), "VSE" + std::string(32, ' ') + "2.41 mm" + std::string(10, ' ') + "36.2 %");
  e.model.MausBewegt({zwei.x + 201, zwei.y});
  EXPECT_EQ(e.model.GewaehlterPunkt(), -1) << "outside the square of 2 mm";
  const LogPunkt fest = e.model.Position(3);
  e.model.MausBewegt(fest);
  EXPECT_EQ(e.model.GewaehlterPunkt(), -1) << "a fixed point cannot be grabbed";
  e.model.MausGedrueckt(fest);
  EXPECT_FALSE(e.model.Zieht());
  e.model.MausLosgelassen();
  EXPECT_FALSE(e.model.Geaendert());
}

TEST(CVseModel, APointIsHeldBetweenItsNeighboursAndWithinTheScale) {
  struct Fall {
    const char* what;
    const char* punkte;
    int punkt;
    double um;  // percent
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"up within its neighbours", kPunkte, 1, 20, "[0,063;3.0;1][2;60.0;1][8;75.0;1][16;100.0;0]"},
      {"down within its neighbours", kPunkte, 1, -30, "[0,063;3.0;1][2;10.0;1][8;75.0;1][16;100.0;0]"},
      {"up to the next point", kPunkte, 1, 50, "[0,063;3.0;1][2;75.0;1][8;75.0;1][16;100.0;0]"},
      {"down to the point before", kPunkte, 1, -50, "[0,063;3.0;1][2;3.0;1][8;75.0;1][16;100.0;0]"},
      {"the first down to 0 %", kPunkte, 0, -10, "[0,063;0.0;1][2;40.0;1][8;75.0;1][16;100.0;0]"},
      {"before a fixed last point", kPunkte, 2, 40, "[0,063;3.0;1][2;40.0;1][8;100.0;1][16;100.0;0]"},
      {"a movable last point up to 100 %", "[1;20;1][4;90;1]", 1, 30, "[1;20.0;1][4;100.0;1]"},
  };
  for (const Fall& f : faelle) {
    Editor e(f.punkte);
    e.Ziehen(f.punkt, Prozent(f.um));
    EXPECT_TRUE(e.model.Geaendert()) << f.what;
    EXPECT_EQ(e.Ergebnis(), f.ergebnis) << f.what;
  }
}

TEST(CVseModel, TheKeysChooseMovablePointsAndMoveThemHeldAsADragHoldsThem) {
  Editor e;
  e.model.TasteWaehlen(-1);
  EXPECT_EQ(e.model.GewaehlterPunkt(), 2) << "from none, Left takes the last movable point";
  e.model.TasteWaehlen(1);
  EXPECT_EQ(e.model.GewaehlterPunkt(), 2) << "the fixed last point is passed by";
  e.model.TasteWaehlen(-1);
  EXPECT_EQ(e.model.GewaehlterPunkt(), 1);
  EXPECT_EQ(e.model.Titel(), "VSE" + std::string(32, ' ') + "2.00 mm" + std::string(10, ' ') + "40.0 %");
  EXPECT_FALSE(e.model.Geaendert());
  e.model.TasteSchieben(10);
  e.model.TasteSchieben(1);
  EXPECT_EQ(e.model.Titel(), "VSE" + std::string(32, ' ') + "2.00 mm" + std::string(10, ' ') + "51.0 %");
  for (int i = 0; i < 5; ++i) e.model.TasteSchieben(10);
  EXPECT_TRUE(e.model.Geaendert());
  EXPECT_EQ(e.Ergebnis(), "[0,063;3.0;1][2;75.0;1][8;75.0;1][16;100.0;0]") << "held below the next point";
}

TEST(CVseModel, DraggingKeepsTheSizeAndFollowsTheMouseFromWhereItWasGrabbed) {
  Editor e;
  const LogPunkt vorher = e.model.Position(2);
  e.model.MausBewegt({vorher.x - 100, vorher.y + 100});
  e.model.MausGedrueckt({vorher.x - 100, vorher.y + 100});
  EXPECT_TRUE(e.model.Zieht());
  e.model.MausBewegt({vorher.x + 3000, vorher.y + 100 - Prozent(10)});
  EXPECT_EQ(e.model.Titel(), "VSE");
  EXPECT_NEAR(e.model.Durchgang(2), 65, 0.02);
  EXPECT_EQ(e.model.Position(2).x, vorher.x);
  e.model.MausBewegt({vorher.x, vorher.y + 100 - Prozent(5)});
  EXPECT_NEAR(e.model.Durchgang(2), 70, 0.02) << "measured from the grab, not from the last move";
  e.model.MausLosgelassen();
  EXPECT_FALSE(e.model.Zieht());

  // A new size of the drawing area moves the points with the chart.
  e.model.Anordnen(2 * kBreite, kHoehe);
  EXPECT_NEAR(e.model.Durchgang(2), 70, 0.02);
  EXPECT_EQ(e.model.Position(2).x, e.model.Diagramm().XToScreen(8, CLogDia::kDiagramm) + 700);
}

TEST(CVseModel, LeavingAsksOnlyAfterAChange) {
  {
    MessageCapture capture;
    Editor e;
    EXPECT_EQ(e.model.Beenden(), CVseModel::Ende::Abbrechen);
    EXPECT_TRUE(capture.Empty()) << "nothing moved: no question";
  }
  const std::pair<MsgAnswer, CVseModel::Ende> antworten[] = {{MsgAnswer::Yes, CVseModel::Ende::Uebernehmen},
                                                             {MsgAnswer::No, CVseModel::Ende::Abbrechen},
                                                             {MsgAnswer::Cancel, CVseModel::Ende::Bleiben}};
  for (const auto& [antwort, ende] : antworten) {
    MessageCapture capture;
    capture.QueueAnswer(antwort);
    Editor e;
    e.Ziehen(1, Prozent(5));
    EXPECT_EQ(e.model.Beenden(), ende);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text, "Sollen die Änderungen an der Sieblinie übernommen werden?"_cp);
    EXPECT_EQ(capture.Messages()[0].buttons, MsgButtons::YesNoCancel);
  }
}

TEST(CVseModel, DrawsTheChartTheCurveAsHandedInAndTheEditedCurve) {
  Editor e(kPunkte, {{1, 2, 30}, {0, 2, 50}, {1, 200, 10}});
  e.Ziehen(1, Prozent(20));
  RecordingCanvas canvas;
  LogischeFlaeche flaeche{canvas, 0.1};
  e.model.Zeichnen(flaeche);

  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Polygon).size(), 2u) << "the marks inside the size range, filled";
  const std::vector<DrawnItem> linien = canvas.ItemsOf(DrawnItem::Kind::Polyline);
  ASSERT_EQ(linien.size(), 2u);
  EXPECT_EQ(linien[0].pen, (Color{191, 191, 191}));
  EXPECT_NEAR(linien[0].penWidth, 4, 1e-12) << "0.4 mm";
  EXPECT_EQ(linien[0].points[1], flaeche.ZuCanvas(e.model.Position(1, true))) << "as handed in";
  EXPECT_EQ(linien[1].pen, (Color{255, 0, 0}));
  EXPECT_EQ(linien[1].points[1], flaeche.ZuCanvas(e.model.Position(1))) << "as edited";

  const std::vector<DrawnItem> kreise = canvas.ItemsOf(DrawnItem::Kind::Ellipse);
  ASSERT_EQ(kreise.size(), 4u + 3u) << "every point, then the movable ones";
  EXPECT_EQ(kreise[0].brush, kWhite);
  EXPECT_NEAR(kreise[0].points[1].x - kreise[0].points[0].x, 20, 1e-9) << "1 mm radius";
  EXPECT_EQ(kreise[4].brush, (Color{255, 0, 0}));
  EXPECT_NEAR(kreise[4].points[1].x - kreise[4].points[0].x, 30, 1e-9) << "1.5 mm radius";

  const std::vector<DrawnItem> rahmen = canvas.ItemsOf(DrawnItem::Kind::Rect);
  ASSERT_EQ(rahmen.size(), 1u);
  EXPECT_EQ(rahmen[0].points[1], (PointF{1000, 600})) << "the frame of the drawing area";
}

TEST(CVseModel, AnAreaTooSmallForAChartDrawsOnlyItsFrame) {
  CVseModel model;
  model.LoadFrom({kPunkte, {}});
  model.Anordnen(800, 5000);
  RecordingCanvas canvas;
  LogischeFlaeche flaeche{canvas, 0.1};
  model.Zeichnen(flaeche);
  EXPECT_EQ(canvas.Items().size(), 1u);
  model.MausBewegt({700, -150});
  EXPECT_EQ(model.GewaehlterPunkt(), -1);
  model.Anordnen(kBreite, kHoehe);
  model.MausBewegt(model.Position(0));
  EXPECT_EQ(model.GewaehlterPunkt(), 0) << "grown again, it works";
}

TEST(VseAufruf, TheGrainSizeDialogHandsItsSievesAndPassingTexts) {
  const VseAufruf aufruf = VseAufrufAusZeilen({"0.063", "2", "8", "16"}, {"3.1", "40", "", "100"}, {{1, 2, 30}});
  EXPECT_EQ(aufruf.punkte, "[0.063;3.1;1][2;40;1][8;100.0;1][16;100;0]");
  EXPECT_EQ(aufruf.dreiecke, (std::vector<VSE_DREIECK>{{1, 2, 30}}));
  std::vector<std::string> viele(30, "1");
  EXPECT_EQ(VseAufrufAusZeilen(viele, {}, {}).punkte.size(), 25 * std::string("[1;100.0;1]").size());
}

TEST(VseAufruf, OnlyTheFractionsBesideAMovedPointGetNewMasses) {
  const std::string vorher = "[0.063;3;1][2;40;1][8;75;1][16;100;0]";
  std::vector<std::string> massen{"30.0", "370.0", "350.0", "250.0", "0.0"};
  VseMassenUebernehmen(vorher, "[0.063;3.0;1][2;60.0;1][8;75.0;1][16;100.0;0]", "1000.0", massen);
  EXPECT_EQ(massen, (std::vector<std::string>{"30.0", "570.0", "150.0", "250.0", "0.0"}));

  massen = {"30.4", "370.3", "350.2", "249.1", "0.0"};
  VseMassenUebernehmen(vorher, "[0.063;5.0;1][2;40.0;1][8;75.0;1][16;100.0;0]", "1000,0", massen);
  EXPECT_EQ(massen, (std::vector<std::string>{"30.4", "350.0", "350.2", "249.1", "0.0"}))
      << "the pan is left to the sieve analysis; 3 to 5 % changes row 1 only";

  massen = {"1", "2"};
  VseMassenUebernehmen(vorher, "[0.063;3.0;1][2;90.0;1][8;99.0;1][16;100.0;0]", "1000.0", massen);
  EXPECT_EQ(massen, (std::vector<std::string>{"1", "870.0"})) << "rows beyond the table are not written";
}

}  // namespace
