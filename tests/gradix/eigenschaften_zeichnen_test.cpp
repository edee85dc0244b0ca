#include "gradix/eigenschaften_zeichnen.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

bool Has(const std::vector<DrawnItem>& items, const RectF& rect, Color color) {
  for (const DrawnItem& item : items)
    if (item.points.size() == 2 && item.points[0] == PointF{rect.left, rect.top} &&
        item.points[1] == PointF{rect.right, rect.bottom} && item.pen == color)
      return true;
  return false;
}

TEST(EigenschaftenZeichnen, MarkupPiecesFollowEachOtherAtTheirHeights) {
  RecordingCanvas canvas;
  DrawMarkupCell(canvas, "G<t>C<n>|85", 10, 20);
  const auto texts = canvas.ItemsOf(DrawnItem::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "G");
  EXPECT_EQ(texts[0].points[0], (PointF{10, 19}));
  EXPECT_EQ(texts[1].text, "C");
  EXPECT_EQ(texts[1].points[0].y, 22) << "lowered";
  EXPECT_EQ(texts[1].points[0].x, 10 + canvas.TextWidth("G"));
  EXPECT_EQ(texts[2].points[0].y, 19);
  canvas.Clear();
  DrawMarkupCell(canvas, "ohne Tags", 0, 0);
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"ohne Tags"});
}

TEST(EigenschaftenZeichnen, ARelevanceBoxAndTheRimOfSpecificationsThatAreNotRelevant) {
  CEigenschaftsListe liste(ListeArt::Geometrie, 2);
  liste.SetZelle(6, 0, "0-10");
  liste.SetZelle(6, 1, "0-20");
  const RectF zelle{100, 40, 200, 57};
  for (bool relevant : {true, false}) {
    RecordingCanvas canvas;
    ZellenZustand zustand{relevant, 8};
    DrawEigenschaftsZelle(canvas, liste, 0, 3, zelle, zustand);
    const RectF box = RelevanzKaestchen({103, 40, 200, 57}, 8);
    EXPECT_TRUE(Has(canvas.ItemsOf(DrawnItem::Kind::FillRect), box, kRelevanzBlau));
    EXPECT_EQ(Has(canvas.ItemsOf(DrawnItem::Kind::FillRect), box.Shrunk(1), kWhite), !relevant);

    canvas.Clear();
    DrawEigenschaftsZelle(canvas, liste, 6, 3, zelle, zustand);
    EXPECT_TRUE(
        Has(canvas.ItemsOf(DrawnItem::Kind::FillRect), {100, 40, 200, 56}, ZeilenFarbe(ListeArt::Geometrie, 6)));
    EXPECT_EQ(Has(canvas.ItemsOf(DrawnItem::Kind::FillRect), {102, 41, 199, 55}, kWhite), !relevant) << "the rim";
    EXPECT_EQ(canvas.Texts(), relevant ? std::vector<std::string>{"0-10"} : std::vector<std::string>{});
  }
}

}  // namespace
