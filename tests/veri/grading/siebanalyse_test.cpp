#include "veri/grading/siebanalyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Listen {
  std::string masses, percentages, cumulative, total, sum, first;
};

Listen Lists(Siebanalyse& analysis) {
  Listen l;
  analysis.GetListen(l.masses, l.percentages, l.cumulative, l.total, l.sum, l.first);
  return l;
}

// An analysis whose first computation after Init is done, so that the total
// handed in counts from now on (as after the dialog has opened).
Siebanalyse Opened(int count) {
  Siebanalyse analysis;
  analysis.Init(count);
  analysis.SetAuswaagen("", "");
  return analysis;
}

struct ListenCase {
  const char* why;
  int count;
  const char* masses;
  const char* total;
  Listen expected;
};

const ListenCase kListenCases[] = {
    {"percentages, cumulative and sum",
     4,
     "0;200;300;500",
     "1000",
     {"0.0;200.0;300.0;500.0", "0.0;20.0;30.0;50.0", "0;20;50;100", "1000.0", "100.0", "0.0"}},
    {"the rounding remainder goes to the first largest share; entry 0 is the balance",
     4,
     "0;333.3;333.3;333.3",
     "1000",
     {"0.1;333.3;333.3;333.3", "0.0;33.4;33.3;33.3", "0;33;67;100", "1000.0", "100.0", "0.0"}},
    {"too much after rounding: the largest share gives it back",
     4,
     "0;166.7;166.7;666.6",
     "1000",
     {"0.0;166.7;166.7;666.6", "0.0;16.7;16.7;66.6", "0;17;33;100", "1000.0", "100.0", "0.0"}},
    {"decimal commas, empty and non-numeric masses; 1.25 rounds up",
     4,
     "x;12,5;;987,5",
     "1000",
     {"0.0;12.5;0.0;987.5", "0.0;1.3;0.0;98.7", "0;1;1;100", "1000.0", "100.0", "0.0"}},
    {"12.5 % passing is shown as 13",
     4,
     "0;125;875",
     "1000",
     {"0.0;125.0;875.0;0.0", "0.0;12.5;87.5;0.0", "0;13;100;100", "1000.0", "100.0", "0.0"}},
    {"the passing comes from the masses: 9.45 % reads 9, not the 9.6 % of three shares of 3.2",
     4,
     "0;63;63;1811",
     "2000",
     {"63.0;63.0;63.0;1811.0", "3.2;3.2;3.2;90.4", "3;6;9;100", "2000.0", "100.0", "3.2"}},
    {"entry 0 carries everything, nothing is corrected",
     3,
     "0;0;0",
     "50",
     {"50.0;0.0;0.0", "100.0;0.0;0.0", "100;100;100", "50.0", "100.0", "100.0"}},
};

TEST(Siebanalyse, ComputedLists) {
  for (const auto& c : kListenCases) {
    Siebanalyse analysis = Opened(c.count);
    analysis.SetAuswaagen(c.masses, c.total);
    ASSERT_TRUE(analysis.HatErgebnis()) << c.why;
    Listen l = Lists(analysis);
    EXPECT_EQ(l.masses, c.expected.masses) << c.why;
    EXPECT_EQ(l.percentages, c.expected.percentages) << c.why;
    EXPECT_EQ(l.cumulative, c.expected.cumulative) << c.why;
    EXPECT_EQ(l.total, c.expected.total) << c.why;
    EXPECT_EQ(l.sum, c.expected.sum) << c.why;
    EXPECT_EQ(l.first, c.expected.first) << c.why;
  }
}

TEST(Siebanalyse, FirstComputationAfterInitTakesTheTotalFromTheMasses) {
  Siebanalyse analysis;
  analysis.Init(3);
  analysis.SetAuswaagen("10;20;30", "1000");
  Listen l = Lists(analysis);
  EXPECT_EQ(l.total, "60.0") << "the total handed in is ignored once";
  EXPECT_EQ(l.masses, "10.0;20.0;30.0");
  EXPECT_EQ(l.percentages, "16.7;33.3;50.0");
  analysis.SetAuswaagen("10;20;30", "1000");
  EXPECT_EQ(Lists(analysis).total, "1000.0");
  EXPECT_EQ(Lists(analysis).masses, "950.0;20.0;30.0");
}

TEST(Siebanalyse, NegativeBalanceOrTinyTotalStopsBeforeThePercentages) {
  struct Case {
    const char* total;
    const char* masses;
    const char* entry0;
    bool computed;
  };
  const Case cases[] = {
      {"99.99995", "0;60;40", "0.0", true},                                       // -0.00005 counts as 0
      {"99.5", "0;60;40", "-0.5", false},   {"99.96", "0;60;40", "-0.0", false},  // the sign alone stops it
      {"0.9", "0;0.5", "0.4", false},       {"1.0", "0;0.5", "0.5", true},
  };
  for (const auto& c : cases) {
    Siebanalyse analysis = Opened(3);
    analysis.SetAuswaagen(c.masses, c.total);
    EXPECT_EQ(analysis.Masse(0), c.entry0) << c.total;
    EXPECT_EQ(analysis.HatErgebnis(), c.computed) << c.total;
    if (!c.computed) {
      EXPECT_EQ(Lists(analysis).percentages, ";;") << c.total;
      EXPECT_EQ(Lists(analysis).cumulative, ";;") << c.total;
      EXPECT_EQ(analysis.ProzentSumme(), "") << c.total;
    }
  }
}

TEST(Siebanalyse, CapacityIsThirtyEntries) {
  Siebanalyse analysis = Opened(40);
  EXPECT_EQ(analysis.Count(), 30);
  std::string masses;
  for (int i = 0; i < 40; ++i) masses += "10;";
  analysis.SetAuswaagen(masses, "300");
  Listen l = Lists(analysis);
  EXPECT_EQ(std::count(l.cumulative.begin(), l.cumulative.end(), ';'), 29);
  EXPECT_EQ(l.sum, "100.0");
  EXPECT_EQ(analysis.Masse(0), "10.0");
}

}  // namespace
