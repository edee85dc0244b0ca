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

TEST(EigenschaftenZeichnen, TheCellUnderThePointerGetsTwoDottedFrames) {
  RecordingCanvas canvas;
  canvas.SetPen(kBlack);
  DrawHoverRahmen(canvas, {100, 40, 200, 57});
  const auto rahmen = canvas.ItemsOf(DrawnItem::Kind::Rect);
  ASSERT_EQ(rahmen.size(), 2u);
  EXPECT_EQ(rahmen[0].points, (std::vector<PointF>{{100, 40}, {199, 56}}));
  EXPECT_EQ(rahmen[1].points, (std::vector<PointF>{{101, 41}, {198, 55}}));
  for (const DrawnItem& r : rahmen) {
    EXPECT_EQ(r.penStyle, PenStyle::Dot);
    EXPECT_FALSE(r.hasBrush) << "the cell stays visible inside";
  }
  canvas.DrawLine({0, 0}, {1, 1});
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Line)[0].penStyle, PenStyle::Solid) << "the pen is given back";
}

// The texts a row's display form draws for a value, with the colour of the first.
struct Gezeichnet {
  std::vector<std::string> texte;
  Color farbe;
};
Gezeichnet Zeichne(int kriteriumId, std::string_view wert) {
  RecordingCanvas canvas;
  FindZellenDarstellung(kriteriumId)(canvas, {10, 20, 200, 37}, wert);
  Gezeichnet g{canvas.Texts(), {}};
  const auto items = canvas.Items();
  for (const DrawnItem& item : items)
    if (item.kind == DrawnItem::Kind::Text || item.kind == DrawnItem::Kind::TextInRect) {
      g.farbe = item.pen;
      break;
    }
  return g;
}

TEST(EigenschaftenZeichnen, DisplayFormsOfTheRows) {
  using T = std::vector<std::string>;
  struct {
    int id;
    const char* wert;
    T texte;
  } faelle[] = {
      {203,
       "0/32\xBF"
       "oben{{CR}}zwei",
       {"0/32 - oben zwei"}},
      {210, "G<t>C<n>|85/20", {"G", "C", "85/20"}},
      {211, "1|4||40|SP|60|0|1", {"4", "40-60"}},
      {223, "1|4|8||LE|10|0|0", {"4-8", "<=10"}},
      {214, "0|4||||||", {}},
      {229, "G<t>T15<n>", {"G", "T15"}},
      {230, "", {"nein"}},
      {230, "1", {"ja"}},
      {231, "[0/32][A]\xBF[0/32][B]\xBF\xBF[0/32][C]", {"A, B"}},
      {232, "1", {"ermitteln"}},
      {234, "||NURERMITTELN|NURERMITTELN|", {"ermitteln"}},
      {237, "|0|E<t>CS<n>35|GE_35|[E<t>CS<n>35@GE_35]|", {"E", "CS", "35   ", ">=35"}},
      {240, "|0|C<t>90/1<n>|- GE_90 LE_1||", {"C", "90/1", "   ", "- >=90 <=1"}},
      {236, "1", {"relevant"}},
      {242, "||HMVA|HMVA", {"HMVA"}},
      {15, "|0|LA<t>30<n>|LE_30||", {"LA", "30", "   ", "<=30"}},
      {64, "||NURERMITTELN|NURERMITTELN|", {"ermitteln"}},
      {204, "S 17", {"S 17"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Zeichne(f.id, f.wert).texte, f.texte) << f.id << " " << f.wert;
}

TEST(EigenschaftenZeichnen, TheOverAndUndersizeCategoryIsRedWhileItsDValueIsMissing) {
  EXPECT_EQ(Zeichne(210, "G<t>C<n>|85/20").farbe, kBlack);
  EXPECT_EQ(Zeichne(210, "G<t>C<n>|?").farbe, (Color{255, 0, 0}));
  RecordingCanvas canvas;
  canvas.SetTextColor(kBlack);
  DrawKategorieCell(canvas, {10, 20, 200, 37}, "G<t>C<n>|?");
  const auto texts = canvas.ItemsOf(DrawnItem::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].points[0], (PointF{11, 20}));
  EXPECT_EQ(texts[1].points[0].y, 22) << "lowered by 2";
  canvas.Clear();
  DrawJaNeinCell(canvas, {0, 0, 50, 17}, "");
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::TextInRect)[0].pen, kBlack) << "the colour is given back";
}

TEST(EigenschaftenZeichnen, EntriesOfTheCategoryListsInTwoColumns) {
  RecordingCanvas canvas;
  DrawKategorieEintrag(canvas, {0, 100, 300, 120}, "C<t>XXX<n>|GE_YYY", 130);
  const auto texts = canvas.ItemsOf(DrawnItem::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "C");
  EXPECT_EQ(texts[0].points[0], (PointF{10, 101}));
  EXPECT_EQ(texts[1].points[0].y, 104) << "lowered by 3";
  EXPECT_EQ(texts[2].text, ">=YYY");
  EXPECT_EQ(texts[2].points[0], (PointF{130, 101}));
  EXPECT_EQ(KategorieEintragTeile("C<t>XXX<n>|GE_YYY"), (std::vector<std::string>{"CXXX", ">=YYY"}));
  EXPECT_EQ(KategorieEintragTeile(""), (std::vector<std::string>{""}));
}

}  // namespace
