// The Ev2 required-value and binder-addition diagrams on a recording canvas.
#include "veri/diagrams/ev2_diagramm.h"

#include <gtest/gtest.h>

#include "boden_aufnahme.h"
#include "common/text_literal.h"
#include "veri/diagrams/erdbau_formeln.h"

namespace {

// 100 units per MN/m² across and per cm up: X = 1500 + 100 x, Y = -11500 + 100 y.
const DiagrammRahmen kEv2Rc{1500, -500, 13500, -11500};
// 100 units per cm across and per kg up: X = 1500 + 100 x, Y = -10500 + 100 y.
const DiagrammRahmen kBinderRc{1500, -500, 11500, -10500};

class Ev2Diagramme : public ::testing::Test, protected BodenAufnahme {
 protected:
  void Ev2(const std::string& text) { Zeichne(DrawEv2SollDiagramm, kEv2Rc, text); }
  void Binder(const std::string& text) { Zeichne(DrawBindemittelDiagramm, kBinderRc, text); }
};

TEST_F(Ev2Diagramme, FixedAxesGridAndTheSevenCurves) {
  Ev2("||");
  const auto texte = canvas.Texts();
  ASSERT_GE(texte.size(), 3u + 13u + 12u + 7u);
  EXPECT_EQ(texte[0], "Ev2 - SOLL - Werte [MN/m²]"_cp);
  EXPECT_EQ(texte[1], "Ev2-Wert der Unterlage [MN/m²]"_cp);
  EXPECT_EQ(texte[2], "Einbaustärke [cm]"_cp);
  EXPECT_EQ(texte[3], "0");
  EXPECT_EQ(texte[15], "120");
  EXPECT_EQ(texte[16], "110");  // the greatest value at the top
  EXPECT_EQ(texte[27], "0");
  EXPECT_EQ(std::vector<std::string>(texte.begin() + 28, texte.end()),
            (std::vector<std::string>{"30", "45", "60", "80", "100", "120", "150"}));
  EXPECT_EQ(TextBei("Ev2 - SOLL - Werte [MN/m²]"_cp, kTextGrundlinieLinks), (PointF{3500, -900}));

  // 13 ticks across, 12 up; 11 and 10 grid lines inside the frame.
  EXPECT_TRUE(HasLinie({2500, -11500}, {2500, -11660}));
  EXPECT_TRUE(HasLinie({1500, -1500}, {1340, -1500}));
  const auto gitter = Linien(true);
  ASSERT_EQ(gitter.size(), 11u + 10u);
  EXPECT_EQ(gitter[0], (LogLinie{{2500, -500}, {2500, -11500}, true}));
  EXPECT_EQ(gitter[11], (LogLinie{{1500, -1500}, {13500, -1500}, true}));

  // Each curve from its subgrade value 9 on; its label right-aligned 100
  // left of and 100 below that point.
  for (int soll : {30, 45, 150}) {
    const double y9 = std::trunc(-11500 + 100 * Ev2Schichtdicke(soll, 9));
    EXPECT_EQ(TextBei(std::to_string(soll), kTextGrundlinieRechts), (PointF{2400 - 100, y9 - 100})) << soll;
  }
  // No curve piece left of the subgrade value 9, none outside the frame.
  for (const LogLinie& l : Linien(false))
    if (l.von.x > 1500 && l.von.x < 13500 && l.von.y > -11500 && l.von.y < -500 && l.von.x != l.bis.x &&
        l.von.y != l.bis.y) {
      EXPECT_GE(l.von.x, 2400);
      EXPECT_LE(l.bis.x, 13500);
    }
  EXPECT_TRUE(Kreuze(55).empty());
}

TEST_F(Ev2Diagramme, MeasuredPointWithGuideLines) {
  Ev2("||45|20");
  ASSERT_EQ(Kreuze(55), (std::vector<PointF>{{6000, -9500}}));
  EXPECT_TRUE(HasLinie({1420, -9500}, {6000, -9500}));
  EXPECT_TRUE(HasLinie({6000, -9500}, {6000, -11620}));

  // On the left or right edge: nothing; on the bottom or top edge: drawn.
  for (const char* text : {"||120|20", "||0|20", "||45|0", "||-3|20"}) {
    Ev2(text);
    EXPECT_TRUE(Kreuze(55).empty()) << text;
  }
  Ev2("||45|110");
  EXPECT_EQ(Kreuze(55), (std::vector<PointF>{{6000, -500}}));
}

TEST_F(Ev2Diagramme, BinderLinesCutAtTheFrame) {
  Binder("||");
  const auto texte = canvas.Texts();
  EXPECT_EQ(texte[0], "Einbaustärke [cm]"_cp);
  EXPECT_EQ(texte[1], "Bindemittelzugabe [kg]");
  ASSERT_EQ(texte.size(), 2u + 11u + 21u);
  EXPECT_EQ(texte[13], "100");
  EXPECT_EQ(texte[14], "95");
  const size_t ohne = Linien(false).size();

  // 150 kg at 100 cm leaves the chart through the top edge at 66.7 cm.
  Binder("||150|");
  auto linien = Linien(false);
  ASSERT_EQ(linien.size(), ohne + 1);
  EXPECT_EQ(linien.back().von, (PointF{1500, -10500}));
  EXPECT_EQ(linien.back().bis, (PointF{8166, -500}));

  // The second line with the grid pen; -20 runs below the chart: nothing.
  Binder("||-20|40");
  linien = Linien(false);
  EXPECT_EQ(linien.size(), ohne);
  EXPECT_EQ(Linien(true).back(), (LogLinie{{1500, -10500}, {11500, -6500}, true}));
}

}  // namespace
