// The layer-thickness relation and the additive amount.
#include "veri/diagrams/erdbau_formeln.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Ev2Schichtdicke, Relation) {
  EXPECT_NEAR(Ev2Schichtdicke(45, 45), -0.075, 0.001);
  EXPECT_NEAR(Ev2Schichtdicke(120, 45), 46.534, 0.001);
  EXPECT_NEAR(Ev2Schichtdicke(55, 45), 9.44, 0.01);
  EXPECT_NEAR(Ev2Schichtdicke(56, 45), 10.32, 0.01);
}

TEST(Ev2Schichtdicke, ThicknessForARequiredValue) {
  int dicke = -1;
  ASSERT_TRUE(LayerThicknessForEv2(120, 45, dicke));
  EXPECT_EQ(dicke, 47);
  ASSERT_TRUE(LayerThicknessForEv2(45, 45, dicke));
  EXPECT_EQ(dicke, 0);  // -0.075 + 0.5 truncated
  dicke = 7;
  for (double x : {0.0, -3.0, 1e-8}) EXPECT_FALSE(LayerThicknessForEv2(x, 45, dicke)) << x;
  EXPECT_FALSE(LayerThicknessForEv2(120, 0, dicke));
  EXPECT_FALSE(LayerThicknessForEv2(1e300, 45, dicke));  // no number of centimetres
  EXPECT_EQ(dicke, 7);
}

TEST(Ev2Schichtdicke, ScansForTheOtherValues) {
  EXPECT_EQ(ReachableEv2(45, 10), 55);
  EXPECT_EQ(ReachableEv2(45, 1000), -999);
  EXPECT_EQ(ReachableEv2(0, 10), 5);
  EXPECT_EQ(ReachableEv2(45, 0), 5);
  EXPECT_EQ(SubgradeEv2ForThickness(80, 10), 65);
  EXPECT_EQ(SubgradeEv2ForThickness(0, 10), 5);
  EXPECT_EQ(SubgradeEv2ForThickness(80, -1), 5);
}

TEST(Zusatzmittel, MessagesInTheirOrder) {
  struct Fall {
    const char* wasser;
    const char* temperatur;
    const char* zusatz;
    double a, ziel;
    std::string erwartet;
  };
  for (const Fall& f : {
           Fall{"30", "10", "", 0.5, 20, ""},
           Fall{"", "-5", "", 0.5, 20, ""},
           Fall{"", "10", "", 1, 20, "Wnat?"},
           Fall{"30", "-0,5", "", 1, 20, "zu kalt!"},
           Fall{"30", "", "", 1, 30, "Wasserzugabe!"},
           // 2000 of extra water on 100: l = 0.02 + 30 = 30.02; below it the
           // soil passes without additive.
           Fall{"30", "", "2000", 100, 30.03, "Wasserzugabe!"},
           Fall{"30", "", "2000", 100, 30.01, "0.00"},
       })
    EXPECT_EQ(ComputeAdditiveAmount(f.wasser, f.temperatur, f.zusatz, f.a, f.ziel, 1), f.erwartet)
        << f.wasser << " " << f.temperatur << " " << f.a << " " << f.ziel;
}

// With P = 20, T = 15, a = 1 and factor 1: l = 20, A = 0.003, E = 0.18,
// M = 0.3; the test 18 - 0.0004 t² + 0.015 t > 20 - (0.3 + 0.18 t² + 0.003 t)
// first holds in steps of 0.1 at 3.1; refined from 3.0, 3.03 is the first
// hundredth that passes (the root lies at 3.027).
TEST(Zusatzmittel, RefinesToTheHundredth) {
  EXPECT_EQ(ComputeAdditiveAmount("20", "", "", 1, 18, 1), "3.03");
  // A factor of 0 dries nothing: no amount up to 25 is enough.
  EXPECT_EQ(ComputeAdditiveAmount("20", "", "", 1, 18, 0), "nicht anwendbar");
}

// When the soil passes the test without additive the refinement starts at 0,
// not at -0.1: the amount is 0.00, never negative.
TEST(Zusatzmittel, NeverNegative) {
  // l = 20; with a large factor M alone (0.3 x 100) covers the difference.
  EXPECT_EQ(ComputeAdditiveAmount("20", "", "", 1, 19, 100), "0.00");
}

}  // namespace
