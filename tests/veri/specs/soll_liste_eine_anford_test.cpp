#include "veri/specs/soll_liste_eine_anford.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

using Liste = CSollListCtrl_eineAnford;

VORSCHRIFT Vorschrift(const std::string& id) {
  return {id, "TL " + id, "EN " + id, "Asphalt", ""};
}

// A list of the one specification V1 with one requirement, judged against a value.
struct EineZeile {
  EineZeile(int id, const char* key, const char* anforderung, const char* istwert) {
    material.SetAnforderung("V1", key, anforderung);
    liste.SetVorschriften({Vorschrift("V1")});
    liste.SetMaterial(&material);
    liste.LoadAnforderungen(key, id);
    liste.EvaluateIstwert(istwert);
  }
  CMaterial material;
  Liste liste;
};

class EineAnford : public ::testing::Test {
 protected:
  void SetUp() override {
    vorschriften = {Vorschrift("V1"), Vorschrift("V2"), Vorschrift("V3")};
    liste.SetVorschriften(vorschriften);
    liste.SetMaterial(&material);
  }

  // The verdicts of column 3, row by row.
  std::vector<std::string> Verdicts() const {
    std::vector<std::string> result;
    for (int row = 0; row < liste.GetRowCount(); ++row) result.push_back(liste.GetCell(row, Liste::kSpalteErfuellt));
    return result;
  }

  CMaterial material;
  VorschriftListe vorschriften;
  Liste liste;
};

TEST_F(EineAnford, OneRowPerSpecificationWithARequirement) {
  material.SetAnforderung("V1", "LA_SPLITT", "x|y|LA<t>20|LE_20|[LA<t>15@LE_15][LA<t>20@LE_20]");
  material.SetAnforderung("V3", "LA_SPLITT", "x|y|LA<t>25|LE_25|[LA<t>20@LE_20][LA<t>25@LE_25]");
  material.SetAnforderung("V2", "METHYLEN_BLAU", "x|y|MB<t>F<n>10|LE_10|");
  liste.LoadPruefkriteriumAnforderungen(15);
  EXPECT_EQ(liste.GetKey(), "LA_SPLITT");
  EXPECT_EQ(liste.GetPruefkriteriumId(), 15);
  ASSERT_EQ(liste.GetRowCount(), 2);
  EXPECT_EQ(liste.GetCell(0, Liste::kSpalteVorschrift), "TL V1 / EN V1 / Asphalt");
  EXPECT_EQ(liste.GetCell(0, Liste::kSpalteId), "V1");
  EXPECT_EQ(liste.GetCell(1, Liste::kSpalteId), "V3");

  liste.EvaluateIstwert("20.4");
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"ja", "ja"}));
  EXPECT_EQ(liste.GetCell(0, Liste::kSpalteIstKategorie), "LA<t>20|LE_20");
  EXPECT_EQ(liste.GetCell(1, Liste::kSpalteIstKategorie), "LA<t>20|LE_20");
  EXPECT_EQ(liste.GetErfuelltStatus(), "1");

  liste.EvaluateIstwert("22");
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"nein", "ja"}));
  EXPECT_EQ(liste.GetCell(0, Liste::kSpalteIstKategorie), "");
  EXPECT_EQ(liste.GetCell(1, Liste::kSpalteIstKategorie), "LA<t>25|LE_25");
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");

  liste.EvaluateIstwert("");
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(liste.GetCell(1, Liste::kSpalteIstKategorie), "");
  EXPECT_EQ(liste.GetErfuelltStatus(), "9");
}

TEST_F(EineAnford, WithoutRequirementsTheListIsEmpty) {
  liste.LoadAnforderungen("LA_SPLITT", 15);
  EXPECT_EQ(liste.GetRowCount(), 0);
  liste.EvaluateIstwert("20");
  EXPECT_EQ(liste.GetErfuelltStatus(), "9");
  EXPECT_EQ(liste.FillPlatzhalter("{{IST}}"), "");
  EXPECT_EQ(liste.FillNumberedPlatzhalter("{{IST}}", ""), "");
}

TEST_F(EineAnford, OutcomeCodeOfTheVerdicts) {
  material.SetAnforderung("V1", "K", "x|y|A|LE_10|");
  material.SetAnforderung("V2", "K", "x|y|B|NURERMITTELN|");
  material.SetAnforderung("V3", "K", "x|y|C|GE_10|");
  liste.LoadAnforderungen("K", 2);
  liste.EvaluateIstwert("5");
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"ja", "ermittelt", "nein"}));
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");

  Liste zwei;
  zwei.SetVorschriften({Vorschrift("V1"), Vorschrift("V2")});
  zwei.SetMaterial(&material);
  zwei.LoadAnforderungen("K", 2);
  zwei.EvaluateIstwert("5");
  EXPECT_EQ(zwei.GetErfuelltStatus(), "1");

  Liste eine;
  eine.SetVorschriften({Vorschrift("V2")});
  eine.SetMaterial(&material);
  eine.LoadAnforderungen("K", 2);
  eine.EvaluateIstwert("5");
  EXPECT_EQ(eine.GetErfuelltStatus(), "0");
}

TEST_F(EineAnford, ReachedCategoryByCriterion) {
  struct {
    int id;
    const char* key;
    const char* anforderung;
    const char* istwert;
    const char* erfuellt;
    const char* kategorie;
  } faelle[] = {
      {17, "HITZEBEANSPRUCHUNG_LA", "x|y|V<t>LA|LE_5|", "4", "ja", "V<t>LA"},
      {17, "HITZEBEANSPRUCHUNG_LA", "x|y|V<t>LA|LE_5|", "6", "nein", "6"},
      {19, "SONNENBRAND_KOCHEN_LA", "x|y|S<t>LA|LE_8|", "7", "ja", "S<t>LA"},
      {22, "HITZEBEANSPRUCHUNG_SZ", "x|y|V<t>SZ|LE_5|", "5", "ja", "V<t>SZ"},
      {24, "SONNENBRAND_KOCHEN_SZ", "x|y|SB<t>SZ|NURERMITTELN|", "3", "ermittelt", "3"},
      {26, "SONNENBRAND_ABSPLIT_LAS", "x|y|A|LE_5|[A1@LE_3][A2@LE_5]|", "4", "ja", "A2|LE_5"},
      {27, "SONNENBRAND_ZUNAHME_LAS", "x|y|A|LE_5||[@@@Z1@LE_3][@@@Z2@LE_5]", "4", "ja", "Z2|LE_5"},
      {62, "GROBE_ORG_VERUNR", "x|y|frei|augenscheinlich|[m@LE_0.1]", "0.5", "ja", "frei"},
      {62, "GROBE_ORG_VERUNR", "x|y|m<t>LPC|LE_0.1|[m<t>LPC0.1@LE_0.1][m<t>LPC0.5@LE_0.5]", "0.3", "nein",
       "m<t>LPC0.5|LE_0.5"},
      {240, "BRUCHFLAECHIGKEIT_KAT", "x|y|C<t>90/1|- 90-100 LE_1|[C<t>100/0@-@100@0][C<t>90/1@-@90-100@LE_1]",
       "40|55|4|1|95", "ja", "C<t>90/1|- 90-100 LE_1"},
      {240, "BRUCHFLAECHIGKEIT_KAT",
       "x|0|C<t>100/0<n>|*** ohne Pr\xFC"
       "fung ***|[C<t>90/1@-@90-100@LE_1]",
       "40|1|2|30|41", "ja", "C<t>100/0<n>"},
      {2, "METHYLEN_BLAU", "x|y|MB<t>F<n>10|LE_10|[MB<t>F<n>10@LE_10][=IST]", "12", "nein", "12"},
  };
  for (const auto& f : faelle) {
    EineZeile z(f.id, f.key, f.anforderung, f.istwert);
    const Liste& l = z.liste;
    EXPECT_EQ(l.GetCell(0, Liste::kSpalteErfuellt), f.erfuellt) << f.id << " " << f.istwert;
    EXPECT_EQ(l.GetCell(0, Liste::kSpalteIstKategorie), f.kategorie) << f.id << " " << f.istwert;
  }
}

TEST_F(EineAnford, WithoutValueOnlyVisualInspectionShowsACategory) {
  CMaterial m;
  m.SetAnforderung("V1", "GROBE_ORG_VERUNR", "x|y|frei|*** augenscheinlich ***|");
  m.SetAnforderung("V1", "BRUCHFLAECHIGKEIT_KAT", "x|y|C|90 - -|[C<t>NR@-@-@-][C<t>90/1@90-100@-@LE_1]");
  Liste organisch, bruch;
  for (Liste* l : {&organisch, &bruch}) {
    l->SetVorschriften({Vorschrift("V1")});
    l->SetMaterial(&m);
  }
  organisch.LoadAnforderungen("GROBE_ORG_VERUNR", 62);
  bruch.LoadAnforderungen("BRUCHFLAECHIGKEIT_KAT", 240);
  organisch.EvaluateIstwert("");
  bruch.EvaluateIstwert("");
  EXPECT_EQ(organisch.GetCell(0, Liste::kSpalteErfuellt), "");
  EXPECT_EQ(organisch.GetCell(0, Liste::kSpalteIstKategorie), "frei");
  EXPECT_EQ(bruch.GetCell(0, Liste::kSpalteIstKategorie), "") << "no shares: no category reached";
  EXPECT_EQ(bruch.GetErfuelltStatus(), "9");
  bruch.EvaluateIstwert("||40||");
  EXPECT_EQ(bruch.GetCell(0, Liste::kSpalteErfuellt), "") << "only the share 10 to 50: no result";
  EXPECT_EQ(bruch.GetErfuelltStatus(), "9");
}

TEST_F(EineAnford, FillPlatzhalterFramesOneCopyPerSpecification) {
  material.SetAnforderung("V1", "LA_SPLITT", "x|y|LA<t>20|LE_20|[LA<t>15@LE_15][LA<t>20@LE_20]");
  material.SetAnforderung("V2", "LA_SPLITT", "x|y|LA<t>15|LE_15|[LA<t>15@LE_15][LA<t>20@LE_20]");
  liste.LoadAnforderungen("LA_SPLITT", 15);
  liste.EvaluateIstwert("18");
  EXPECT_EQ(liste.FillPlatzhalter("[{{SOLL}}|{{IST}}|{{ERFUELLT}}]"),
            "<\xBF<V1\xBF[LA<t>20|LA<t>20|ja]>\xBF>"
            "<\xBF<V2\xBF[LA<t>15|LA<t>20|nein]>\xBF>");
}

TEST_F(EineAnford, FillNumberedPlatzhalter) {
  material.SetAnforderung("V1", "LA_SPLITT", "x|y|LA<t>20|LE_20|[LA<t>20@LE_20]");
  material.SetAnforderung("V1", "ERGAENZENDE_BEZ", "(Basalt)");
  liste.LoadAnforderungen("LA_SPLITT", 15);
  liste.EvaluateIstwert("19");
  const std::string vorlage = "[{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|{{SOLL}}]{{ERGAENZENDE_BEZ}}";
  EXPECT_EQ(liste.FillNumberedPlatzhalter(vorlage, "2"), "<\xBF<V1\xBF[LA<t>20|LA<t>20|ja|{{SOLL}}] (Basalt)>\xBF>");
  EXPECT_EQ(liste.FillNumberedPlatzhalter("{{SOLL}}{{ERGAENZENDE_BEZ}}", ""),
            "<\xBF<V1\xBF"
            "LA<t>20 (Basalt)>\xBF>");
}

TEST_F(EineAnford, RequiredValueOfTheFilledTextByCriterion) {
  struct {
    int id;
    const char* key;
    const char* anforderung;
    const char* istwert;
    const char* erwartet;
  } faelle[] = {
      {17, "HITZEBEANSPRUCHUNG_LA", "x|y|V<t>LA|LE_5|", "4", "<=5;V<t>LA;ja"},
      {30, "SONNENBRAND_ZUNAHME_SDS", "x|y|SZ|GE_2|[S@GE_2]", "3", ">=2;S;ja"},
      {88, "ROHDICHTE_FUELLER", "x|y|Kat|2.6-2.8|", "2.7", "2.6-2.8;;ja"},
      {100, "ROHDICHTE_SAND", "x|y|Kat|LE_3|", "2.7", "LE_3;;ja"},
      {62, "GROBE_ORG_VERUNR", "x|y|frei|augenscheinlich|", "1", "frei;frei_AUGENSCHEINLICH_;ja"},
      {2, "METHYLEN_BLAU", "x|y|MB<t>F<n>10|LE_10|", "9", "MB<t>F<n>10;;ja"},
      // A plain value requirement names no category: its criterion stands
      // in, so the report can show what was required.
      {2, "METHYLEN_BLAU", "x|1||LE_10|", "9", "LE_10;;ja"},
      {10, "PROCTOR", "|1||GE_1.90||[1.90@@@@GE_XXX]", "1.95", "GE_1.90;;ja"},
  };
  for (const auto& f : faelle) {
    EineZeile z(f.id, f.key, f.anforderung, f.istwert);
    const Liste& l = z.liste;
    EXPECT_EQ(l.FillNumberedPlatzhalter("{{SOLL}};{{IST}};{{ERFUELLT}}", ""),
              "<\xBF<V1\xBF" + std::string(f.erwartet) + ">\xBF>")
        << f.id;
  }
}

// Criteria whose result holds no one value (the particle densities and the
// water absorption): only a requirement to determine is judged, a criterion
// to meet stays unjudged.
TEST_F(EineAnford, AResultWithoutOneValueJudgesOnlyWhatIsToBeDetermined) {
  material.SetAnforderung("V1", "K", "x|y|A|LE_1.5|[A@LE_1.5][=IST]");
  material.SetAnforderung("V2", "K", "||NURERMITTELN|NURERMITTELN|");
  material.SetAnforderung("V3", "K", "x|y||GE_2.0|");
  liste.LoadAnforderungen("K", 7);
  liste.EvaluateErmittelt(true);
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"", "ermittelt", ""}));
  for (int row = 0; row < 3; ++row) EXPECT_EQ(liste.GetCell(row, Liste::kSpalteIstKategorie), "") << row;
  EXPECT_EQ(liste.GetErfuelltStatus(), "0");
  liste.EvaluateErmittelt(false);
  EXPECT_EQ(Verdicts(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(liste.GetErfuelltStatus(), "9");
}

TEST_F(EineAnford, RowsShowTheirVerdictColourAndMarkup) {
  material.SetAnforderung("V1", "K", "x|y|A|LE_10|[A<t>1@LE_10]");
  material.SetAnforderung("V2", "K", "x|y|NURERMITTELN|NURERMITTELN|");
  material.SetAnforderung("V3", "K", "x|y|C|GE_10|");
  liste.LoadAnforderungen("K", 2);
  liste.EvaluateIstwert("5");
  EXPECT_EQ(liste.GetRowColor(0), kFarbeErfuellt);
  EXPECT_EQ(liste.GetRowColor(1), kFarbeErmittelt);
  EXPECT_EQ(liste.GetRowColor(2), kFarbeNichtErfuellt);
  liste.EvaluateIstwert("");
  EXPECT_EQ(liste.GetRowColor(0), std::nullopt);

  liste.EvaluateIstwert("5");
  RecordingCanvas canvas;
  const RectF zelle{0, 0, 130, 20};
  liste.DrawCell(canvas, 1, Liste::kSpalteSoll, zelle);
  liste.DrawCell(canvas, 0, Liste::kSpalteIstKategorie, zelle);
  liste.DrawCell(canvas, 0, Liste::kSpalteSoll, zelle);
  auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].pen, kFarbeErmittelt);
  EXPECT_EQ(fills[1].pen, kFarbeErfuellt);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"nur ermitteln", "A", "1   ", "<=10", "A   ", "<=10"}));
  auto texts = canvas.ItemsOf(DrawnItem::Kind::TextInRect);
  EXPECT_DOUBLE_EQ(texts[0].points[0].x, 3) << "cell text starts 3 pixels in";
}

TEST_F(EineAnford, EveryChangeIsReported) {
  int changes = 0;
  liste.SetChangedCallback([&] { ++changes; });
  material.SetAnforderung("V1", "K", "x|y|A|LE_10|");
  liste.LoadAnforderungen("K", 2);
  liste.EvaluateIstwert("5");
  EXPECT_EQ(changes, 2);
}

}  // namespace
