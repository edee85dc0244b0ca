// Print values and the print-cell table filled from dialog templates built
// here byte by byte, in the standard and the extended layout.
#include "veri/diagrams/druck_daten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "veri/diagrams/druck_tabelle.h"

namespace {

struct Control {
  int id;
  std::u16string titel;  // empty with `ordinal`: the caption is a resource ordinal
  std::uint32_t style = 0;
  bool ordinal = false;
  std::int16_t cx = 40, cy = 8;
};

// A dialog template with its controls, as the resource compiler lays it out.
class Vorlage {
 public:
  explicit Vorlage(bool erweitert) : erweitert_(erweitert) {}

  std::string Bytes(const std::vector<Control>& controls) {
    b_.clear();
    const std::uint32_t style = 0x40;  // with a font
    if (erweitert_) {
      Word(1), Word(0xFFFF), DWord(0), DWord(0), DWord(style);
    } else {
      DWord(style), DWord(0);
    }
    Word(static_cast<std::uint16_t>(controls.size()));
    Word(0), Word(0), Word(200), Word(100);
    Word(0), Word(0), Text(u"Titel");  // no menu, standard class
    Word(8);
    if (erweitert_) Word(400), b_.push_back(0), b_.push_back(0);
    Text(u"MS Shell Dlg");
    for (const Control& c : controls) {
      Align();
      if (erweitert_) {
        DWord(0), DWord(0), DWord(c.style);
      } else {
        DWord(c.style), DWord(0);
      }
      Word(0), Word(0), Word(static_cast<std::uint16_t>(c.cx)), Word(static_cast<std::uint16_t>(c.cy));
      if (erweitert_)
        DWord(static_cast<std::uint32_t>(c.id));
      else
        Word(static_cast<std::uint16_t>(c.id));
      Word(0xFFFF), Word(0x0082);  // static
      if (c.ordinal)
        Word(0xFFFF), Word(7);
      else
        Text(c.titel);
      // Creation data: two bytes (the standard layout counts its size word).
      Word(erweitert_ ? 2 : 4), Word(0xABCD);
    }
    return b_;
  }

 private:
  void Word(std::uint16_t w) {
    b_.push_back(static_cast<char>(w & 0xFF));
    b_.push_back(static_cast<char>(w >> 8));
  }
  void DWord(std::uint32_t d) {
    Word(static_cast<std::uint16_t>(d & 0xFFFF)), Word(static_cast<std::uint16_t>(d >> 16));
  }
  void Text(const std::u16string& text) {
    for (char16_t c : text) Word(c);
    Word(0);
  }
  void Align() {
    while (b_.size() % 4) b_.push_back(0);
  }

  bool erweitert_;
  std::string b_;
};

TEST(CDruckDaten, FieldsAndValues) {
  const CDruckDaten d("a@b@c|d|");
  EXPECT_EQ(d.GetFeld(0), "a@b@c");
  EXPECT_EQ(d.GetFeld(1), "d");
  EXPECT_EQ(d.GetFeld(2), "");
  EXPECT_EQ(d.GetFeld(5), "");
  EXPECT_EQ(d.GetFeld(-1), "");
  bool ok = false;
  EXPECT_EQ(d.GetWert(0, 1, ok), "b");
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(d.GetWert(1, 0, ok), "d");
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(d.GetWert(1, 1, ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(d.AnzahlFelder(2), 1);  // an empty field counts one value
  EXPECT_EQ(d.AnzahlWerte(2), 0);
  EXPECT_EQ(d.AnzahlWerte(0), 3);
  EXPECT_DOUBLE_EQ(CDruckDaten("1,5@2.25").Zahl(0, 1), 2.25);
  EXPECT_DOUBLE_EQ(CDruckDaten("1,5@2.25").Zahl(0, 0), 1.5);
  // Whole lists: every text of a field, numbers padded with 0.
  EXPECT_EQ(d.Texte(0), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(d.Texte(2), (std::vector<std::string>{""}));
  EXPECT_EQ(CDruckDaten("x|1,5@@2.25@").Zahlen(1, 5), (std::vector<double>{1.5, 0, 2.25, 0, 0}));
}

class CDruckTabelleTest : public ::testing::TestWithParam<bool> {};

TEST_P(CDruckTabelleTest, RowFromTheControlsOfATemplate) {
  const std::string vorlage =
      Vorlage(GetParam())
          .Bytes(
              {{100, u"  links", 0}, {102, u"rechts", 2}, {103, u"Mitte äß", 1, false, -4, 12}, {104, u"", 0, true}});
  CDruckTabelle tabelle;
  tabelle.AddRow(vorlage, 100, 3);  // ids 100, 101, 102
  ASSERT_EQ(tabelle.RowCount(), 1);
  std::int32_t flags = -1;
  EXPECT_EQ(tabelle.GetText(0, 0, flags), "links");
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(tabelle.GetText(0, 1, flags), "");
  EXPECT_EQ(flags, kDruckZelleFehlt);
  EXPECT_EQ(tabelle.GetText(0, 2, flags), "rechts");
  EXPECT_EQ(flags, kDruckZelleRechts);
  for (int column = 3; column < 10; ++column) {
    const DRUCK_ZELLE* zelle = tabelle.GetCell(0, column);
    ASSERT_NE(zelle, nullptr);
    EXPECT_TRUE(zelle->text.empty());
    EXPECT_EQ(zelle->flags | zelle->style | zelle->exStyle | zelle->breite | zelle->hoehe, 0);
  }

  DRUCK_ZELLE zelle;
  ASSERT_TRUE(CDruckTabelle::FindDialogItem(vorlage, 103, zelle));
  EXPECT_EQ(zelle.text, "Mitte \xE4\xDF");  // Windows-1252
  EXPECT_EQ(zelle.flags, kDruckZelleZentriert);
  EXPECT_EQ(zelle.breite, -4);  // sign-extended
  EXPECT_EQ(zelle.hoehe, 12);
  // A caption that is a resource ordinal counts as missing.
  EXPECT_FALSE(CDruckTabelle::FindDialogItem(vorlage, 104, zelle));
  EXPECT_FALSE(CDruckTabelle::FindDialogItem(vorlage, 999, zelle));
}

// Every length is checked against the bytes: a template cut anywhere finds
// nothing it cannot read completely.
TEST_P(CDruckTabelleTest, CutTemplatesAreReadSafely) {
  const std::string vorlage = Vorlage(GetParam()).Bytes({{100, u"eins"}, {101, u"zwei"}});
  DRUCK_ZELLE zelle;
  for (size_t laenge = 0; laenge < vorlage.size(); ++laenge) {
    const std::string teil = vorlage.substr(0, laenge);
    CDruckTabelle::FindDialogItem(teil, 100, zelle);
    if (CDruckTabelle::FindDialogItem(teil, 101, zelle)) {
      EXPECT_EQ(zelle.text, "zwei");
    }
  }
  ASSERT_TRUE(CDruckTabelle::FindDialogItem(vorlage, 101, zelle));
  // A creation-data count far beyond the end stops the search.
  std::string kaputt = vorlage;
  const size_t extra = kaputt.find(std::string("e\0i\0n\0s\0\0\0", 10)) + 10;
  kaputt[extra] = '\xFF', kaputt[extra + 1] = '\x7F';
  EXPECT_FALSE(CDruckTabelle::FindDialogItem(kaputt, 101, zelle));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CDruckTabelleTest, ::testing::Values(false, true));

TEST(CDruckTabelle, FillsFromPrintValuesWithinTheTable) {
  const std::string vorlage =
      Vorlage(false).Bytes({{100, u"a"}, {101, u"b"}, {108, u"x"}, {109, u"y"}, {200, u"c"}, {208, u"z"}});
  CDruckTabelle tabelle;
  tabelle.AddRows(vorlage, 100, 10, 2);  // row 1 from the ids 200 onward
  tabelle.FillFromDruckDaten(0, 8, 3, 4, CDruckDaten("1@2@3@4|5@6"), 0);
  std::int32_t flags = 0;
  EXPECT_EQ(tabelle.GetText(0, 8, flags), "1");
  EXPECT_EQ(tabelle.GetText(0, 9, flags), "2");
  EXPECT_EQ(tabelle.GetText(1, 8, flags), "5");
  EXPECT_EQ(tabelle.GetText(1, 9, flags), "");  // no control 209: marked missing, never filled
  EXPECT_EQ(flags, kDruckZelleFehlt);
  EXPECT_EQ(tabelle.GetText(0, 0, flags), "a");

  tabelle.SetText(1, 9, "nein");
  EXPECT_EQ(tabelle.GetText(1, 9, flags), "");
  tabelle.SetTextAlways(1, 9, "doch");
  EXPECT_EQ(tabelle.GetText(1, 9, flags), "doch");
  EXPECT_EQ(tabelle.AddFlags(0, 0, 4), 4);
  EXPECT_EQ(tabelle.GetCell(0, 0)->flags, 4);
  EXPECT_EQ(tabelle.AddFlags(0, 10, 4), 0);

  // Outside the table.
  EXPECT_EQ(tabelle.GetText(5, 0, flags), "");
  EXPECT_EQ(flags, kDruckZelleFehlt);
  EXPECT_EQ(tabelle.GetCell(0, 10), nullptr);
  tabelle.SetText(5, 0, "x");
  EXPECT_EQ(tabelle.RowCount(), 2);
}

}  // namespace
