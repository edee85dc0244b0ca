#include "veri/diagrams/logdia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/messages.h"
#include "common/recording_canvas.h"

namespace {

LOGDIA_PARAMETER Layout(int breite = 8000, int hoehe = 5000) {
  LOGDIA_PARAMETER layout;
  layout.ursprungX = 700;
  layout.ursprungY = -150;
  layout.breite = breite;
  layout.hoehe = hoehe;
  layout.xMin = 0.02;
  layout.xMax = 100;
  return layout;
}

const char* const kWarnungDreieck =
    "CLogDia\n\nWARNUNG:\nSetDreieck() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden";
const char* const kWarnungWert =
    "CLogDia\n\nWARNUNG:\nSetXAchsenWert() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden";

TEST(CLogDia, CreateRefusesAChartWithoutScale) {
  struct Fall {
    const char* what;
    double xMin, xMax;
    int breite, hoehe;
  };
  const Fall faelle[] = {{"x min 0", 0, 100, 8000, 5000},        {"x min below 0", -1, 100, 8000, 5000},
                         {"equal ends", 2, 2, 8000, 5000},       {"x range backwards", 100, 0.02, 8000, 5000},
                         {"no height", 0.02, 100, 8000, 0},      {"no width", 0.02, 100, 0, 5000},
                         {"negative size", 0.02, 100, -50, -10}, {"infinite end", 0.02, INFINITY, 8000, 5000}};
  for (const Fall& f : faelle) {
    LOGDIA_PARAMETER layout = Layout(f.breite, f.hoehe);
    layout.xMin = f.xMin;
    layout.xMax = f.xMax;
    CLogDia chart;
    ASSERT_TRUE(chart.Create(Layout()));
    chart.SetDreieck(1, 50, 1);
    EXPECT_FALSE(chart.Create(layout)) << f.what;
    EXPECT_FALSE(chart.IsCreated()) << f.what;
    EXPECT_FALSE(chart.HasLayout()) << f.what;
    EXPECT_TRUE(chart.Dreiecke().empty()) << f.what;
    EXPECT_EQ(chart.XToScreen(1, CLogDia::kDiagramm), 0) << f.what;
    EXPECT_EQ(chart.ScreenToX(100), 0.0) << f.what;
    EXPECT_EQ(chart.ScreenToY(-100), 0.0) << f.what;
    EXPECT_EQ(chart.ComputeLogFaktor(), 0.0) << f.what;

    MessageCapture capture;
    chart.SetDreieck(1, 50, 1);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{kWarnungDreieck}) << f.what;
    RecordingCanvas canvas;
    LogischeFlaeche flaeche{canvas};
    chart.zeichnen(flaeche);
    EXPECT_TRUE(canvas.Items().empty()) << f.what << ": a chart without layout draws nothing";
  }
}

TEST(CLogDia, TheAxesEndExactlyAtTheEdgesOfThePlotArea) {
  CLogDia chart;
  for (int breite : {1, 999, 1234, 7919, 8000, 10007, 24999}) {
    for (int hoehe : {1, 1234, 4321, 5000}) {
      ASSERT_TRUE(chart.Create(Layout(breite, hoehe)));
      EXPECT_EQ(chart.XToScreen(0.02, CLogDia::kDiagramm), 0);
      EXPECT_EQ(chart.XToScreen(100, CLogDia::kDiagramm), breite);
      EXPECT_EQ(chart.YToScreen(100, CLogDia::kDiagramm), 0);
      EXPECT_EQ(chart.YToScreen(0, CLogDia::kDiagramm), -hoehe);
    }
  }
  ASSERT_TRUE(chart.Create(Layout(8000, 5000)));
  EXPECT_DOUBLE_EQ(chart.ComputeLogFaktor(), 8000 / (2 - std::log10(0.02)));
  EXPECT_EQ(chart.XToScreen(1, CLogDia::kDiagramm), static_cast<int>(8000 * 0.4593089));
  EXPECT_EQ(chart.YToScreen(33.33, CLogDia::kDiagramm), -5000 + 1666);
  EXPECT_LT(chart.XToScreen(0, CLogDia::kDiagramm), -1000000) << "a size of 0 lies far left";
}

TEST(CLogDia, WindowModeConvertsBetweenTheChartAndTheSurfaceDrawnOn) {
  CLogDia chart;
  ASSERT_TRUE(chart.Create(Layout()));
  RecordingCanvas canvas;
  LogischeFlaeche flaeche{canvas};
  chart.zeichnen(flaeche);
  EXPECT_EQ(flaeche.fensterX, 0) << "the surface is left as it was";
  EXPECT_EQ(chart.XToScreen(0.02, CLogDia::kFenster), 700);
  EXPECT_EQ(chart.YToScreen(100, CLogDia::kFenster), -150);
  EXPECT_EQ(chart.YToScreen(0, CLogDia::kFenster), -5150);
  EXPECT_EQ(chart.PointToScreen(100, 0, CLogDia::kFenster), (LogPunkt{8700, -5150}));
  EXPECT_NEAR(chart.ScreenToX(chart.XToScreen(2, CLogDia::kFenster)), 2, 2 * 1e-3);
  EXPECT_NEAR(chart.ScreenToX(700 + 4000), std::sqrt(0.02 * 100), 1e-12) << "the middle: the geometric mean";
  EXPECT_DOUBLE_EQ(chart.ScreenToY(-150), 100);
  EXPECT_DOUBLE_EQ(chart.ScreenToY(-2650), 50);

  // A surface with its own window origin moves the chart with it.
  CLogDia verschoben;
  ASSERT_TRUE(verschoben.Create(Layout()));
  verschoben.SetFensterUrsprung(100, -20);
  EXPECT_EQ(verschoben.XToScreen(0.02, CLogDia::kFenster), 600);
  EXPECT_EQ(verschoben.YToScreen(100, CLogDia::kFenster), -130);
}

TEST(CLogDia, ValuesAndMarksOnlyBetweenCreateAndDrawing) {
  MessageCapture capture;
  CLogDia chart;
  chart.SetXAchsenWert(1, "1", "Arial", 260, 150, 2, 1);
  chart.SetDreieck(1, 50, 1);
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{kWarnungWert, kWarnungDreieck}));
  ASSERT_EQ(capture.Messages().size(), 2u);
  EXPECT_EQ(capture.Messages()[0].icon, MsgIcon::Error);

  ASSERT_TRUE(chart.Create(Layout()));
  for (int i = 0; i < 101; ++i) {
    chart.SetDreieck(1, i, 1, 1);
    chart.SetXAchsenWert(i + 1, "x", "Arial", 260, 150, 2, 1);
  }
  EXPECT_EQ(chart.Dreiecke().size(), 100u) << "the 101st is ignored";
  EXPECT_EQ(chart.XAchsenWerte().size(), 100u);
  EXPECT_EQ(capture.Messages().size(), 2u) << "silently";
  const LOGDIA_XACHSENWERT& wert = chart.XAchsenWerte()[0];
  EXPECT_EQ(wert.abstand, 150);
  EXPECT_EQ(wert.seite, 2);
  EXPECT_EQ(chart.Dreiecke()[99].y, 99);
  EXPECT_EQ(chart.Dreiecke()[0].groesse, 200);

  RecordingCanvas canvas;
  LogischeFlaeche flaeche{canvas};
  chart.zeichnen(flaeche);
  EXPECT_FALSE(chart.IsCreated());
  chart.SetDreieck(1, 50, 1);
  EXPECT_EQ(capture.Messages().size(), 2u) << "a full table is not warned about";
  ASSERT_TRUE(chart.Create(Layout()));
  EXPECT_TRUE(chart.Dreiecke().empty());
  chart.SetXAchsenWert(1, "1", "Arial", 260, 150, 2, 1);
  EXPECT_EQ(chart.XAchsenWerte().size(), 1u);
  chart.zeichnen(flaeche);
  chart.SetXAchsenWert(1, "1", "Arial", 260, 150, 2, 1);
  EXPECT_EQ(capture.Texts().back(), kWarnungWert);
  EXPECT_EQ(chart.XAchsenWerte().size(), 1u) << "the values stay for the next drawing";
}

TEST(CLogDia, RequirementTextsBecomeMarks) {
  struct Fall {
    const char* text;
    std::vector<LOGDIA_DREIECK> marken;
  };
  const Fall faelle[] = {
      {"0.063|0-5|x|1|0|0|x|", {{0.063, 0, 1, 200, 1}, {0.063, 5, 0, 200, 1}}},
      {"0.063|0-5|x|1|1|0|x|", {{0.063, 100, 0, 200, 1}, {0.063, 95, 1, 200, 1}}},
      {"4|80-99|x|1|0|1||", {{4, 80, 1, 200, 0}, {4, 99, 0, 200, 0}}},
      {"2|90_GE|x|1|0|1||", {{2, 90, 1, 200, 0}}},
      {"2|15_LE_L|x|1|0|1||", {{2, 15, 0, 200, 0}}},
      {"2|15_L|x|1|1|1||", {{2, 85, 1, 200, 0}}},
      {"0,5|10-20|x|1|0|1||", {{0, 10, 1, 200, 0}, {0, 20, 0, 200, 0}}},
      {"1|-5-10|x|1|0|1||", {{1, -5, 1, 200, 0}}},
      {"1|5-10|x|0|0|1||", {}},
      {"1|5-10|x|1|0|1||x", {}},
      {"1|5-10|x|1|0|1|@2|7_L|x|1|0|0||", {{1, 5, 1, 200, 0}, {1, 10, 0, 200, 0}, {2, 7, 0, 200, 1}}},
      {"@1|5-10|x|1|0|1|", {}},
  };
  for (const Fall& f : faelle) {
    CLogDia chart;
    ASSERT_TRUE(chart.Create(Layout()));
    chart.AddAnforderungDreiecke(f.text);
    ASSERT_EQ(chart.Dreiecke().size(), f.marken.size()) << f.text;
    for (size_t i = 0; i < f.marken.size(); ++i) {
      const LOGDIA_DREIECK& ist = chart.Dreiecke()[i];
      const LOGDIA_DREIECK& soll = f.marken[i];
      EXPECT_DOUBLE_EQ(ist.x, soll.x) << f.text << " " << i;
      EXPECT_DOUBLE_EQ(ist.y, soll.y) << f.text << " " << i;
      EXPECT_EQ(ist.art, soll.art) << f.text << " " << i;
      EXPECT_EQ(ist.umriss, soll.umriss) << f.text << " " << i;
    }
  }
  MessageCapture capture;
  CLogDia ohne;
  ohne.AddAnforderungDreiecke("0.063|0-5|x|1|0|0|x|");
  EXPECT_EQ(capture.Texts().size(), 2u) << "before Create each mark is warned about";
}

TEST(CLogDia, TurnsPointsTheOtherWayRoundThanItsAngle) {
  CLogDia chart;
  LOGDIA_PARAMETER layout = Layout();
  layout.winkel = 15;  // 1.5 degrees: the geometry turns by -1 degree
  ASSERT_TRUE(chart.Create(layout));
  const double theta = -3.1415926535 / 180;
  EXPECT_EQ(chart.RotatePoint(1000, 0), (LogPunkt{static_cast<int>(std::trunc(1000 * std::cos(theta))),
                                                  static_cast<int>(std::trunc(1000 * std::sin(theta)))}));
  layout.winkel = 9;  // under a whole degree: not turned
  ASSERT_TRUE(chart.Create(layout));
  EXPECT_EQ(chart.RotatePoint(1000, -500), (LogPunkt{1000, -500}));
}

}  // namespace
