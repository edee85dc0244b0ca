#include "veri/specs/vorschrift.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/messages.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

VORSCHRIFT Make(std::string id, std::string nat, std::string euro, std::string anw, std::string fein = "") {
  return VORSCHRIFT{std::move(id), std::move(nat), std::move(euro), std::move(anw), std::move(fein)};
}

const char kCatalogue[] =
    "; Katalog\n"
    "VORSCHRIFT_START\n"
    "ID=0001\n"
    "NAT_BEZ=TL Gestein-StB\n"
    "EURO_BEZ=DIN EN 13043\n"
    "ANWENDUNGSBEREICH=Asphalt\n"
    "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=\n"
    "VORSCHRIFT_STOPP\n"
    "outside=ignored\n"
    "VORSCHRIFT_START trailing text\n"
    "ID=0002\n"
    ";NAT_BEZ=commented\n"
    "NAT_BEZ=TL SoB-StB\n"
    "UNKNOWN=x\n"
    "no equals sign\n"
    " EURO_BEZ=key with a blank before it\n"
    "ANWENDUNGSBEREICH=  FSS  \n"
    "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=1\n"
    "NAT_BEZ=TL SoB-StB 20\n"
    "VORSCHRIFT_STOPP\n";

TEST(Vorschrift, ParseReadsBlocksAndSkipsEverythingElse) {
  VorschriftListe list{Make("old", "", "", "")};
  EXPECT_TRUE(ParseVorschriften(list, kCatalogue));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], Make("0001", "TL Gestein-StB", "DIN EN 13043", "Asphalt"));
  // A later line wins, a value keeps its leading blanks, a key after a blank is no key.
  EXPECT_EQ(list[1], Make("0002", "TL SoB-StB 20", "", "  FSS", "1"));
}

TEST(Vorschrift, ParseHandlesUnclosedAndPartialBlocks) {
  VorschriftListe list;
  ParseVorschriften(list, "VORSCHRIFT_START\nID=A\nVORSCHRIFT_STOPP\nVORSCHRIFT_START\nID=B\n");
  ASSERT_EQ(list.size(), 1u) << "a block without its stop line is dropped";
  EXPECT_EQ(list[0], Make("A", "", "", ""));

  ParseVorschriften(list, "VORSCHRIFT_START\nID=A\nVORSCHRIFT_START\nNAT_BEZ=x\nVORSCHRIFT_STOPP\nVORSCHRIFT_STOPP\n");
  ASSERT_EQ(list.size(), 1u) << "a new start drops the open block; a stray stop is ignored";
  EXPECT_EQ(list[0], Make("", "x", "", ""));

  ParseVorschriften(list, "");
  EXPECT_TRUE(list.empty());
}

TEST(Vorschrift, CrLfAndLfGiveTheSameList) {
  std::string crlf;
  for (char c : std::string(kCatalogue)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  VorschriftListe a, b;
  ParseVorschriften(a, kCatalogue);
  ParseVorschriften(b, crlf);
  EXPECT_EQ(a, b);
}

TEST(Vorschrift, FormatWritesEveryFieldAndReadsBack) {
  EXPECT_EQ(FormatVorschriften({}), "");
  VorschriftListe one{Make("0003", "TL Pflaster-StB", "DIN EN 13242", "Bettung")};
  EXPECT_EQ(FormatVorschriften(one),
            "\nVORSCHRIFT_START\nID=0003\nNAT_BEZ=TL Pflaster-StB\nEURO_BEZ=DIN EN 13242\n"
            "ANWENDUNGSBEREICH=Bettung\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=\nVORSCHRIFT_STOPP\n");

  VorschriftListe list;
  ParseVorschriften(list, kCatalogue);
  VorschriftListe again;
  ParseVorschriften(again, FormatVorschriften(list));
  EXPECT_EQ(again, list);
}

TEST(Vorschrift, FilterKeepsCatalogueOrder) {
  VorschriftListe list{Make("1", "", "", ""), Make("2", "", "", ""), Make("3", "", "", "")};
  FilterVorschriften(list, {"3", "1", "9"});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ID, "1");
  EXPECT_EQ(list[1].ID, "3");
  FilterVorschriften(list, {});
  EXPECT_TRUE(list.empty());
}

TEST(Vorschrift, DesignationAndAccessors) {
  VorschriftListe list{Make("1", "TL Gestein-StB", "DIN EN 12620", "Beton")};
  EXPECT_EQ(list[0].FormatBezeichnung(), "TL Gestein-StB / DIN EN 12620 / Beton");
  EXPECT_EQ(GetVorschriftCount(list), 1);
  EXPECT_EQ(GetVorschriftAt(list, 0).ID, "1");
  EXPECT_THROW(GetVorschriftAt(list, 1), std::out_of_range);
  EXPECT_THROW(GetVorschriftAt(list, -1), std::out_of_range);
  list[0].Clear();
  EXPECT_EQ(list[0], VORSCHRIFT{});
}

TEST(Vorschrift, BracketTextAndName) {
  EXPECT_EQ(GetVorschriftKlammertext("[0/32]"), "");
  EXPECT_EQ(GetVorschriftKlammertext("[1][0/32 TL SoB]rest"), "0/32 TL SoB");
  EXPECT_EQ(GetVorschriftKlammertext("[1][open"), "");
  EXPECT_EQ(GetVorschriftKlammertext(""), "");
  EXPECT_EQ(NormalizeVorschriftName("[1][0/32 TL SoB]"), "0/32");
  EXPECT_EQ(NormalizeVorschriftName("[1][0/45 ZTV SoB]"), "0/45");
}

TEST(Vorschrift, LoadReadsTheFileOfTheSystemFolder) {
  TempDir dir;
  WriteBytes(dir / "#systemdaten/#vorschriften", "VORSCHRIFT_START\r\nID=7\r\nVORSCHRIFT_STOPP\r\n");
  VorschriftListe list;
  ASSERT_TRUE(LoadVorschriftenKatalog(list, dir / "#systemdaten"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ID, "7");
}

TEST(Vorschrift, MissingFileIsReportedWithItsPath) {
  TempDir dir;
  VorschriftListe list{Make("keep", "", "", "")};
  MessageCapture capture;
  EXPECT_FALSE(LoadVorschriftenFile(list, dir / "#vorschriften"));
  ASSERT_EQ(capture.Messages().size(), 1u);
  EXPECT_EQ(capture.Messages()[0].text, dir / "#vorschriften");
  EXPECT_EQ(capture.Messages()[0].icon, MsgIcon::Error);
  ASSERT_EQ(list.size(), 1u) << "the list stays as it was";

  std::filesystem::create_directories(dir / "folder");
  EXPECT_FALSE(LoadVorschriftenFile(list, dir / "folder"));
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
