#include "veri/specs/soll_liste_eine_vorsch.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "veri/specs/anforderung_zellen.h"

namespace {

using Liste = CSollListCtrl_eineVorsch;

const char* const kFeinanteile = "x|y|f<t>3|LE_3|[f<t>1,5@LE_1,5][f<t>3@LE_3][f<t>4@LE_4][f<t>NR@=IST]";

class EineVorsch : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("KL_D", "2");
    material.SetValue("KL_D_DURCH_2", "1");
    material.SetValue("GR_D", "8");
    material.SetValue("GR_D_MAL_14", "11.2");
    material.SetValue("GR_D_MAL_2", "16");
    material.SetAnforderung("V1", "UNTERK_KL_D", "LE_15");
    material.SetAnforderung("V1", "UEBERK_GR_D", "90-99");
    material.SetAnforderung("V1", "UEBERK_GR_D_MAL_2", "100");
    material.SetAnforderung("V1", "ZWSIEB_A0", "1|4|8|10|SP|25|1");
    material.SetAnforderung("V1", "ZWSIEB_A1", "1|4||0|LE|15|0");
    material.SetAnforderung("V1", "ZWSIEB_B0", "0|4||0|LE|15|1");
    material.SetAnforderung("V1", "GROBFEIN", "1");
    material.SetAnforderung("V1", "FEINHEITSIEBLINIE", "0");
    material.SetAnforderung("V1", "MAX_FEINANTEILE", kFeinanteile);
    vorschriften = {{"V0", "TL 0", "", "", ""}, {"V1", "TL 1", "", "", ""}, {"V2", "TL 2", "", "", "1"}};
    liste.SetMaterial(&material);
    liste.SetVorschriften(vorschriften);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (int row = 0; row < liste.GetRowCount(); ++row) keys.push_back(liste.GetCell(row, Liste::kSpalteKey));
    return keys;
  }
  const std::string& Cell(const char* key, int column) const { return liste.GetCell(liste.FindRow(key), column); }

  CMaterial material;
  VorschriftListe vorschriften;
  Liste liste;
};

TEST_F(EineVorsch, RowsWithoutRequirementAreDroppedUnlessKept) {
  material.SetAnforderung("V1", "ZWSIEB_C0", "  ");
  liste.SetVorschrift("V1", false);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"UNTERK_KL_D", "UEBERK_GR_D", "UEBERK_GR_D_MAL_2", "ZWSIEB_A0",
                                              "ZWSIEB_A1", "GROBFEIN", "FEINHEITSIEBLINIE", "MAX_FEINANTEILE"}))
      << "ZWSIEB_B0 begins with \"0|\"";
  EXPECT_EQ(liste.GetVorschriftId(), "V1");
  EXPECT_EQ(liste.GetVorschrift().NAT_BEZ, "TL 1");
  EXPECT_EQ(Cell("UEBERK_GR_D", Liste::kSpalteSoll), "90-99");

  liste.SetVorschrift("V1", true);
  ASSERT_EQ(liste.GetRowCount(), 27);
  EXPECT_EQ(liste.GetCell(0, Liste::kSpalteKey), "UNTERK_KL_D_DURCH_2");
  EXPECT_EQ(liste.GetCell(26, Liste::kSpalteKey), "MAX_FEINANTEILE");
  EXPECT_EQ(liste.GetLabel("UEBERK_GR_D_MAL_14"), "Überkorn bei 1.4D"_cp);
  EXPECT_EQ(liste.GetLabel("GROBFEIN"), "Grobheit/Feinheit bei 0.5mm ");
  EXPECT_EQ(liste.GetLabel("ZWSIEB_C5"), "Differenz der Siebdurchgänge"_cp);
  EXPECT_EQ(liste.GetLabel("MIN_FEINANTEILE"), "min. Feinanteile <= 0.063");

  liste.SetVorschrift("V9", false);
  EXPECT_EQ(liste.GetRowCount(), 0);
  EXPECT_EQ(liste.GetVorschrift().ID, "V1") << "an unknown ID keeps the shown specification";
  EXPECT_EQ(liste.FormatErgebnisse(), "");
  EXPECT_EQ(liste.GetErfuelltStatus(), "9");
}

TEST_F(EineVorsch, InsertRowsPairsKeysWithLabels) {
  liste.InsertRows("A B A C ", "a|b|a2|");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A", "B", "A", "C"}));
  EXPECT_EQ(liste.GetLabel("A"), "a2") << "a later equal key overwrites the label";
  EXPECT_EQ(liste.GetLabel("B"), "b");
  EXPECT_EQ(liste.GetLabel("C"), "") << "more keys than labels";
  liste.InsertRows("X Y", "x");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"X", "Y"})) << "no blank after the last key";
  EXPECT_EQ(liste.GetLabel("Y"), "");
  liste.InsertRows("P  Q ", "p|q|");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"P"})) << "the first empty key ends the rows";
  liste.InsertRows("", "p|");
  EXPECT_EQ(liste.GetRowCount(), 0);
}

TEST_F(EineVorsch, ValuesAreJudgedRowByRow) {
  liste.SetVorschrift("V1", false);
  liste.SetIstwert("UNTERK_KL_D", "12");
  liste.SetIstwert("UEBERK_GR_D", "99.4");
  liste.SetIstwert("ZWSIEB_A0", "26");
  liste.SetIstwert("GROBFEIN", "42|CP");
  EXPECT_EQ(Cell("UNTERK_KL_D", Liste::kSpalteErfuellt), "ja");
  EXPECT_EQ(Cell("UEBERK_GR_D", Liste::kSpalteErfuellt), "ja");
  EXPECT_EQ(Cell("ZWSIEB_A0", Liste::kSpalteErfuellt), "nein");
  EXPECT_EQ(Cell("GROBFEIN", Liste::kSpalteErfuellt), "ermittelt");
  EXPECT_EQ(Cell("ZWSIEB_A1", Liste::kSpalteErfuellt), "") << "no value, no verdict";
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");
  liste.SetIstwert("ZWSIEB_A0", "25");
  EXPECT_EQ(liste.GetErfuelltStatus(), "1");

  int changes = 0;
  liste.SetChangedCallback([&] { ++changes; });
  liste.SetIstwert("UNBEKANNT", "5");
  EXPECT_EQ(changes, 0);
  liste.SetIstwert("ZWSIEB_A1", "15");
  EXPECT_EQ(changes, 1);
}

TEST_F(EineVorsch, OnlyDeterminedRowsGiveZero) {
  liste.SetVorschrift("V1", false);
  liste.SetIstwert("GROBFEIN", "42|CP");
  liste.SetIstwert("FEINHEITSIEBLINIE", "2.5|MF");
  EXPECT_EQ(Cell("FEINHEITSIEBLINIE", Liste::kSpalteErfuellt), "ermittelt");
  EXPECT_EQ(liste.GetErfuelltStatus(), "0");
}

TEST_F(EineVorsch, NoOversizeFlagForgivesAFullPassing) {
  liste.SetVorschrift("V1", false);
  ASSERT_TRUE(liste.GetKeinUeberkorn()) << "set after construction";
  liste.SetIstwert("UEBERK_GR_D_MAL_2", "99.5");
  const int row = liste.FindRow("UEBERK_GR_D_MAL_2");
  EXPECT_EQ(liste.GetCell(row, Liste::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.GetRowColor(row), kFarbeNichtErfuellt) << "the value is not 100";
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");
  liste.SetIstwert("UEBERK_GR_D_MAL_2", "100");
  EXPECT_EQ(liste.GetCell(row, Liste::kSpalteErfuellt), "ja");

  liste.SetIstwert("UEBERK_GR_D", "100");  // the requirement is 90-99
  const int d = liste.FindRow("UEBERK_GR_D");
  EXPECT_EQ(liste.GetCell(d, Liste::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.GetRowColor(d), kFarbeKeinUeberkorn);
  EXPECT_EQ(liste.GetErfuelltStatus(), "1");
  liste.SetKeinUeberkorn(false);
  EXPECT_EQ(liste.GetRowColor(d), kFarbeNichtErfuellt);
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");
}

TEST_F(EineVorsch, FinesRowsNameTheirCategory) {
  material.SetAnforderung("V2", "MAX_FEINANTEILE", kFeinanteile);
  liste.SetVorschrift("V1", false);
  liste.SetIstwert("MAX_FEINANTEILE", "3.6");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteErfuellt), "nein");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "f<t>4|LE_4");
  liste.SetIstwert("MAX_FEINANTEILE", "1.2");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "f<t>1,5|LE_1,5") << "the category reached";
  liste.SetIstwert("MAX_FEINANTEILE", "");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "") << "nothing of the earlier value stays";

  liste.SetVorschrift("V2", false);  // reports a met fines row with its required category
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "");
  liste.SetIstwert("MAX_FEINANTEILE", "1.2");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "f<t>3|LE_3");

  material.SetAnforderung("V2", "MIN_FEINANTEILE", "x|y|f<t>NR|NURERMITTELN|");
  liste.SetVorschrift("V2", false);
  liste.SetIstwert("MIN_FEINANTEILE", "1.2");
  EXPECT_EQ(Cell("MIN_FEINANTEILE", Liste::kSpalteErfuellt), "ermittelt");
  EXPECT_EQ(Cell("MIN_FEINANTEILE", Liste::kSpalteIstKategorie), "f<t>NR|NURERMITTELN");
  EXPECT_EQ(Cell("GROBFEIN", Liste::kSpalteIstKategorie), "") << "only fines rows have a category";
}

TEST_F(EineVorsch, OversizeResultGroup) {
  CMaterial m;
  m.SetValue("GR_D", "8");
  m.SetAnforderung("V1", "UEBERK_GR_D", "100");
  Liste l;
  l.SetMaterial(&m);
  l.SetVorschriften(vorschriften);
  l.SetVorschrift("V1", false);
  l.SetIstwert("UEBERK_GR_D", "100");
  EXPECT_EQ(l.FormatErgebnisse(), "[V1#UEBERK_GR_D=8@100@100@1]");
}

TEST_F(EineVorsch, ResultTextWritesTheRowsThatAreToBePrinted) {
  material.SetAnforderung("V1", "ZWSIEB_A2", "1|2|||LE|15|1");
  liste.SetVorschrift("V1", true);
  liste.SetIstwert("UNTERK_KL_D", "16");
  liste.SetIstwert("ZWSIEB_A0", "20");
  liste.SetIstwert("ZWSIEB_A1", "10");
  liste.SetIstwert("ZWSIEB_A2", "12");
  liste.SetIstwert("GROBFEIN", "42|CP");
  liste.SetIstwert("FEINHEITSIEBLINIE", "2.5|MF");
  liste.SetIstwert("MAX_FEINANTEILE", "3.2");
  EXPECT_EQ(liste.FormatErgebnisse(),
            "[V1#UNTERK_KL_D=2@LE_15@16@0]"
            "[V1#UEBERK_GR_D=8@90-99@@0]"
            "[V1#UEBERK_GR_D_MAL_2=16@100@@0]"
            "[V1#ZWSIEB_A0=4 - 8@10 - 25@20@1]"
            "[V1#ZWSIEB_A2=2@<= 15@12@1]"
            "[V1#GROBFEIN=42|CP@]"
            "[V1#MIN_FEINANTEILE=0.063@|@@0@]"
            "[V1#MAX_FEINANTEILE=0.063@f<t>3|LE_3@3.2@1@f<t>3|LE_3]");
}

TEST_F(EineVorsch, RowsAreDrawnWithTheirLabelsAndPainters) {
  liste.SetVorschrift("V1", false);
  liste.SetIstwert("GROBFEIN", "42|CP");
  liste.SetIstwert("MAX_FEINANTEILE", "3.6");
  liste.SetIstwert("ZWSIEB_A0", "20");
  RecordingCanvas canvas;
  const RectF zelle{0, 0, 150, 20};
  const auto draw = [&](const char* key, int column) {
    canvas.Clear();
    liste.DrawCell(canvas, liste.FindRow(key), column, zelle);
    return canvas.Texts();
  };
  EXPECT_EQ(draw("GROBFEIN", Liste::kSpalteKey), (std::vector<std::string>{"Grobheit/Feinheit bei 0.5mm "}));
  EXPECT_EQ(draw("GROBFEIN", Liste::kSpalteSoll), (std::vector<std::string>{"ermitteln"}));
  EXPECT_EQ(draw("GROBFEIN", Liste::kSpalteIstwert), (std::vector<std::string>{"42 CP"}));
  EXPECT_EQ(draw("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), (std::vector<std::string>{"f", "4   ", "<=4"}));
  EXPECT_EQ(draw("MAX_FEINANTEILE", Liste::kSpalteErfuellt), (std::vector<std::string>{"nein"}));
  EXPECT_EQ(draw("UEBERK_GR_D", Liste::kSpalteSoll), (std::vector<std::string>{"90-99"}));
  EXPECT_EQ(draw("ZWSIEB_A0", Liste::kSpalteSoll), (std::vector<std::string>{"4-8", "10-25"}));
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Text)[0].pen, kAnforderungLabelFarbe);
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::FillRect)[0].pen, kFarbeErfuellt);
  EXPECT_EQ(draw("ZWSIEB_A1", Liste::kSpalteIstKategorie), (std::vector<std::string>{}));
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::FillRect)[0].pen, kFarbeSchaltflaeche) << "a row without verdict";
}

}  // namespace
