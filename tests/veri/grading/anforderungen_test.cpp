#include "veri/grading/anforderungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/siebkurve.h"
#include "veri/specs/material.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

void PrintTo(const VSE_DREIECK& d, std::ostream* os) {
  *os << "{" << int(d.kind) << ", " << d.size << ", " << d.percentage << "}";
}

namespace {

using Liste = CSollListCtrl_eineVorsch;

// Passing 3, 18, 42, 71 and 96 % at 0.063, 0.5, 2, 8 and 16 mm, the
// oversize row above 16 mm last.
class Anforderungen : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("SIEBTURM", "0.063 0.5 2 8 16");
    material.SetValue("KL_D", "2");
    material.SetValue("GR_D", "16");
    material.SetValue("KL_D_DURCH_2", "1");
    material.SetValue("GR_D_MAL_14", "22.4");
    material.SetValue("GR_D_MAL_2", "32");
    nennkornsiebe = {{"2", "2"}, {"16", "16"}, {"32", "31.5"}};

    // V1: a bit of everything, some of it not met.
    material.SetAnforderung("V1", "UNTERK_KL_D_DURCH_2", "0-35");
    material.SetAnforderung("V1", "UNTERK_KL_D", "LE_15");
    material.SetAnforderung("V1", "UEBERK_GR_D", "90-99");
    material.SetAnforderung("V1", "UEBERK_GR_D_MAL_14", "100");
    material.SetAnforderung("V1", "ZWSIEB_A0", "1|8||60|SP|80|1|1");
    material.SetAnforderung("V1", "ZWSIEB_A1", "1|2|8|10|SP|25|1|0");
    material.SetAnforderung("V1", "ZWSIEB_B0", "0|1|||LE|50|1|1");
    material.SetAnforderung("V1", "ZWSIEB_B1", "1|0.5|||LE|20|1|0");
    material.SetAnforderung("V1", "ZWSIEB_B2", "1|16|||GE|90|0|1");
    material.SetAnforderung("V1", "ZWSIEB_C0", "1|2|8|10|SP|30|1|1");
    material.SetAnforderung("V1", "ZWSIEB_C1", "1|3|16|20|SP|30|1|1");
    material.SetAnforderung("V1", "ZWSIEB_C2", "0|2|8|10|SP|30|1|1");
    material.SetAnforderung("V1", "GROBFEIN", "1");
    material.SetAnforderung("V1", "FEINHEITSIEBLINIE", "1");
    material.SetAnforderung("V1", "MIN_FEINANTEILE", "|x|f<t>NR|GE_5|[f<t>5@GE_5]");
    material.SetAnforderung("V1", "MAX_FEINANTEILE", "|x|f<t>4|LE_4|[f<t>3@LE_3][f<t>4@LE_4]");
    material.SetAnforderung("V1", "SOLLKURVEN",
                            "[0/32][Gk][0.063 0|2 30|16 85][0.063 5|2 50|16 100][allg]\xBF[x][y][0,5 10|8 60][][SDV]");
    // V2: reports a met fines requirement with its own category; its only
    // other requirement fails only for want of oversize.
    material.SetAnforderung("V2", "UEBERK_GR_D_MAL_14", "90-99");
    material.SetAnforderung("V2", "MAX_FEINANTEILE", "|x|f<t>4|LE_4|[f<t>3@LE_3][f<t>4@LE_4]");
    // V3: nothing to judge.
    material.SetAnforderung("V3", "RELEVANT", "1");

    vorschriften = {{"V1", "TL 1", "", "", ""}, {"V2", "TL 2", "", "", "1"}, {"V3", "TL 3", "", "", ""}};
    liste.SetMaterial(&material);
    liste.SetVorschriften(vorschriften);
    liste.SetKeinUeberkorn(false);

    zeilen = {{"30.0", "3.0", "3.0"},  {"150.0", "15.0", "18"}, {"240.0", "24.0", "42"},
              {"290.0", "29.0", "71"}, {"250.0", "25.0", "96"}, {"40.0", "4.0", "100"}};
  }

  void Evaluate(const char* id, bool keepEmpty = true) {
    liste.SetVorschrift(id, keepEmpty);
    model = CLogDia_generic();
    EvaluateAnforderungen(model, material, nennkornsiebe, id, zeilen, kurve, liste, dreiecke);
  }

  const std::string& Cell(const char* key, int column) const { return liste.GetCell(liste.FindRow(key), column); }

  CMaterial material;
  Nennkornsiebe nennkornsiebe;
  VorschriftListe vorschriften;
  Liste liste;
  std::vector<KornZeile> zeilen;
  CLogDia_generic model;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> dreiecke;
};

TEST_F(Anforderungen, ChartModelHoldsGridCurveAndTargetCurves) {
  Evaluate("V1");
  EXPECT_EQ(model.xAchse.mode, CIntervall2::kLogarithmic);
  EXPECT_EQ(model.xAchse.valueStart, 0.02);
  EXPECT_EQ(model.xAchse.valueEnd, 100);
  EXPECT_EQ(model.yAchse.mode, CIntervall2::kLinear);
  EXPECT_EQ(model.yAchse.valueEnd, 100);
  EXPECT_EQ(model.gitterLinien.size(), 36u + 11u);

  // Five sieves: the oversize row is no point of the curve.
  ASSERT_EQ(model.kurvenPunkte.size(), 5u);
  EXPECT_EQ(model.kurvenLinien.size(), 4u);
  EXPECT_DOUBLE_EQ(model.kurvenPunkte[2].x, model.xAchse.ToScreen(2));
  EXPECT_DOUBLE_EQ(model.kurvenPunkte[2].y, 0.42);
  ASSERT_EQ(kurve.Punkte().size(), 5u);
  double p = 0;
  ASSERT_TRUE(kurve.GetDurchgang(8, p));
  EXPECT_EQ(p, 71);

  // The first target curve as limit lines, the second as declared values.
  EXPECT_EQ(model.grenzLinien.size(), 4u);
  ASSERT_EQ(model.mdvDreiecke.size(), 2u);
  EXPECT_EQ(model.mdvDreiecke[0].kind, 1);
  EXPECT_DOUBLE_EQ(model.mdvDreiecke[0].x, model.xAchse.ToScreen(0.5));
  EXPECT_DOUBLE_EQ(model.mdvDreiecke[1].y, 0.6);
}

TEST_F(Anforderungen, ActualValuesAreJudgedByTheList) {
  liste.SetVorschrift("V1", true);
  liste.SetIstwert("ZWSIEB_B0", "33");  // not in force: the evaluation leaves it
  liste.SetIstwert("ZWSIEB_C2", "33");  // not in force: the evaluation empties it
  model = CLogDia_generic();
  EvaluateAnforderungen(model, material, nennkornsiebe, "V1", zeilen, kurve, liste, dreiecke);

  struct Case {
    const char* key;
    const char* istwert;
    const char* erfuellt;
  };
  const Case cases[] = {
      {"UNTERK_KL_D_DURCH_2", "30", "ja"},  // 1 mm halfway between 0.5 and 2 mm on the log axis
      {"UNTERK_KL_D", "42", "nein"},        // at the nominal size of d
      {"UEBERK_GR_D", "96", "ja"},
      {"UEBERK_GR_D_MAL_14", "100", "ja"},  // above the largest sieve
      {"UEBERK_GR_D_MAL_2", "100", ""},     // no requirement: not judged
      {"ZWSIEB_A0", "71", "ja"},
      {"ZWSIEB_A1", "29", "nein"},  // passing difference on the curve
      {"ZWSIEB_A2", "", ""},
      {"ZWSIEB_B0", "33", "ja"},
      {"ZWSIEB_B1", "18", "ja"},
      {"ZWSIEB_B2", "96", "ja"},
      {"ZWSIEB_C0", "29", "ja"},  // the sieves of the fraction table
      {"ZWSIEB_C1", "25", "ja"},  // 3 mm: the sieve at or above it, 8 mm
      {"ZWSIEB_C2", "", ""},
      {"GROBFEIN", "18|CP", "ermittelt"},
      {"FEINHEITSIEBLINIE", "4.3|", "ermittelt"},  // FM 4.33: no category
      {"MIN_FEINANTEILE", "3.0", "nein"},
      {"MAX_FEINANTEILE", "3.0", "ja"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cell(c.key, Liste::kSpalteIstwert), c.istwert) << c.key;
    EXPECT_EQ(Cell(c.key, Liste::kSpalteErfuellt), c.erfuellt) << c.key;
  }
  EXPECT_EQ(Cell("MIN_FEINANTEILE", Liste::kSpalteIstKategorie), "");
  EXPECT_EQ(Cell("MAX_FEINANTEILE", Liste::kSpalteIstKategorie), "f<t>3|LE_3");
  EXPECT_EQ(liste.GetErfuelltStatus(), "2");
}

TEST_F(Anforderungen, ResultGroupsOfASpecification) {
  Evaluate("V1");
  EXPECT_EQ(liste.FormatErgebnisse(),
            "[V1#UNTERK_KL_D_DURCH_2=1@0-35@30@1]"
            "[V1#UNTERK_KL_D=2@LE_15@42@0]"
            "[V1#UEBERK_GR_D=16@90-99@96@1]"
            "[V1#UEBERK_GR_D_MAL_14=22.4@100@100@1]"
            "[V1#ZWSIEB_A0=8@60 - 80@71@1]"
            "[V1#ZWSIEB_A1=2 - 8@10 - 25@29@0]"
            "[V1#ZWSIEB_B1=0.5@<= 20@18@1]"
            "[V1#ZWSIEB_C0=2 - 8@10 - 30@29@1]"
            "[V1#ZWSIEB_C1=3 - 16@20 - 30@25@1]"
            "[V1#GROBFEIN=18|CP@]"
            "[V1#FEINHEITSIEBLINIE=4.3|@]"
            "[V1#MIN_FEINANTEILE=0.063@f<t>NR|GE_5@3.0@0@]"
            "[V1#MAX_FEINANTEILE=0.063@f<t>4|LE_4@3.0@1@f<t>3|LE_3]");
}

TEST_F(Anforderungen, MarksOfTheLimits) {
  Evaluate("V1");
  // The editor gets the range and fines limits.
  EXPECT_EQ(dreiecke, (std::vector<VSE_DREIECK>{{0, 1, 35},  // 0-35: no lower mark at 0
                                                {1, 16, 90},
                                                {0, 16, 99},
                                                {1, 22.4, 100},
                                                {1, 0.063, 5},
                                                {0, 0.063, 4}}));
  // The chart adds the intermediate sieves at one sieve, outlined where
  // field 7 is not "1"; the marks text takes the filled ones.
  ASSERT_EQ(model.dreiecke.size(), 10u);
  const LDG_DREIECK& b1 = model.dreiecke[8];
  EXPECT_EQ(b1.kind, 0);
  EXPECT_EQ(b1.outline, 1);
  EXPECT_EQ(b1.xValue, 0.5);
  EXPECT_EQ(b1.yValue, 20);
  EXPECT_DOUBLE_EQ(b1.x, model.xAchse.ToScreen(0.5));
  EXPECT_DOUBLE_EQ(b1.y, 0.2);
  EXPECT_EQ(kornsummenlinie::DreieckeText(model.dreiecke),
            "[r|1.000|35.000][h|16.000|90.000][r|16.000|99.000][h|22.400|100.000][h|0.063|5.000][r|0.063|4.000]"
            "[h|8.000|60.000][r|8.000|80.000][h|16.000|90.000]");

  // Painting again gives the same, nothing doubled.
  std::vector<VSE_DREIECK> first = dreiecke;
  std::string firstText = kornsummenlinie::DreieckeText(model.dreiecke);
  Evaluate("V1", false);
  EXPECT_EQ(dreiecke, first);
  EXPECT_EQ(kornsummenlinie::DreieckeText(model.dreiecke), firstText);
}

TEST_F(Anforderungen, EverySpecificationIsJudgedOnOk) {
  VorschriftenUrteil urteil =
      BewerteVorschriften(vorschriften, material, nennkornsiebe, zeilen, kurve, liste, dreiecke);
  EXPECT_EQ(urteil.statusZiffern, "229");
  EXPECT_EQ(kornsummenlinie::StatusCode(urteil.statusZiffern, false), "2");
  EXPECT_TRUE(urteil.ergebnisse.starts_with("[V1#UNTERK_KL_D_DURCH_2=1@0-35@30@1]"));
  // A met fines requirement of V2 shows its own category; the oversize
  // limit is not met at 100 %. The fines rows are always written.
  EXPECT_TRUE(
      urteil.ergebnisse.ends_with("[V1#MAX_FEINANTEILE=0.063@f<t>4|LE_4@3.0@1@f<t>3|LE_3]"
                                  "[V2#UEBERK_GR_D_MAL_14=22.4@90-99@100@0][V2#MIN_FEINANTEILE=0.063@|@3.0@0@]"
                                  "[V2#MAX_FEINANTEILE=0.063@f<t>4|LE_4@3.0@1@f<t>4|LE_4]"
                                  "[V3#MIN_FEINANTEILE=0.063@|@3.0@0@][V3#MAX_FEINANTEILE=0.063@|@3.0@0@]"))
      << urteil.ergebnisse;
  EXPECT_EQ(liste.GetVorschriftId(), "V3") << "the list is left at the last specification";
  EXPECT_TRUE(dreiecke.empty());

  // Without oversize in the sample a failure at 100 % passing counts as met.
  liste.SetKeinUeberkorn(true);
  urteil = BewerteVorschriften(vorschriften, material, nennkornsiebe, zeilen, kurve, liste, dreiecke);
  EXPECT_EQ(urteil.statusZiffern, "219");
  EXPECT_EQ(kornsummenlinie::StatusCode(urteil.statusZiffern, true), "4");

  EXPECT_EQ(BewerteVorschriften({}, material, nennkornsiebe, zeilen, kurve, liste, dreiecke).statusZiffern, "");
}

TEST_F(Anforderungen, AJudgingMadeReadyOnceGivesWhatEvaluatingEachSpecificationGives) {
  // Many analyses, one after the other through the same judging: curves
  // that pass and fail, rows cut short, values with and without decimals.
  for (bool keinUeberkorn : {false, true}) {
    liste.SetKeinUeberkorn(keinUeberkorn);
    CSiebanalyseBewertung bewertung(liste, vorschriften, material, nennkornsiebe);
    std::mt19937 random(11);
    for (int n = 0; n < 300; ++n) {
      double sum = 0;
      for (size_t i = 0; i + 1 < zeilen.size(); ++i) {
        sum += std::uniform_real_distribution<double>(0, 40)(random);
        zeilen[i].durchgang = FormatDouble(std::min(sum, 100.0), n % 3 == 0 ? 0 : 1);
        zeilen[i].auswaage = n % 17 == 5 && i == 3 ? "" : "1";
      }
      const VorschriftenUrteil urteil = bewertung.Bewerte(zeilen);

      VorschriftenUrteil erwartet;
      Liste einzeln = liste;
      for (const VORSCHRIFT& v : vorschriften) {
        einzeln.SetVorschrift(v.ID, true);
        CLogDia_generic scratch;
        EvaluateAnforderungen(scratch, material, nennkornsiebe, v.ID, zeilen, kurve, einzeln, dreiecke);
        erwartet.ergebnisse += einzeln.FormatErgebnisse();
        erwartet.statusZiffern += einzeln.GetErfuelltStatus();
      }
      ASSERT_EQ(urteil.ergebnisse, erwartet.ergebnisse) << "analysis " << n;
      ASSERT_EQ(urteil.statusZiffern, erwartet.statusZiffern) << "analysis " << n;
    }
  }
}

TEST_F(Anforderungen, MissingSizesAndRowsGiveEmptyValues) {
  material.SetValue("KL_D", "0");  // not a nominal sieve
  material.SetAnforderung("V1", "UNTERK_KL_D", "0-5");
  zeilen[3].auswaage.clear();  // the fraction table ends before 8 mm
  Evaluate("V1");
  EXPECT_EQ(Cell("UNTERK_KL_D", Liste::kSpalteIstwert), "");
  EXPECT_EQ(Cell("UNTERK_KL_D", Liste::kSpalteErfuellt), "");
  EXPECT_EQ(dreiecke.size(), 6u) << "no mark of 0-5 without a size";
  for (const auto& d : dreiecke) EXPECT_GT(d.size, 0);
  EXPECT_EQ(Cell("ZWSIEB_C0", Liste::kSpalteIstwert), "");
  EXPECT_EQ(Cell("ZWSIEB_A1", Liste::kSpalteIstwert), "29") << "the curve still has the passing";

  // No rows at all: no curve, nothing reached.
  zeilen.clear();
  Evaluate("V1");
  EXPECT_TRUE(model.kurvenPunkte.empty());
  EXPECT_TRUE(kurve.Punkte().empty());
  EXPECT_EQ(Cell("UEBERK_GR_D", Liste::kSpalteIstwert), "");
  EXPECT_EQ(Cell("GROBFEIN", Liste::kSpalteIstwert), "");
  EXPECT_EQ(liste.GetErfuelltStatus(), "9");
}

TEST(AnforderungsDreiecke, RangeTexts) {
  struct Case {
    const char* text;
    const char* size;
    std::vector<VSE_DREIECK> marks;
  };
  const std::vector<Case> cases = {
      {"0-15", "4", {{0, 4, 15}}},           // 0 is not above 0.1
      {"90 - 100 - ", "16", {{1, 16, 90}}},  // trimmed; 100 is not below 99.9
      {"5-95", "8", {{1, 8, 5}, {0, 8, 95}}},
      {"0.2-99.8", "8", {{1, 8, 0.2}, {0, 8, 99.8}}},
      {"100", "22.4", {{1, 22.4, 100}}},
      {" 100 ", "22.4", {{1, 22.4, 100}}},
      {"LE_10", "8", {}},
      {"-", "8", {}},
      {"", "8", {}},
      {"5-95", "", {}},  // no size, no place on the axis
      {"5-95", "0", {}},
  };
  for (const auto& c : cases) {
    CLogDia_generic model;
    model.BuildGrid(0.02, 100);
    std::vector<VSE_DREIECK> marks;
    AddBereichDreiecke(c.text, marks, model, c.size);
    EXPECT_EQ(marks, c.marks) << c.text;
    ASSERT_EQ(model.dreiecke.size(), c.marks.size()) << c.text;
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(model.dreiecke[i].kind, c.marks[i].kind);
      EXPECT_EQ(model.dreiecke[i].outline, 0);
      EXPECT_EQ(model.dreiecke[i].xValue, c.marks[i].size);
      EXPECT_EQ(model.dreiecke[i].yValue, c.marks[i].percentage);
    }
  }
}

TEST(AnforderungsDreiecke, FinesAndIntermediateSieves) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  std::vector<VSE_DREIECK> marks;
  AddOperatorDreieck("x|y|f<t>5|LE_5|", marks, model, "0.063");
  AddOperatorDreieck("x|y|f|GT_2|", marks, model, "0.063");
  AddOperatorDreieck("x|y|f|EQ_2|", marks, model, "0.063");
  AddOperatorDreieck("x|y|f|GE_|", marks, model, "0.063");
  AddOperatorDreieck("", marks, model, "0.063");
  EXPECT_EQ(marks, (std::vector<VSE_DREIECK>{{0, 0.063, 5}, {1, 0.063, 2}}));
  ASSERT_EQ(model.dreiecke.size(), 2u);

  // Intermediate sieves mark the chart only.
  struct Case {
    const char* record;
    const char* size;
    std::vector<LDG_DREIECK> marks;  // kind, outline, x value, y value
  };
  auto mark = [](unsigned char kind, int outline, double x, double y) {
    LDG_DREIECK d;
    d.kind = kind;
    d.outline = outline;
    d.xValue = x;
    d.yValue = y;
    return d;
  };
  const std::vector<Case> cases = {
      {"1|4||80|SP|99.9||1", "", {mark(1, 0, 4, 80)}},
      {"1|4||0.01|SP|40||0", "", {mark(0, 1, 4, 40)}},
      {"1|4||10|SP|40||1", "", {mark(1, 0, 4, 10), mark(0, 0, 4, 40)}},
      {"1|4|||LT|40||1", "", {mark(0, 0, 4, 40)}},
      {"1|4||30|GE|40||", "", {mark(1, 1, 4, 40)}},  // the single limit stands in field 5
      {"1|4|||GT|40||1", "8", {mark(1, 0, 8, 40)}},  // a size handed in counts
      {"1|4|||EQ|40||1", "", {}},
      {"1|2|8|10|SP|40||1", "", {}},  // two sieves
      {"0|4||10|SP|40||1", "", {}},   // not in force
  };
  for (const auto& c : cases) {
    CLogDia_generic chart;
    chart.BuildGrid(0.02, 100);
    AddZwSiebDreiecke(c.record, chart, c.size);
    ASSERT_EQ(chart.dreiecke.size(), c.marks.size()) << c.record;
    for (size_t i = 0; i < c.marks.size(); ++i) {
      EXPECT_EQ(chart.dreiecke[i].kind, c.marks[i].kind) << c.record;
      EXPECT_EQ(chart.dreiecke[i].outline, c.marks[i].outline) << c.record;
      EXPECT_EQ(chart.dreiecke[i].xValue, c.marks[i].xValue) << c.record;
      EXPECT_EQ(chart.dreiecke[i].yValue, c.marks[i].yValue) << c.record;
    }
  }
}

}  // namespace
