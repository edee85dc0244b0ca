// The Proctor block record: reading, writing with escaping, the 20 blocks.
#include "veri/grading/proctor_satz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

}  // namespace
