// The evaluation of a Proctor test: columns, curve, optimum, oversize
// correction, diagram data and axes.
#include "veri/grading/proctor_auswertung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/numbers.h"

namespace {

// A cylinder of d1 100 mm and h1 120 mm, mass 4000 g.
ProctorMesswerte Zylinder() {
  ProctorMesswerte m;
  m.zylinder[kZylinderTyp] = "A";
  m.zylinder[kZylinderMasse] = "4000";
  m.zylinder[kZylinderD1] = "100";
  m.zylinder[kZylinderH1] = "120";
  return m;
}

// Five points typed in: w 7 to 15 %, full cylinders, grain density 2.70.
ProctorMesswerte FuenfPunkte() {
  ProctorMesswerte m = Zylinder();
  m.manuell = true;
  m.korndichte = "2.70";
  const std::array<const char*, 5> w{"7", "9", "11", "13", "15"};
  const std::array<const char*, 5> mzf{"5865.7", "5972.5", "6040.0", "6034.2", "5994.3"};
  for (size_t c = 0; c < 5; ++c) {
    m.spalten[c].w = w[c];
    m.spalten[c].delta = "0";
    m.spalten[c].mzf = mzf[c];
  }
  return m;
}

struct Auswertung {
  ProctorMesswerte m;
  ProctorGrafikWerte g;
  CRecordEditor satz;
  void Run() { RecalcProctor(m, g, satz); }
};

// Every text the evaluation writes.
std::vector<std::string> Ausgaben(const Auswertung& a) {
  std::vector<std::string> texte;
  for (const ProctorSpalte& s : a.m.spalten)
    texte.insert(texte.end(), {s.w, s.h, s.V, s.rho, s.rhoD, s.mzd, s.wStrich, s.rhoDStrich, s.n, s.na});
  for (const auto* feld : {&a.g.wassergehalte, &a.g.luftporen}) texte.insert(texte.end(), feld->begin(), feld->end());
  for (const auto* feld : {&a.g.dichten, &a.g.porenanteile}) texte.insert(texte.end(), feld->begin(), feld->end());
  texte.insert(texte.end(), {a.g.wOptOhne, a.g.rhoProctorOhne, a.g.xTicksAuto, a.g.yTicksAuto, a.g.xTicksManuell,
                             a.g.yTicksManuell, a.g.punkteW, a.g.punkteRho, a.g.punkteWOhne, a.g.punkteRhoOhne,
                             a.g.saettigungW, a.g.saettigungRho, a.satz.Text()});
  return texte;
}

void ExpectFinite(const Auswertung& a, const char* fall) {
  for (const std::string& text : Ausgaben(a)) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << fall << ": " << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << fall << ": " << text;
  }
  for (double v : {a.m.ergebnis.ueberkornAnteil, a.m.ergebnis.wOptOhne, a.m.ergebnis.rhoProctorOhne,
                   a.m.ergebnis.wOptMit, a.m.ergebnis.rhoProctorMit})
    EXPECT_TRUE(std::isfinite(v)) << fall;
}

TEST(RecalcProctor, WaterContentAndVolumeOfAColumn) {
  Auswertung a{Zylinder()};
  ProctorSpalte& s = a.m.spalten[0];
  s.mT = "100.0", s.mTd = "300.0", s.mTf = "330.0", s.delta = "0.5";
  a.Run();
  EXPECT_EQ(s.w, "15.0");
  // 3.141592653589793 x 100 x 100 x 115 / 4000.
  EXPECT_EQ(s.V, "903.2");
  EXPECT_EQ(s.h, "12.0");
  EXPECT_EQ(s.mz, "4000.0");
  // Without the wet mass only the volume.
  EXPECT_EQ(s.rho, "");
  EXPECT_EQ(s.rhoD, "");
  EXPECT_EQ(a.m.spalten[1].V, "");  // no delta: nothing
  EXPECT_EQ(a.m.spalten[1].h, "12.0");
}

// A divisor of 0 leaves every dependent output empty: no cylinder chosen,
// equal tare masses, a water content of -100 %.
TEST(RecalcProctor, NothingIsDividedByZero) {
  struct Fall {
    const char* name;
    bool zylinder;
    const char *mT, *mTd, *mTf, *w;
  };
  for (const Fall& fall :
       {Fall{"ohne Zylindermaße", false, "100", "300", "330", ""}, Fall{"gleiche Tara", true, "100", "100", "330", ""},
        Fall{"w = -100", true, "", "", "", "-100"}}) {
    Auswertung a{Zylinder()};
    // A cylinder mass typed without its sizes: a volume of 0.
    if (!fall.zylinder) a.m.zylinder[kZylinderD1].clear(), a.m.zylinder[kZylinderH1].clear();
    a.m.manuell = *fall.w != '\0';
    a.m.korndichte = "2.65";
    for (size_t c = 0; c < 4; ++c) {
      ProctorSpalte& s = a.m.spalten[c];
      s.mT = fall.mT, s.mTd = fall.mTd, s.mTf = fall.mTf, s.w = fall.w;
      s.delta = "0.5", s.mzf = "5900";
    }
    a.Run();
    ExpectFinite(a, fall.name);
    const ProctorSpalte& s = a.m.spalten[0];
    if (!fall.zylinder) {
      EXPECT_EQ(s.V, "0.0") << fall.name;
      EXPECT_EQ(s.rho, "") << fall.name;
    }
    EXPECT_EQ(s.rhoD, "") << fall.name;
    EXPECT_EQ(s.n, "") << fall.name;
    EXPECT_FALSE(a.g.datenDa) << fall.name;
    EXPECT_EQ(a.g.dichten[kStufe100], "") << fall.name;
  }
}

TEST(RecalcProctor, FivePointsGiveTheOptimum) {
  Auswertung a{FuenfPunkte()};
  a.Run();
  const std::array<const char*, 5> rhoD{"1.850", "1.920", "1.950", "1.910", "1.840"};
  for (size_t c = 0; c < 5; ++c) {
    EXPECT_EQ(a.m.spalten[c].V, "942.5");
    EXPECT_EQ(a.m.spalten[c].rhoD, rhoD[c]);
  }
  EXPECT_EQ(a.m.spalten[0].rho, "1.980");
  EXPECT_EQ(a.m.spalten[0].mzd, FormatDouble(942.5 * (1.980 / 1.07) + 4000, 1));  // unrounded dry density
  // The optimum near 10.8 % at about 1.950.
  EXPECT_EQ(a.g.wassergehalte[0], "10.8");
  EXPECT_EQ(a.g.dichten[kStufe100], "1.950");
  EXPECT_EQ(a.g.wOptOhne, a.g.wassergehalte[0]);
  EXPECT_EQ(a.g.rhoProctorOhne, a.g.dichten[kStufe100]);
  EXPECT_NEAR(a.m.ergebnis.wOptOhne * 100, StringToDouble(a.g.wassergehalte[0]), 0.05);
  EXPECT_EQ(a.m.ergebnis.wOptMit, kProctorKeinWert);
  // 98 %: a water content below and one above the optimum.
  EXPECT_LT(StringToDouble(a.g.wassergehalte[1]), 10.8);
  EXPECT_GT(StringToDouble(a.g.wassergehalte[2]), 10.8);
  EXPECT_EQ(a.g.dichten[kStufe98], FormatDouble(StringToDouble(a.g.dichten[kStufe100]) * 0.98, 3));
  // Pores and air voids at the optimum: n = 1 - rho / rho_s, na = n - w rho.
  const double rho = a.m.ergebnis.rhoProctorOhne, w = a.m.ergebnis.wOptOhne;
  EXPECT_EQ(a.g.porenanteile[kStufe100], FormatDouble((1 - rho / 2.7) * 100, 1));
  EXPECT_EQ(a.g.luftporen[0], FormatDouble((1 - rho / 2.7 - w * rho) * 100, 1));
  for (const std::string& text : a.g.luftporen) EXPECT_FALSE(text.empty());

  // Diagram data: the points, the saturation line, automatic axes stored once.
  EXPECT_TRUE(a.g.datenDa);
  EXPECT_EQ(a.g.punkteWOhne, "7.0@9.0@11.0@13.0@15.0");
  EXPECT_EQ(a.g.punkteRhoOhne, "1.850@1.920@1.950@1.910@1.840");
  EXPECT_EQ(a.g.punkteW, a.g.punkteWOhne);
  EXPECT_EQ(a.g.saettigungW, "0.0@10.0@15.0@20.0@25.0@30.0@35.0@40.0@45.0@50.0");
  EXPECT_EQ(a.g.saettigungRho.substr(0, 11), "2.700@2.126");  // 2.7 / (2.7 x 0.1 + 1)
  EXPECT_EQ(a.g.xTicksAuto, "6.0@8.0@10.0@12.0@14.0@16.0");
  EXPECT_EQ(a.g.yTicksAuto, "1.80@1.85@1.90@1.95");
  EXPECT_EQ(a.satz.GetValue(2, 27), "6.0");
  EXPECT_EQ(a.satz.GetValue(2, 28), "16.0");
  EXPECT_EQ(a.satz.GetValue(2, 29), "1.80");
  EXPECT_EQ(a.satz.GetValue(2, 30), "1.95");
  EXPECT_EQ(a.g.xTicksManuell, a.g.xTicksAuto);
  EXPECT_TRUE(a.g.autoAchsen);
  // Once stored, the ranges stay.
  a.m.spalten[4].mzf = "6300";
  a.Run();
  EXPECT_EQ(a.satz.GetValue(2, 30), "1.95");
  ExpectFinite(a, "fuenf Punkte");
}

// A curve that still rises at its last point has no upper water contents:
// the search runs over computed samples only.
TEST(RecalcProctor, NoUpperCrossingBehindARisingCurve) {
  Auswertung a{FuenfPunkte()};
  const std::array<const char*, 5> mzf{"5700", "5800", "5900", "6000", "6100"};
  for (size_t c = 0; c < 5; ++c) a.m.spalten[c].mzf = mzf[c];
  a.Run();
  ASSERT_FALSE(a.g.dichten[kStufe100].empty());
  EXPECT_EQ(a.g.wassergehalte[0], "15.0");  // the maximum at the last point
  for (size_t k : {2u, 4u, 6u}) EXPECT_EQ(a.g.wassergehalte[k], "") << k;
  for (size_t k : {2u, 4u, 6u}) EXPECT_EQ(a.g.luftporen[k], "") << k;
}

TEST(RecalcProctor, TwoPointsGiveNoCurve) {
  Auswertung a{FuenfPunkte()};
  for (size_t c = 2; c < 5; ++c) a.m.spalten[c].w.clear();
  a.Run();
  EXPECT_TRUE(a.g.datenDa);
  EXPECT_EQ(a.g.punkteWOhne, "7.0@9.0");
  EXPECT_EQ(a.g.xTicksAuto, "6.0@8.0@10.0");
  // The y range would end at the Proctor density, which does not exist.
  EXPECT_EQ(a.g.yTicksAuto, "");
  EXPECT_EQ(a.g.wassergehalte[0], "");
  EXPECT_EQ(a.g.dichten[kStufe100], "");
  EXPECT_EQ(a.m.ergebnis.wOptOhne, 0);
  EXPECT_EQ(a.m.ergebnis.rhoProctorOhne, 0);
}

// Without points the diagram keeps nothing of an earlier evaluation.
TEST(RecalcProctor, NoPointsLeaveNoDiagramData) {
  Auswertung a{FuenfPunkte()};
  a.Run();
  ASSERT_TRUE(a.g.datenDa);
  for (ProctorSpalte& s : a.m.spalten) s.w.clear();
  a.Run();
  EXPECT_FALSE(a.g.datenDa);
  for (const std::string* liste :
       {&a.g.xTicksAuto, &a.g.xTicksManuell, &a.g.punkteW, &a.g.punkteRhoOhne, &a.g.saettigungRho})
    EXPECT_EQ(*liste, "");
  EXPECT_EQ(a.g.dichten[kStufe100], "");
}

// Two columns at the same water content still give a curve and an optimum.
TEST(RecalcProctor, EqualWaterContentsStillGiveACurve) {
  Auswertung a{FuenfPunkte()};
  a.m.spalten[1].w = "11";
  a.Run();
  ExpectFinite(a, "gleiche Wassergehalte");
  EXPECT_FALSE(a.g.dichten[kStufe100].empty());
}

TEST(RecalcProctor, OversizeCorrection) {
  Auswertung a{FuenfPunkte()};
  a.m.ueberkorn = "20", a.m.ueberkornWasser = "2", a.m.ueberkornDichte = "2.65";
  ASSERT_TRUE(HasUeberkornKorrektur(a.m));
  a.Run();
  const double u = 0.2, wu = 0.02, rhoSu = 2.65;
  const ProctorSpalte& s = a.m.spalten[0];
  EXPECT_EQ(s.wStrich, FormatDouble((0.07 - (0.07 - wu) * u) * 100, 1));
  EXPECT_EQ(s.rhoDStrich, FormatDouble((1 - u) * s.rhoDWert + 0.9 * u * rhoSu, 3));
  const double rhoDStrich = (1 - u) * s.rhoDWert + 0.9 * u * rhoSu;
  EXPECT_EQ(s.n, FormatDouble((1 - rhoDStrich / 2.7) * 100, 1));

  // The optimum: corrected in the table, uncorrected in its own row.
  const double rhoOhne = a.m.ergebnis.rhoProctorOhne, wOhne = a.m.ergebnis.wOptOhne;
  EXPECT_NEAR(a.m.ergebnis.rhoProctorMit, (1 - u) * rhoOhne + 0.9 * u * rhoSu, 1e-12);
  EXPECT_NEAR(a.m.ergebnis.wOptMit, (1 - u) * wOhne + u * wu, 1e-12);
  EXPECT_EQ(a.g.rhoProctorOhne, FormatDouble(rhoOhne, 3));
  EXPECT_EQ(a.g.dichten[kStufe100], FormatDouble(a.m.ergebnis.rhoProctorMit, 3));
  // Pores and air voids of the 98 % column at the density shown there.
  const double rho98 = a.m.ergebnis.rhoProctorMit * 0.98;
  EXPECT_EQ(a.g.dichten[kStufe98], FormatDouble(rho98, 3));
  EXPECT_EQ(a.g.porenanteile[kStufe98], FormatDouble((1 - rho98 / 2.7) * 100, 1));
  const double w98 = StringToDouble(a.g.wassergehalte[1]) / 100;
  EXPECT_NEAR(StringToDouble(a.g.luftporen[1]), (1 - rho98 / 2.7 - w98 * rho98) * 100, 0.11);
  // The plotted series are the corrected ones.
  EXPECT_EQ(a.g.punkteW.substr(0, 3), s.wStrich);
  EXPECT_NE(a.g.punkteW, a.g.punkteWOhne);

  // A share of 0, or a missing value, switches the correction off.
  for (int fall = 0; fall < 3; ++fall) {
    Auswertung b{FuenfPunkte()};
    b.m.ueberkorn = fall == 0 ? "0" : "20";
    b.m.ueberkornWasser = fall == 1 ? "" : "2";
    b.m.ueberkornDichte = fall == 2 ? "" : "2.65";
    b.Run();
    EXPECT_FALSE(HasUeberkornKorrektur(b.m)) << fall;
    EXPECT_EQ(b.m.spalten[0].wStrich, "") << fall;
    if (fall == 0) {
      EXPECT_EQ(b.m.ueberkorn, "");
    }
  }
}

TEST(RecalcProctor, InputsAreRounded) {
  Auswertung a{Zylinder()};
  a.m.zylinder[kZylinderFallgewicht] = "2500,4";
  a.m.zylinder[kZylinderD1] = "100,04";
  a.m.korndichte = "2,6545";
  a.m.spalten[3].delta = "0,25";
  a.Run();
  EXPECT_EQ(a.m.zylinder[kZylinderFallgewicht], "2500");
  EXPECT_EQ(a.m.zylinder[kZylinderD1], "100.0");
  EXPECT_EQ(a.m.zylinder[kZylinderTyp], "A");
  EXPECT_EQ(a.m.korndichte, "2.655");
  EXPECT_EQ(a.m.spalten[3].delta, "0.3");
}

TEST(ProctorAchsen, Ticks) {
  EXPECT_EQ(BuildXAxisTicks(8.3, 15.2), "8.0@10.0@12.0@14.0@16.0");
  EXPECT_EQ(BuildYAxisTicks(1.83, 2.02), "1.80@1.85@1.90@1.95@2.00@2.05");
  EXPECT_EQ(BuildXAxisTicks(0, 0), "0.0");
  EXPECT_EQ(BuildYAxisTicks(1.83, -999), "");
  // A range no axis can show is a typing error: no ticks rather than a hang.
  EXPECT_EQ(BuildXAxisTicks(0, 1e12), "");
  EXPECT_EQ(BuildYAxisTicks(0, std::numeric_limits<double>::infinity()), "");

  double lo = 8, hi = 12;
  ExtendRangeByList("7.5@@13.1@10", lo, hi);
  EXPECT_EQ(lo, 7.5);
  EXPECT_EQ(hi, 13.1);
  EXPECT_DOUBLE_EQ(InterpolateCrossing(1.5, 1, 2, 10, 20), 15);
  EXPECT_EQ(InterpolateCrossing(1.5, 1, 1 + 1e-9, 10, 20), 0);
}

}  // namespace
