#include "veri/workspace/auftraggeber.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kRegister =
    "[0|vor dem Start|||||]\r\n"
    "START\r\n"
    "[20|Betonwerk Rottal{{CR}}Niederlassung Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|t1]\r\n"
    "ohne Klammern\r\n"
    "\r\n"
    "[9|asphalt Isartal|Am Kieswerk 3|84137|Vilsbiburg|t2]\r\n"
    "[100|Tiefbau Huber|Industriestr. 12|84034|Landshut|t3]\r\n"
    "STOPP\r\n"
    "[7|nach dem Ende|||||]\r\n";

TEST(Auftraggeber, TheRegisterIsReadBetweenStartAndStopp) {
  auto adressen = ParseAuftraggeberadressen(kRegister);
  ASSERT_EQ(adressen.size(), 3u);
  EXPECT_EQ(adressen[0],
            "20|Betonwerk Rottal{{CR}}Niederlassung Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|t1")
      << "the address text keeps its {{CR}}";
  EXPECT_EQ(adressen[2], "100|Tiefbau Huber|Industriestr. 12|84034|Landshut|t3");
  EXPECT_TRUE(ParseAuftraggeberadressen("[1|a|b|c|d|e]\nSTOPP\n").empty()) << "no START, no address";
}

TEST(Auftraggeber, AMissingOrEmptyRegisterIsToldApart) {
  TempDir dir;
  std::vector<std::string> adressen{"alt"};
  const std::string path = AuftraggeberadressenPfad(dir.str());
  EXPECT_EQ(path, dir / "#daten/#auftraggeberadressen");
  EXPECT_EQ(LoadAuftraggeberadressen(path, adressen), AdressenStatus::NichtLesbar);
  EXPECT_TRUE(adressen.empty());
  EXPECT_NE(AuftraggeberadressenFehlerText(AdressenStatus::NichtLesbar, path).find("konnten nicht gelesen werden"),
            std::string::npos);

  WriteBytes(path, "START\r\nSTOPP\r\n");
  EXPECT_EQ(LoadAuftraggeberadressen(path, adressen), AdressenStatus::Leer);
  EXPECT_NE(AuftraggeberadressenFehlerText(AdressenStatus::Leer, path).find("enthalten keine Adresse"),
            std::string::npos);

  WriteBytes(path, kRegister);
  EXPECT_EQ(LoadAuftraggeberadressen(path, adressen), AdressenStatus::Gelesen);
  EXPECT_EQ(adressen.size(), 3u);
}

// A register that is a link is never read, and the message says why.
TEST(Auftraggeber, ARegisterThatIsALinkIsToldAsOne) {
  TempDir dir;
  const std::string path = AuftraggeberadressenPfad(dir.str()), outside = dir / "home/privat";
  WriteBytes(outside, kRegister);
  std::filesystem::create_directories(dir / "#daten");
  std::filesystem::create_symlink(outside, path);
  std::vector<std::string> adressen;
  EXPECT_EQ(LoadAuftraggeberadressen(path, adressen), AdressenStatus::NichtLesbar);
  EXPECT_TRUE(adressen.empty());
  EXPECT_EQ(AuftraggeberadressenFehlerText(AdressenStatus::NichtLesbar, path),
            "Die Auftraggeberadressen \"" + path +
                "\" konnten nicht gelesen werden.\n\nBitte legen Sie die Auftraggeber im Adressbuch an.\n\n" +
                VerknuepfungText(path));
}

TEST(Auftraggeber, ColumnsSortingAndDisplay) {
  auto adressen = ParseAuftraggeberadressen(kRegister);
  EXPECT_EQ(AuftraggeberSpaltenText(adressen[0], 1), "Betonwerk Rottal, Niederlassung Eggenfelden");
  EXPECT_EQ(AuftraggeberSpaltenText(adressen[0], 3), "84307");
  EXPECT_EQ(AuftraggeberSpaltenText(adressen[0], 6), "");

  auto numbers = [&] {
    std::string text;
    for (const auto& a : adressen) text += AuftraggeberNummer(a) + " ";
    return text;
  };
  SortAuftraggeber(adressen, 0, false);
  EXPECT_EQ(numbers(), "100 20 9 ") << "numbers sort as text";

  AuftraggeberSortierung sortierung;
  sortierung.Klick(1);
  EXPECT_FALSE(sortierung.absteigend);
  SortAuftraggeber(adressen, 1, sortierung.absteigend);
  EXPECT_EQ(numbers(), "9 20 100 ") << "names without regard to case: asphalt, Betonwerk, Tiefbau";
  sortierung.Klick(1);
  EXPECT_TRUE(sortierung.absteigend);
  SortAuftraggeber(adressen, 1, sortierung.absteigend);
  EXPECT_EQ(numbers(), "100 20 9 ");
  sortierung.Klick(3);
  EXPECT_FALSE(sortierung.absteigend) << "another column starts ascending";
  SortAuftraggeber(adressen, 3, sortierung.absteigend);
  EXPECT_EQ(numbers(), "100 9 20 ");

  EXPECT_EQ(FormatAuftraggeberAdresse(adressen[2]),
            "Betonwerk Rottal\r\nNiederlassung Eggenfelden\r\nPfarrkirchener Str. 40\r\n84307 Eggenfelden\r\n");
  EXPECT_EQ(FormatAuftraggeberAdresse(""), "\r\n\r\n \r\n");
  EXPECT_EQ(FindAuftraggeberadresse(adressen, "9"), adressen[1]);
  EXPECT_EQ(FindAuftraggeberadresse(adressen, "1"), "");
}

// Umlauts fold as A-Z do: "Ölwerk" and "öko" both begin with ö.
TEST(Auftraggeber, NamesWithUmlautsSortWithoutRegardToCase) {
  std::vector<std::string> adressen = {
      "1|\xD6lwerk S\xFC"
      "d",
      "2|\xF6ko Bau", "3|Zement AG", "4|\xC4gidius"};
  SortAuftraggeber(adressen, 1, false);
  std::string nummern;
  for (const auto& a : adressen) nummern += AuftraggeberNummer(a) + " ";
  EXPECT_EQ(nummern, "3 4 2 1 ");
}

}  // namespace
