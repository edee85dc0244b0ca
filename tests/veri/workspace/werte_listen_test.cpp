#include "veri/workspace/werte_listen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/messages.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/veri_datei.h"

namespace {

using testing_support::TempDir;

std::vector<std::string> YearMonths(const CWerteListe& liste) {
  std::vector<std::string> texts;
  for (const auto& entry : liste.Entries()) texts.push_back(entry.substr(0, entry.find('|', entry.find('|') + 1)));
  return texts;
}

TEST(PsvListe, EntriesAreNewestFirstAndTheThreeNewestMakeTheMeanOfMeans) {
  CWerteListe liste(kPsvArt);
  liste.Load("@2023|03|50|50|50|50|50@2022|12|60|60|60|60|60@2023|05|55|55|55|55|55@2024|01|53|53|53|53|53");
  EXPECT_EQ(YearMonths(liste), (std::vector<std::string>{"2024|01", "2023|05", "2023|03", "2022|12"}));
  EXPECT_EQ(liste.MeanOfMeans(), "53") << "(53 + 55 + 50) / 3 = 52.67";
  auto lines = liste.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "*    Jan 2024    Werte:  53  53  53  53    i.M. 53");
  EXPECT_EQ(lines[2], "*   M\xE4rz 2023    Werte:  50  50  50  50    i.M. 50");
  EXPECT_EQ(lines[3], "     Dez 2022    Werte:  60  60  60  60    i.M. 60");
  EXPECT_EQ(liste.StoredValue(),
            "53@2024|01|53|53|53|53|53@2023|05|55|55|55|55|55@2023|03|50|50|50|50|50@2022|12|60|60|60|60|60");
}

TEST(PsvListe, FewerThanThreeEntriesAreAllMarkedAndAveraged) {
  CWerteListe liste(kPsvArt);
  liste.Load("99@2023|04|52|52|52|52|52");
  EXPECT_EQ(liste.MeanOfMeans(), "52") << "the stored mean of means is computed anew";
  liste.Append("2023|05|55|55|55|55|55");
  EXPECT_EQ(liste.MeanOfMeans(), "54") << "53.5 rounds up";
  EXPECT_EQ(liste.Lines()[1][0], '*');
  ASSERT_TRUE(liste.Remove(0));
  ASSERT_TRUE(liste.Remove(0));
  EXPECT_FALSE(liste.Remove(0));
  EXPECT_EQ(liste.MeanOfMeans(), "");
  EXPECT_EQ(liste.StoredValue(), "") << "no entries leave the stored value empty";
}

TEST(SchlagListe, MonthsSortAsNumbers) {
  CWerteListe liste(kSchlagArt);
  liste.Load(
      "2023|9|1.00|1.00|1.00|1.0@2023|10|1.00|1.00|1.00|1.0@2023|2|1.00|1.00|1.00|1.0@2024|1|1.00|1.00|1.00|1.0");
  EXPECT_EQ(YearMonths(liste), (std::vector<std::string>{"2024|1", "2023|10", "2023|9", "2023|2"}));
  EXPECT_EQ(liste.MeanOfMeans(), "");
  EXPECT_EQ(liste.Lines()[1], "     Okt 2023   Werte:   1.00   1.00   1.00   i.M. 1.0");
  EXPECT_EQ(liste.StoredValue(),
            "2024|1|1.00|1.00|1.00|1.0@2023|10|1.00|1.00|1.00|1.0@2023|9|1.00|1.00|1.00|1.0@2023|2|1.00|1.00|1.00|1.0");
}

TEST(WerteListen, ReadingAndStoringAgainChangesNothingOnceStoredByTheList) {
  struct Case {
    const WerteArt* art;
    const char* stored;     // as an older program left it
    const char* afterOnce;  // sorted, missing means added
  } cases[] = {
      {&kPsvArt, "54@2023|09|52|55|54|56|54|54|54@2023|10|50|50|50|51@2022|1|60|60|60|60|60",
       "55@2023|10|50|50|50|51|50@2023|09|52|55|54|56|54|54|54@2022|1|60|60|60|60|60"},
      {&kSchlagArt, "2023|9|12.00|13.50|14.00|13.2@2023|10|1.00|2.00|3.00",
       "2023|10|1.00|2.00|3.00|2.0@2023|9|12.00|13.50|14.00|13.2"},
  };
  for (const auto& c : cases) {
    CWerteListe liste(*c.art);
    liste.Load(c.stored);
    std::string stored = liste.StoredValue();
    EXPECT_EQ(stored, c.afterOnce);
    for (int round = 0; round < 2; ++round) {
      CWerteListe again(*c.art);
      again.Load(stored);
      EXPECT_EQ(again.StoredValue(), stored) << "round " << round;
    }
  }
}

TEST(WerteListen, TheValuesOfANewEntryAreNormalisedAndAveraged) {
  struct Case {
    const WerteArt* art;
    std::vector<std::string> typed;
    const char* entry;
  } cases[] = {
      {&kPsvArt, {"52", "55", "54", "56"}, "2024|03|52|55|54|56|54"},
      {&kPsvArt, {"52", "55", "54", "57"}, "2024|03|52|55|54|57|55"},
      {&kPsvArt, {" 53,8 ", "x", "-2", "+7"}, "2024|03|53|0|-2|7|15"},
      {&kSchlagArt, {"12", "13.5", "14"}, "2024|3|12.00|13.50|14.00|13.2"},
      {&kSchlagArt, {" 13,5 ", "abc", "1.005"}, "2024|3|13.50|0.00|1.01|4.8"},
  };
  for (const auto& c : cases) {
    CWerteNeuModel model(*c.art);
    model.year = "2024";
    model.month = 3;
    model.values = c.typed;
    EXPECT_EQ(model.BuildEntry(), c.entry);
  }
}

TEST(WerteListen, ANewEntryNeedsYearMonthAndEveryValue) {
  CWerteNeuModel model(kSchlagArt);
  model.values = {"1", "2", "3"};
  model.month = 12;
  EXPECT_FALSE(model.CanConfirm());
  model.year = "2024";
  EXPECT_TRUE(model.CanConfirm());
  model.values[1] = "  ";
  EXPECT_FALSE(model.CanConfirm());
  model.Recalculate();
  EXPECT_EQ(model.mean, "") << "no mean before all values are given";
  EXPECT_EQ(model.values[0], "1.00");
  model.values[1] = "2";
  model.month = 0;
  EXPECT_FALSE(model.CanConfirm());
}

TEST(WerteListen, TheYearsRunToTheCurrentYear) {
  auto years = WerteJahre(2031);
  EXPECT_EQ(years.front(), "1990");
  EXPECT_EQ(years.back(), "2031");
  EXPECT_EQ(years.size(), 42u);
  EXPECT_EQ(WerteMonatsname(3), "März"_cp);
  EXPECT_EQ(WerteMonatsname(13), "");
}

TEST(WerteListen, TheListIsStoredInThePlantFile) {
  TempDir dir;
  CVeriDatei plant;
  ASSERT_TRUE(plant.Create(dir / "#1.veri", "1", "Nord"));
  MessageCapture messages;
  ASSERT_TRUE(StoreWerteListe(plant, kSchlagKey, "2024|1|1.00|1.00|1.00|1.0"));
  CVeriDatei read;
  ASSERT_TRUE(read.Load(plant.path));
  EXPECT_EQ(read.GetValue("SCHLAGWERTE"), "2024|1|1.00|1.00|1.00|1.0");

  plant.path = dir / "fehlt/#1.veri";
  EXPECT_FALSE(StoreWerteListe(plant, kPsvKey, ""));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
}

}  // namespace
