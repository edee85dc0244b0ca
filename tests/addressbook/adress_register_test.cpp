#include "addressbook/adress_register.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "common/text_literal.h"

namespace {

struct LineCase {
  std::string line;
  std::vector<std::string> felder;  // Nr, Name, Strasse, PLZ, Ort, Zeitstempel
};

TEST(AdressRegister, ARecordLineGivesSixTrimmedFields) {
  const std::vector<LineCase> cases = {
      {"[1|A|B]", {"1", "A", "B", "", "", ""}},
      {"ohne Klammern", {"", "", "", "", "", ""}},
      {"", {"", "", "", "", "", ""}},
      {"[1|A", {"", "", "", "", "", ""}},
      {" [ 7 |Muster{{CR}}Bau \t| Str. 1|84034 |Landshut|202301050815N|mehr]",
       {"7", "Muster{{CR}}Bau", "Str. 1", "84034", "Landshut", "202301050815N"}},
      {"vorher[2|x]y|z]", {"2", "x", "", "", "", ""}},
      {"[Müller|Ä|||]"_cp, {"Müller"_cp, "Ä"_cp, "", "", "", ""}},
  };
  for (const auto& c : cases) {
    CAdresse adresse(c.line);
    EXPECT_EQ(adresse.GetLine(), c.line);
    for (int feld = 0; feld < 6; ++feld) EXPECT_EQ(adresse.GetFeld(feld), c.felder[feld]) << c.line << " #" << feld;
    EXPECT_EQ(adresse.GetNr(), c.felder[0]);
    EXPECT_EQ(adresse.GetName(), c.felder[1]);
    EXPECT_EQ(adresse.GetStrasse(), c.felder[2]);
    EXPECT_EQ(adresse.GetPLZ(), c.felder[3]);
    EXPECT_EQ(adresse.GetOrt(), c.felder[4]);
    EXPECT_EQ(adresse.GetZeitstempel(), c.felder[5]);
    EXPECT_FALSE(adresse.IsDeleted());
  }
}

TEST(AdressRegister, RecordsAreTheLinesBetweenTheMarkers) {
  bool hasStart = false;
  const std::string text =
      "[0|vor dem Start]\r\n"
      "STOPP davor\r\n"
      "START der Liste\r\n"
      "[1|A]\r\n"
      "\r\n"
      " STOPP mit Blank davor\r\n"
      "START noch einmal\r\n"
      "[2|B STOPP START]\r\n"
      "STOPPER\r\n"
      "[3|danach]\r\n";
  EXPECT_EQ(AdressRegisterZeilen(text, &hasStart),
            (std::vector<std::string>{"[1|A]", "", " STOPP mit Blank davor", "[2|B STOPP START]"}));
  EXPECT_TRUE(hasStart);

  EXPECT_EQ(AdressRegisterZeilen("START\n[1|A]\n[2|B]", &hasStart), (std::vector<std::string>{"[1|A]", "[2|B]"}))
      << "without STOPP the records run to the end";
  EXPECT_TRUE(AdressRegisterZeilen("[1|A]\nSTOPP\n", &hasStart).empty());
  EXPECT_FALSE(hasStart);
  EXPECT_TRUE(AdressRegisterZeilen("", &hasStart).empty());
  EXPECT_FALSE(hasStart);
}

TEST(AdressRegister, WritingKeepsOneRecordPerLine) {
  EXPECT_EQ(FormatAdressRegister({}), "START\nSTOPP\n");
  const std::vector<std::string> zeilen = {"[1|A]", "", "[2|Zeile 1\r\nZeile 2\nZeile 3\r|x]"};
  const std::string text = FormatAdressRegister(zeilen);
  EXPECT_EQ(text, "START\n[1|A]\n\n[2|Zeile 1{{CR}}Zeile 2{{CR}}Zeile 3{{CR}}|x]\nSTOPP\n");
  EXPECT_EQ(FormatAdressRegister(AdressRegisterZeilen(text)), text);

  EXPECT_EQ(FormatAdresseLine("1", "A", "B", "", "", "202301050815N"), "[1|A|B|||202301050815N]");
  EXPECT_EQ(AdressText("x[1|A|B|||t]y"), "1|A|B|||t");
  EXPECT_EQ(AuftraggeberadressenPfad("/daten"), "/daten/#daten/#auftraggeberadressen");
}

TEST(AdressRegister, TimeStampIsTwelveDigitsAndTheLetter) {
  EXPECT_TRUE(std::regex_match(AdressZeitstempel(kZeitstempelNeu), std::regex("20[0-9]{10}N")));
  EXPECT_TRUE(std::regex_match(AdressZeitstempel(kZeitstempelGeaendert), std::regex("20[0-9]{10}C")));
}

}  // namespace
