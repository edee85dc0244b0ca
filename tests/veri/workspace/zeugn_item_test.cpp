#include "veri/workspace/zeugn_item.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;

TEST(ZeugnItem, ReadingStopsAtAnotherPlantsId) {
  ZEUGN_ITEM item;
  EXPECT_FALSE(ParseZeugnisText("NR=1\nVERI_ID=2\nTYP=1\n", "1", item));
  EXPECT_EQ(item.GetValue("NR"), "1");
  EXPECT_EQ(item.GetValue("VERI_ID"), "") << "the foreign id is not stored";
  EXPECT_EQ(item.GetValue("TYP"), "");

  ZEUGN_ITEM own;
  EXPECT_TRUE(ParseZeugnisText("; NR=x\nNR=1 \t\nohne\nDB_BEMERKUNG=a=b\nNR=2\nVERI_ID=1\n", "1", own));
  EXPECT_EQ(own.GetValue("NR"), "2") << "a later line replaces an earlier one";
  EXPECT_EQ(own.GetValue("DB_BEMERKUNG"), "a=b");
  EXPECT_EQ(own.values.size(), 3u);

  ZEUGN_ITEM without;
  EXPECT_FALSE(ParseZeugnisText("NR=1\n", "1", without));
}

TEST(ZeugnItem, SavedWithoutEmptyValuesAndReadBack) {
  TempDir dir;
  ZEUGN_ITEM item;
  item.values = {{"NR", "12/1-#/23"}, {"VERI_ID", "1"}, {"DB_DATUM", ""}};
  EXPECT_TRUE(item.Save()) << "without a path there is nothing to write";
  item.path = dir / "#230110080000.zeugn";
  ASSERT_TRUE(item.Save());
  EXPECT_EQ(ReadBytes(item.path), "NR=12/1-#/23\r\nVERI_ID=1\r\n\r\n\r\n");
  ZEUGN_ITEM back;
  EXPECT_TRUE(ParseZeugnisText(item.FormatText(), "1", back));
  EXPECT_EQ(back.values.size(), 2u);
}

TEST(ZeugnItem, ALineBreakPastedIntoAValueNeitherBreaksTheFileNorAddsAKey) {
  // A one-line field keeps the line breaks of a pasted text.
  ZEUGN_ITEM item;
  item.values = {{"NR", "12/1-#/23"},
                 {"VERI_ID", "1"},
                 {"DB_PROBENAHMEORT", "Kiesgrube\r\nVERI_ID=2"},
                 {"DB_TEILNEHMER", "Meier\nSchulz\rKrause"}};
  ZEUGN_ITEM back;
  EXPECT_TRUE(ParseZeugnisText(item.FormatText(), "1", back)) << "the report stays the plant's";
  EXPECT_EQ(back.values.size(), 4u);
  EXPECT_EQ(back.GetValue("VERI_ID"), "1");
  EXPECT_EQ(back.GetValue("DB_PROBENAHMEORT"), "Kiesgrube{{CR}}VERI_ID=2");
  EXPECT_EQ(back.GetValue("DB_TEILNEHMER"), "Meier{{CR}}Schulz{{CR}}Krause");
}

}  // namespace
