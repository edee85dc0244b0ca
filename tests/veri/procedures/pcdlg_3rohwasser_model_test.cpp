#include "veri/procedures/pcdlg_3rohwasser_model.h"

#include <gtest/gtest.h>

#include <map>

#include "common/record_string.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/soll_liste_eine_anford.h"

namespace {

using Model = C_PCDlg_3rohwasserModel;

// The dialog of criterion 7 or 8 on a material whose specification V1 has a
// requirement for it.
class DreiRohWasser : public ::testing::Test {
 protected:
  Model& Open(int id, const std::string& ergebnis = "",
              const std::string& anforderung = "||NURERMITTELN|NURERMITTELN|") {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "2/8 Splitt");
    material.SetAnforderung("V1", FindPruefkriterium(id).code, anforderung);
    vorschriften = {{"V1", "TL V1", "EN V1", "Beton", ""}};
    model = std::make_unique<Model>(id);
    model->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    model->ergebnis = ergebnis;
    model->material = &material;
    model->vorschriften = &vorschriften;
    model->Load();
    return *model;
  }

  // Types a row of four values (empty texts for none).
  void Zeile(int zeile, std::array<std::string, 4> werte) { model->werte[static_cast<size_t>(zeile)] = werte; }

  CMaterial material;
  VorschriftListe vorschriften;
  std::unique_ptr<Model> model;
};

// A starter that types weighings into the sheet and confirms it, or cancels.
BlattStarter Starter(std::map<int, std::string> eingaben, bool ok, std::string* art = nullptr,
                     std::string* titel = nullptr) {
  return [=](CPCBerDlgModel& blatt) {
    if (art) *art = blatt.art == BlattArt::DreiRohWassKorb ? "Korb" : "Pyknometer";
    if (titel) *titel = blatt.titel;
    for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
    return ok;
  };
}

TEST_F(DreiRohWasser, MeansPerRowAndTheRecordWithAllSixteenValues) {
  Open(7);
  Zeile(0, {"2,6", "2.62", "", "2.605"});
  Zeile(1, {"2.7", "", "", ""});
  Zeile(2, {"2.65", "", "", ""});
  Zeile(3, {"1", "1.25", "", ""});
  model->pruefdatum = "04.2024";
  model->pruefkoernung = "2/8";
  model->BuildRecord();  // recalculates first
  EXPECT_EQ(model->werte[0], (std::array<std::string, 4>{"2.60", "2.62", "", "2.61"}));
  EXPECT_EQ(model->mittelwerte, (std::array<std::string, 4>{"2.61", "2.70", "2.65", "1.2"}));
  EXPECT_TRUE(model->alleMittelwerte);
  EXPECT_EQ(model->ergebnis,
            "[1][2/8 Splitt{{ERGAENZENDE_BEZ}}|04.2024|2/8|2.60;2.62;;2.61;2.70;;;;2.65;;;;1.0;1.3;;;]"
            "[2.61;2.70;2.65;1.2;][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(model->erfuelltStatus, "0") << "determined once every row has a mean";

  // A row without values: no mean, the record starts "[0]", nothing judged.
  Zeile(2, {"", "", "", ""});
  model->BuildRecord();
  EXPECT_EQ(model->mittelwerte[2], "");
  EXPECT_FALSE(model->alleMittelwerte);
  EXPECT_EQ(GetEnclosed(model->ergebnis, '[', ']', 0), "0");
  EXPECT_EQ(GetEnclosed(model->ergebnis, '[', ']', 2), "2.61;2.70;;1.2;");
  EXPECT_EQ(model->erfuelltStatus, "9");

  // Reopening shows the values of the record and computes the means again.
  Open(7, "[1][x|||2.6;;;;2.7;;;;2.65;;;;1.0;;;;][9;9;9;9;]");
  EXPECT_EQ(model->werte[0][0], "2.60");
  EXPECT_EQ(model->mittelwerte, (std::array<std::string, 4>{"2.60", "2.70", "2.65", "1.0"}));
}

// Four means are no one value: a requirement with a criterion to meet is
// not judged (no stand-in value may meet it), for either criterion and any
// criterion form; "nur ermitteln" is "ermittelt".
TEST_F(DreiRohWasser, ACriterionToMeetIsNotJudgedAgainstAStandInValue) {
  for (int id : {7, 8}) {
    for (const char* anforderung :
         {"fg|1||LE_1.5||[@@@@LE_1.5]", "x|y|WA<t>24<n>1|LE_1|[WA<t>24<n>1@LE_1][=IST]", "x|1||GE_0|", "x|1||0-3|"}) {
      Open(id, "", anforderung);
      for (int zeile = 0; zeile < 4; ++zeile) Zeile(zeile, {"1.0", "", "", ""});
      model->BuildRecord();
      ASSERT_TRUE(model->alleMittelwerte);
      EXPECT_EQ(model->sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), "") << id << anforderung;
      EXPECT_EQ(model->erfuelltStatus, "9") << id << anforderung;
      // The evaluated record: the requirement, no category, no verdict.
      const std::vector<VorschriftItem> items = ParseVorschriftItems(model->ergebnisAusgewertet);
      ASSERT_EQ(items.size(), 1u);
      const std::string bewertung = GetEnclosed(items[0].text, '[', ']', 4);
      EXPECT_EQ(GetField(bewertung, '|', 1) + "|" + GetField(bewertung, '|', 2), "|") << bewertung;
    }
    Open(id);
    for (int zeile = 0; zeile < 4; ++zeile) Zeile(zeile, {"1.0", "", "", ""});
    model->BuildRecord();
    EXPECT_EQ(model->sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), "ermittelt") << id;
  }
}

TEST_F(DreiRohWasser, ATextThatIsNoNumberIsKeptAndNotCounted) {
  Open(8);
  Zeile(0, {"2.60", "abc", "", ""});
  Zeile(1, {"k.A.", "", "", ""});
  Zeile(2, {"2.65", "", "", ""});
  Zeile(3, {"1.0", "x;y", "", ""});
  model->BuildRecord();
  EXPECT_EQ(model->werte[0][1], "abc");
  EXPECT_EQ(model->mittelwerte[0], "2.60") << "not (2.60 + 0.00) / 2";
  EXPECT_EQ(model->mittelwerte[1], "") << "a row of texts has no mean";
  EXPECT_FALSE(model->alleMittelwerte);
  EXPECT_EQ(GetField(GetEnclosed(model->ergebnis, '[', ']', 1), '|', 3), "2.60;abc;;;k.A.;;;;2.65;;;;1.0;x,y;;;")
      << "a typed text cannot break the value list";
}

TEST_F(DreiRohWasser, CriterionSevenOpensThePycnometerAndEightTheBasket) {
  const std::map<int, std::string> pyknometer = {
      {1435, "50"}, {1499, "300"}, {1419, "700"}, {1459, "855"}, {1473, "252.5"}};
  const std::map<int, std::string> korb = {{1419, "250"}, {1459, "155"}, {1473, "252.5"}};
  for (auto [id, eingaben, erwartet] : {std::tuple{7, pyknometer, "Pyknometer"}, std::tuple{8, korb, "Korb"}}) {
    Open(id);
    std::string art, titel;
    EXPECT_EQ(model->Berechnen(Starter(eingaben, true, &art, &titel)), BlattAufruf::Bestaetigt) << id;
    EXPECT_EQ(art, erwartet);
    EXPECT_EQ(titel, model->Title());
    EXPECT_EQ(model->werte[0][0], "2.56") << id;
    EXPECT_EQ(model->werte[1][0], "2.63") << id;
    EXPECT_EQ(model->werte[2][0], "2.59") << id;
    EXPECT_EQ(model->werte[3][0], "1.0") << id;
    EXPECT_EQ(model->mittelwerte[0], "2.56") << id;
    EXPECT_EQ(GetField(model->berechnung, '|', 0), "250.00@252.50@1.0@") << id;
  }
}

TEST_F(DreiRohWasser, TheSheetsOkTakesOnlyTheResultsItHas) {
  Open(7);
  Zeile(0, {"2.50", "2.51", "2.52", "2.53"});
  Zeile(3, {"0.9", "0.8", "0.7", "0.6"});
  model->berechnung = "alt";
  // Cancel: nothing changes.
  EXPECT_EQ(model->Berechnen(Starter({{1435, "50"}}, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model->berechnung, "alt");
  EXPECT_EQ(model->werte[0][1], "2.51");

  // Specimen II weighed completely, specimen III without its surface-dry
  // mass (a, no rd, ssd or water absorption); I and IV not at all.
  const std::map<int, std::string> eingaben = {{1436, "50"},  {1483, "300"},   {1430, "700"},
                                               {1470, "855"}, {1474, "252.5"}, {1437, "50"},
                                               {1484, "300"}, {1439, "700"},   {1471, "855"}};
  EXPECT_EQ(model->Berechnen(Starter(eingaben, true)), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->werte[0], (std::array<std::string, 4>{"2.50", "2.56", "2.52", "2.53"}));
  EXPECT_EQ(model->werte[1], (std::array<std::string, 4>{"", "2.63", "2.63", ""}));
  EXPECT_EQ(model->werte[3], (std::array<std::string, 4>{"0.9", "1.0", "0.7", "0.6"}));
  EXPECT_EQ(model->mittelwerte[0], "2.53") << "recalculated";
  EXPECT_EQ(CountFields(model->berechnung, '|'), 9);
}

// A sheet whose specimen lacks the water weighings has no a to give: the
// dialog takes none, so no stand-in value reaches the mean or the record.
TEST_F(DreiRohWasser, ASpecimenWithoutItsWaterWeighingsGivesTheDialogNoValue) {
  const std::map<int, std::string> pyknometer = {{1435, "50"}, {1499, "300"}};
  const std::map<int, std::string> korb = {{1419, "250"}};
  for (auto [id, eingaben] : {std::pair{7, pyknometer}, std::pair{8, korb}}) {
    Open(id);
    EXPECT_EQ(model->Berechnen(Starter(eingaben, true)), BlattAufruf::Bestaetigt) << id;
    for (size_t zeile = 0; zeile < 4; ++zeile) {
      EXPECT_EQ(model->werte[zeile][0], "") << id << " " << zeile;
      EXPECT_EQ(model->mittelwerte[zeile], "") << id << " " << zeile;
    }
    model->BuildRecord();
    EXPECT_EQ(GetEnclosed(model->ergebnis, '[', ']', 0), "0") << id;
    EXPECT_EQ(GetEnclosed(model->ergebnis, '[', ']', 2), ";;;;") << id;
    EXPECT_EQ(model->ergebnis.find("1.00"), std::string::npos) << model->ergebnis;
  }
}

}  // namespace
