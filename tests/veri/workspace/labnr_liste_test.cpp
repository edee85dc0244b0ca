/*
 * Texts, sort keys, status tiles and selection strings of the lab-number list are checked without
 * a window. Records are built from key and value pairs and given to free functions, and the
 * drawing functions paint on a canvas that records each shape, so positions and colours can be
 * compared as numbers. The selection tests at the end follow the marks of the records into a
 * bracketed string and merge such a string with newly ticked numbers.
 */
#include "veri/workspace/labnr_liste.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"
#include "veri/workspace/labor_nr.h"

namespace {

using namespace labnr_liste;

// The record gets no material and no path, which is enough for functions that read values, and
// lets StatusStrips be tested without criteria.
CLaborNr Record(std::initializer_list<std::pair<const char*, const char*>> values) {
  CLaborNr record;
  for (const auto& [key, value] : values) record.SetValue(key, value);
  return record;
}

// Column 0 has no text. The stored date 20230415 is turned round to 15.04.2023, and the mark
// {{CR}} in a remark becomes a blank, since a row has one line.
TEST(LabNrListe, RowTextsOfTheColumns) {
  CLaborNr record = Record({{"PROBENAHME_JAHR", "23"},
                            {"LABORNUMMER", "23-001"},
                            {"PROBENAHME_DATUM", "20230415"},
                            {"MATERIALBEZEICHNUNG", "0/2 Sand"},
                            {"BOOL_EINGABE_KOMPLETT", "1"},
                            {"GEO_BEMERKUNG", "feucht{{CR}}angeliefert"}});
  EXPECT_EQ(ZeilenText(record, 0), "");
  EXPECT_EQ(ZeilenText(record, 1), "23/23-001");
  EXPECT_EQ(ZeilenText(record, 2), "15.04.2023");
  EXPECT_EQ(ZeilenText(record, 3), "0/2 Sand");
  EXPECT_EQ(ZeilenText(record, 4), "OK");
  EXPECT_EQ(ZeilenText(record, 5), "feucht angeliefert");

  CLaborNr bare = Record({{"LABORNUMMER", "17"}, {"BOOL_EINGABE_KOMPLETT", "0"}});
  EXPECT_EQ(ZeilenText(bare, 1),
            "??"
            "/17");
  EXPECT_EQ(ZeilenText(bare, 2), "") << "no date, no dots";
  EXPECT_EQ(ZeilenText(bare, 4), "");
}

TEST(LabNrListe, SortKeysAndSortInfo) {
  CLaborNr record = Record({{"PROBENAHME_JAHR", "23"},
                            {"LABORNUMMER", "7"},
                            {"PROBENAHME_DATUM", "20230415"},
                            {"MATERIALBEZEICHNUNG", "Kies"},
                            {"GEO_BEMERKUNG", "x"}});
  record.selectionMark = 1;
  // The key is the mark, a blank, then year and number without the slash: 1, "23" and "7" give "1
  // 237". Columns 4 and 5 return an empty optional, meaning that they cannot be sorted.
  EXPECT_EQ(SortSchluessel(record, 0), "1 237");
  EXPECT_EQ(SortSchluessel(record, 1), "237");
  EXPECT_EQ(SortSchluessel(record, 2), "20230415");
  EXPECT_EQ(SortSchluessel(record, 3), "Kies");
  EXPECT_FALSE(SortSchluessel(record, 4));
  EXPECT_FALSE(SortSchluessel(record, 5));

  // The sort info is the column plus 100 for ascending, or the bare column for descending. Each
  // column remembers its own direction, so the click on column 1 in between does not disturb the
  // second click on column 3.
  Sortierung sortierung;
  EXPECT_EQ(sortierung.Klick(3), 103) << "the first click sorts ascending";
  EXPECT_EQ(sortierung.Klick(1), 101) << "each column has its own offset";
  EXPECT_EQ(sortierung.Klick(3), 3) << "the second click descending";
  EXPECT_EQ(sortierung.Klick(3), 103);

  struct {
    int info, column;
    bool ascending;
  } cases[] = {{103, 3, true},  {3, 3, false},  {0, 0, false},  {105, 5, true},
               {-1, -1, false}, {7, -1, false}, {-5, -1, false}};
  // Values outside 0 to 5 and the matching range above 100 give column -1. The direction means
  // nothing then and is not checked.
  for (const auto& c : cases) {
    EXPECT_EQ(SortColumn(c.info), c.column) << c.info;
    if (c.column >= 0) {
      EXPECT_EQ(SortAscending(c.info), c.ascending) << c.info;
    }
  }
}

TEST(LabNrListe, StatusStripsStartWithThePlantCheckDigits) {
  EXPECT_TRUE(StatusStrips(Record({})).empty()) << "no plant-check digits, no tiles at all";
  std::vector<std::string> strips = StatusStrips(Record({{"STATUS_GEO", "1101"}}));
  ASSERT_FALSE(strips.empty());
  EXPECT_EQ(strips[0], "0090") << "the older form: 0 reads as 9, 1 as 0";
  EXPECT_EQ(strips.size(), 1u) << "a record without material requires no criterion: no groups";
  // With both keys present the newer one wins and is taken digit for digit, without the
  // translation applied to the older form.
  strips = StatusStrips(Record({{"STATUS_GEO_V2", "1240"}, {"STATUS_GEO", "1111"}}));
  EXPECT_EQ(strips[0], "1240");
}

// Each tile takes 7 pixels, 6 for the colour and 1 for the separator, plus one closing separator:
// five tiles from x 100 end at 100 + 5 * 7 + 1 = 136, which is returned. One fill in the frame
// colour lies under the tiles and shows between them. The unknown "x" is drawn white.
TEST(LabNrListe, StatusStripGeometryAndColours) {
  RecordingCanvas canvas;
  EXPECT_EQ(PaintStatusStrip(canvas, 100, 10, "0124x"), 136);
  auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[0].points[0].x, 100);
  EXPECT_EQ(fills[0].points[0].y, 13);
  EXPECT_EQ(fills[0].points[1].x, 136);
  EXPECT_EQ(fills[0].points[1].y, 24);
  EXPECT_EQ(fills[0].pen, (Color{0, 0, 127}));
  const Color expected[] = {{0, 0, 127}, {128, 255, 128}, {255, 63, 63}, {255, 190, 38}, kWhite};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(fills[i + 1].pen, expected[i]) << i;
    EXPECT_EQ(fills[i + 1].points[0].x, 101 + 7 * i);
    EXPECT_EQ(fills[i + 1].points[1].x, 107 + 7 * i) << "six pixels wide";
    EXPECT_EQ(fills[i + 1].points[0].y, 14);
    EXPECT_EQ(fills[i + 1].points[1].y, 23);
  }
}

TEST(LabNrListe, CellDrawing) {
  RecordingCanvas canvas;
  Zelle zelle;
  zelle.column = 4;
  zelle.text = "OK";
  zelle.komplett = true;
  zelle.strips = {"01", "", "2"};
  // The fills are compared in drawing order: background, grid line, then the colour of a complete
  // input, which starts one pixel inside so that the grid line stays visible.
  PaintZelle(canvas, {200, 40, 300, 57}, zelle);
  auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_GE(fills.size(), 4u);
  EXPECT_EQ(fills[0].pen, kWhite) << "not selected: white";
  EXPECT_EQ(fills[1].pen, kGridLine) << "not displayed first: a grid line at the left edge";
  EXPECT_EQ(fills[1].points[0].x, 200);
  EXPECT_EQ(fills[2].pen, kKomplett);
  EXPECT_EQ(fills[2].points[0], (PointF{201, 41}));
  auto texts = canvas.ItemsOf(DrawnItem::Kind::TextInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "OK");
  EXPECT_EQ(texts[0].points[0].x, 203);
  EXPECT_EQ(texts[0].pen, kBlack);
  // Strips: 01 from x 221 (ends 236), the empty one takes no room, 2 from 240.
  std::vector<double> stripStarts;
  // Strip frames are picked out by width as well as colour, because the tile of status 0 has the
  // frame's colour too but is exactly 6 wide.
  for (const auto& fill : fills)
    if (fill.points[1].x - fill.points[0].x > 6 && fill.pen == Color{0, 0, 127})
      stripStarts.push_back(fill.points[0].x);
  EXPECT_EQ(stripStarts, (std::vector<double>{221, 240}));

  // The canvas collects shapes until it is cleared, so without this the fills of the first cell
  // would be counted again.
  canvas.Clear();
  zelle = {};
  zelle.column = 1;
  zelle.displayedFirst = true;
  zelle.selected = true;
  zelle.highlight = {10, 20, 30};
  zelle.highlightText = {250, 250, 250};
  zelle.text = "23/1";
  PaintZelle(canvas, {0, 0, 100, 17}, zelle);
  fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u) << "displayed first: no grid line";
  EXPECT_EQ(fills[0].pen, (Color{10, 20, 30}));
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::TextInRect)[0].pen, (Color{250, 250, 250}));
}

// The image tells the present mark from the one at the start: 0 and 1 are unchanged, 2 is unticked
// since, 3 is newly ticked. Marks other than zero count as set, so -1 and -1 give 1.
TEST(LabNrListe, CheckImages) {
  struct {
    int mark, initial, image;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {0, 1, 2}, {1, 0, 3}, {-1, -1, 1}};
  for (const auto& c : cases) EXPECT_EQ(CheckImage(c.mark, c.initial), c.image) << c.mark << "/" << c.initial;

  RecordingCanvas canvas;
  PaintCheckImage(canvas, 10, 0, 1);
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Polyline).size(), 1u) << "checked: a tick";
  canvas.Clear();
  PaintCheckImage(canvas, 10, 0, 2);
  EXPECT_TRUE(canvas.ItemsOf(DrawnItem::Kind::Polyline).empty());

  // The click box lies where the image's box is drawn.
  const RectF box = CheckBoxRect({0, 0, 20, 16});
  // The box is narrower than the cell, so a click beside it can be told from a click on it.
  EXPECT_EQ(box, (RectF{3, 2, 15, 14}));
}

TEST(LabNrListe, SelectionText) {
  CLaborNr a = Record({{"LABORNUMMER", "1"}});
  CLaborNr b = Record({{"LABORNUMMER", "2"}});
  CLaborNr c = Record({{"LABORNUMMER", "3"}});
  a.selectionMark = 1;
  b.selectionMark = 0;
  c.selectionMark = 1;
  // The numbers follow the order of the given list, not their own, and the record with mark 0 is
  // left out.
  EXPECT_EQ(FormatAuswahl({&c, &b, &a}), "[3][1]");
  // Whether a selection holds a number: "[" + number + "]" stands in it.
  struct {
    const char* auswahl;
    const char* nummer;
    bool enthalten;
  } holds[] = {
      {"[3][1]", "1", true},     {"[31]", "1", false},   {"[3][1]", "", false},  {"[]", "", true},
      {"[a[b]", "b", true},      {"[a[b]", "a[b", true}, {"x]1]", "1", false},   {"[1", "1", false},
      {"[a]b][x]", "a]b", true}, {"[[1]]", "1", true},   {"[[1]]", "[1]", true}, {"[1]]", "1]", true},
  };
  // The brackets are part of the search, so "1" is not found in "[31]". Brackets inside a number
  // are not parsed: "[[1]]" holds both "1" and "[1]".
  for (const auto& h : holds)
    EXPECT_EQ(AuswahlSuche(h.auswahl).Enthaelt(h.nummer), h.enthalten) << h.auswahl << " " << h.nummer;

  struct {
    const char* old;
    std::vector<std::string> ticked;
    const char* result;
  } cases[] = {
      {"[3][1]", {"1", "2"}, "[1][2]"},  // 3 unticked, 2 added after the kept ones
      {"[3][1]", {"1", "3"}, "[3][1]"},  // the old order stays, not the row order
      {"[9][1]", {"1"}, "[1]"},          // a number without a row is dropped
      {"", {"5", "4"}, "[5][4]"},        // new ones in row order
      {"[1][1]", {"1"}, "[1]"},          // no number twice
      {"[2][1]", {}, ""},
  };
  // The ticked numbers are passed in row order. Those already in the old text keep its order, and
  // the rest follow behind.
  for (const auto& c : cases) EXPECT_EQ(MergeAuswahl(c.old, c.ticked), c.result) << c.old;
}

}  // namespace
