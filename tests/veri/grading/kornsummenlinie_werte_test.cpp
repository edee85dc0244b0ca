#include "veri/grading/kornsummenlinie_werte.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "veri/diagrams/logdia_generic.h"

namespace ks = kornsummenlinie;

namespace {

TEST(KornsummenlinieWerte, RowListsDropOnlyTrailingEmptyPositions) {
  std::vector<std::string> rows(25);
  rows[0] = "20.0";
  rows[1] = "30.0";
  rows[3] = "70.0";
  rows[4] = "1000.0";
  EXPECT_EQ(ks::ZeilenListe(rows), "20.0;30.0;;70.0;1000.0");
  EXPECT_EQ(ks::ZeilenListe(std::vector<std::string>(25)), "");
}

TEST(KornsummenlinieWerte, RecordPairsKeepForeignPairs) {
  std::map<std::string, std::string> record{{"FREMD", "bleibt"}, {"GUI_VORSCHRIFT", "2"}};
  ks::SetRecordPaare(record, {"20.0", "980.0", "", "1000.0"}, {"2.0", "98.0", "", "100.0"}, {"2.0", "100", "", ""}, -1,
                     false);
  EXPECT_EQ(record["FREMD"], "bleibt");
  EXPECT_EQ(record["AUSWAAGEN"], "20.0;980.0;;1000.0");
  EXPECT_EQ(record["PROZ"], "2.0;98.0;;100.0");
  EXPECT_EQ(record["SUMPROZ"], "2.0;100");
  EXPECT_EQ(record["GUI_VORSCHRIFT"], "-1");
  EXPECT_EQ(record["NOUEBERKORN"], "");
  ks::SetRecordPaare(record, {}, {}, {}, 1, true);
  EXPECT_EQ(record["GUI_VORSCHRIFT"], "1");
  EXPECT_EQ(record["NOUEBERKORN"], "1");
}

TEST(KornsummenlinieWerte, SmallForms) {
  EXPECT_EQ(ks::HatDatenText(true), "[1]");
  EXPECT_EQ(ks::HatDatenText(false), "[0]");
  EXPECT_EQ(ks::Kleiner0063Text(-1.0), "-1.0");
  EXPECT_EQ(ks::Kleiner0063Text(2.0), "2.0");
  EXPECT_EQ(ks::Kleiner0063Text(4.25), "4.3");
  EXPECT_EQ(ks::DreieckeKey("TL_SOB"), "TL_SOB#KORNSUMMENLINIE_DREIECKE");
  EXPECT_EQ(ks::DreieckeKey(""), "#KORNSUMMENLINIE_DREIECKE");
}

TEST(KornsummenlinieWerte, MarksTextHoldsTheFilledMarksOnly) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  EXPECT_EQ(ks::DreieckeText(model.dreiecke), "");
  model.AddDreieck(0.063, 5, 0, 0);
  model.AddDreieck(4, 80, 1, 1);  // outline: not stored
  model.AddDreieck(31.5, 90, 1, 0);
  EXPECT_EQ(ks::DreieckeText(model.dreiecke), "[r|0.063|5.000][h|31.500|90.000]");
}

TEST(KornsummenlinieWerte, ResultGroupsAndStatusCode) {
  auto groups = ks::ErgebnisGruppen("[TL#UEBERK_GR_D=95@90-99@1][TL#GROBFEIN=18|CP@x=y@0][]  [X#Y=1]");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, "TL#UEBERK_GR_D");
  EXPECT_EQ(groups[0].second, "95@90-99@1");
  EXPECT_EQ(groups[1].second, "18|CP@x=y@0") << "split at the first '='";

  struct Case {
    const char* digits;
    bool noOversize;
    const char* code;
  };
  const Case cases[] = {{"121", false, "2"}, {"121", true, "4"}, {"0190", false, "1"},
                        {"09", true, "0"},   {"99", false, "9"}, {"", false, "9"}};
  for (const auto& c : cases) EXPECT_EQ(ks::StatusCode(c.digits, c.noOversize), c.code) << c.digits;
}

TEST(KornsummenlinieWerte, PrintChoice) {
  std::string choice;
  ks::SetGewaehlt(choice, "kw_U", true);
  EXPECT_EQ(choice, "#kw_U#");
  ks::SetGewaehlt(choice, "kw_d60", true);
  ks::SetGewaehlt(choice, "kw_U", true);
  EXPECT_EQ(choice, "#kw_U#kw_d60#");
  EXPECT_TRUE(ks::IsGewaehlt(choice, "kw_d60"));
  EXPECT_FALSE(ks::IsGewaehlt(choice, "kw_d6"));
  ks::SetGewaehlt(choice, "kw_U", false);
  ks::SetGewaehlt(choice, "kw_d60", false);
  EXPECT_EQ(choice, "#");
  EXPECT_FALSE(ks::IsGewaehlt(choice, "kw_U"));
}

TEST(KornsummenlinieWerte, DefaultPrintChoiceFile) {
  testing_support::TempDir dir;
  EXPECT_EQ(ks::ReadVorgabe(dir.path()), "") << "a missing file is an empty choice";
  ASSERT_TRUE(ks::WriteVorgabe(dir.path(), "#kw_U#kw_d60#")) << "the #meta folder is created";
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "#daten" / "#meta" / "#vorgabe_kennwerte_im_druck"),
            "#kw_U#kw_d60#");
  EXPECT_EQ(ks::ReadVorgabe(dir.path()), "#kw_U#kw_d60#");
  testing_support::WriteBytes(ks::VorgabeDatei(dir.path()), "#kw_C#\r\n#kw_U#\r\n");
  EXPECT_EQ(ks::ReadVorgabe(dir.path()), "#kw_C#") << "the first line only";
  testing_support::WriteBytes(dir.path() / "blocked", "a file where a folder should be");
  EXPECT_FALSE(ks::WriteVorgabe(dir.path() / "blocked", "#"));
}

TEST(KornsummenlinieWerte, ValuesInWritingOrder) {
  ks::Ergebnis e;
  e.record =
      "AUSWAAGEN\xBF"
      "20.0";
  e.kennwerteText =
      "U [-]\xBF"
      "3.2";
  e.kennwertAuswahl = "#kw_U#";
  e.hatDaten = true;
  e.dreiecke = {{"TL", "[r|0.063|5.000]"}, {"ZTV", ""}};
  e.ergebnisse = "[TL#GROBFEIN=18|CP@1][ZTV#GROBFEIN=18|CP@0]";
  e.kleiner0063 = "2.0";
  e.status = "2";
  std::vector<std::pair<std::string, std::string>> expected{
      {"KORNSUMMENLINIE",
       "AUSWAAGEN\xBF"
       "20.0"},
      {"KORNSUMMENLINIE_KENNWERTE",
       "U [-]\xBF"
       "3.2"},
      {"KORNSUMMENLINIE_KENNWERTAUSWAHL", "#kw_U#"},
      {"KORNSUMMENLINIE_HATDATEN", "[1]"},
      {"STS_TABELLE", ""},
      {"TL#KORNSUMMENLINIE_DREIECKE", "[r|0.063|5.000]"},
      {"ZTV#KORNSUMMENLINIE_DREIECKE", ""},
      {"TL#GROBFEIN", "18|CP@1"},
      {"ZTV#GROBFEIN", "18|CP@0"},
      {"KORNSUMMENLINIE_KLEINER0063", "2.0"},
  };
  EXPECT_EQ(ks::WerteInSchreibfolge(e), expected);
}

}  // namespace
