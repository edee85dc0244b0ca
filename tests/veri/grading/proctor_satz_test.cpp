// The Proctor block record: reading, writing with escaping, the 20 blocks.
#include "veri/grading/proctor_satz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "veri/grading/proctor_modell.h"

namespace {

std::string Bloecke(int anzahl) {
  std::string text;
  for (int k = 0; k < anzahl; ++k) text += "{}";
  return text;
}

TEST(CRecordEditor, AnEmptyRecordReadsEmptyEverywhere) {
  const CRecordEditor satz;
  for (int block : {0, 2, 5, 19, 25, -1})
    for (int field : {0, 3, 30, -1}) {
      EXPECT_EQ(satz.GetValue(block, field), "");
      EXPECT_EQ(satz.GetSubValue(block, field, 4), "");
    }
}

TEST(CRecordEditor, SetValueBuildsTwentyBlocks) {
  CRecordEditor satz;
  satz.SetValue(3, 4, "12.3", false);
  EXPECT_EQ(satz.Text(), "{}{}{}{||||12.3}" + Bloecke(16));
  EXPECT_EQ(satz.GetValue(3, 4), "12.3");
  EXPECT_TRUE(satz.geaendert);

  // Block 2 compares first: an empty value that reads empty changes nothing.
  CRecordEditor leer;
  leer.SetValue(2, 7, "", false);
  EXPECT_EQ(leer.Text(), "");
  EXPECT_FALSE(leer.geaendert);
  leer.SetValue(3, 7, "", false);
  EXPECT_EQ(leer.Text(), "{}{}{}{|||||||}" + Bloecke(16));
}

TEST(CRecordEditor, SetSubValuePadsAndDropsEmptyValuesAtTheEnd) {
  CRecordEditor satz;
  satz.SetSubValue(4, 6, 2, "120.5");
  EXPECT_EQ(satz.GetValue(4, 6), "@@120.5");
  EXPECT_EQ(satz.GetValue(4, 5), "");
  EXPECT_EQ(satz.GetSubValue(4, 6, 2), "120.5");
  satz.SetSubValue(4, 6, 0, "1");
  EXPECT_EQ(satz.GetValue(4, 6), "1@@120.5");
  satz.SetSubValue(4, 6, 2, "");
  EXPECT_EQ(satz.GetValue(4, 6), "1");
  satz.SetSubValue(4, 6, 0, "");
  EXPECT_EQ(satz.Text(), "{}{}{}{}{||||||}" + Bloecke(15));
}

TEST(CRecordEditor, TextIsEscapedNeverUnescaped) {
  CRecordEditor satz;
  satz.SetValue(3, 0, "a|b@c", false);
  EXPECT_EQ(satz.GetValue(3, 0), "a#b#c");
  satz.SetValue(5, 0, "a|b@c", true);  // a list keeps its "@"
  EXPECT_EQ(satz.GetValue(5, 0), "a#b@c");
  satz.SetValue(3, 1, "{x}", false);
  EXPECT_EQ(satz.GetValue(3, 1), "(x)");
  satz.SetSubValue(4, 0, 1, "1@2|{3}");
  EXPECT_EQ(satz.GetValue(4, 0), "@1#2#(3)");
  EXPECT_EQ(std::count(satz.Text().begin(), satz.Text().end(), '{'), 20);
}

TEST(CRecordEditor, AWriteKeepsTwentyBlocksAndDropsTheRest) {
  CRecordEditor satz("vorher{a}zwischen{b|c}" + Bloecke(23) + "danach");
  EXPECT_EQ(satz.GetValue(1, 1), "c");
  EXPECT_EQ(satz.GetValue(24, 0), "");
  satz.SetValue(3, 0, "x", false);
  EXPECT_EQ(satz.Text(), "{a}{b|c}{}{x}" + Bloecke(16));

  // Blocks 2 and 5 are left alone when the value is already there.
  const std::string roh = "  {}{}{|7}";
  CRecordEditor gleich(roh);
  gleich.SetValue(2, 1, "7", false);
  gleich.SetSubValue(2, 1, 0, "7");
  EXPECT_EQ(gleich.Text(), roh);
  EXPECT_FALSE(gleich.geaendert);
  // A write outside the record's form changes nothing.
  gleich.SetValue(20, 0, "x", false);
  gleich.SetValue(-1, 0, "x", false);
  gleich.SetSubValue(3, -1, 0, "x");
  EXPECT_EQ(gleich.Text(), roh);
}

// A damaged record with a "{" inside a block: the block reads with the "{"
// as it stands (block k begins after the (k+1)-th "{", so the next block
// begins inside it). The first write puts the record into its written form:
// the "{" is written as "(", as every written "{" is, so that it does not
// start a block of its own, and the record reads back as it was written.
TEST(CRecordEditor, ADamagedRecordReadsItsBraceAndOnceWrittenReadsBackAsWritten) {
  struct Fall {
    std::string satz;
    std::vector<std::string> gelesen;  // field 0 of blocks 0, 1, 2 and field 1 of block 0, before the write
    std::string geschrieben;           // field 0 of block 0 after it
  };
  const Fall faelle[] = {
      {"{a{b}c}{d}", {"a{b", "b", "d", ""}, "a(b"},
      {"{{}" + Bloecke(19), {"{", "", "", ""}, "("},
      {"x{1|2{3|4}{5", {"1", "3", "", "2{3"}, "1"},
      {"}{a{{b}{c|d}" + Bloecke(30), {"a{{b", "{b", "b", ""}, "a((b"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.satz);
    CRecordEditor satz(fall.satz);
    EXPECT_EQ(
        (std::vector<std::string>{satz.GetValue(0, 0), satz.GetValue(1, 0), satz.GetValue(2, 0), satz.GetValue(0, 1)}),
        fall.gelesen);
    EXPECT_EQ(satz.GetSubValue(0, 0, 0), fall.gelesen[0]);
    EXPECT_EQ(satz.Text(), fall.satz) << "unchanged until written";
    // A value as it reads is no change.
    satz.SetValue(2, 0, fall.gelesen[2], false);
    EXPECT_FALSE(satz.geaendert);

    satz.SetValue(3, 1, "x", false);
    EXPECT_TRUE(satz.geaendert);
    EXPECT_EQ(satz.GetValue(0, 0), fall.geschrieben);
    const std::string geschrieben = satz.Text();
    EXPECT_EQ(std::count(geschrieben.begin(), geschrieben.end(), '{'), 20) << geschrieben;
    CRecordEditor wieder(geschrieben);
    for (int block = 0; block < kProctorBloecke; ++block)
      for (int field = 0; field < 4; ++field)
        EXPECT_EQ(wieder.GetValue(block, field), satz.GetValue(block, field)) << block << "/" << field;
    wieder.SetValue(3, 1, "x", false);
    EXPECT_EQ(wieder.Text(), geschrieben);
    EXPECT_FALSE(wieder.geaendert);
  }
}

// Megabytes in a field the test does not use (a damaged file): opened and
// stored, they stay where they were, and every value of the test is there.
TEST(CRecordEditor, AFieldOfMegabytesIsCarriedThroughOpenAndStore) {
  const std::string gross(2'000'000, '7');
  std::string satz = "{}{}{|||||||||||||||||||||||" + gross + "}{}{}{}{}{" + gross + "}" + Bloecke(12);
  CProctor2Model versuch;
  versuch.LoadFrom(satz, "");
  versuch.messwerte.spalten[0].delta = "0.2";
  std::string daten, grafik;
  ASSERT_TRUE(versuch.StoreTo(daten, grafik));
  const CRecordEditor gespeichert(daten);
  EXPECT_TRUE(gespeichert.GetValue(2, 23) == gross);
  EXPECT_TRUE(gespeichert.GetValue(7, 0) == gross);
  EXPECT_EQ(gespeichert.GetSubValue(2, 5, 0), "0.2");
  EXPECT_EQ(gespeichert.GetSubValue(4, 5, 0), "0.2");
  EXPECT_EQ(std::count(daten.begin(), daten.end(), '{'), 20);
}

}  // namespace
