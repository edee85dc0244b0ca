#include "veri/grading/siebanforderungen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "veri/specs/material.h"

namespace {

// Passing 3, 18, 42, 71 and 96 % at 0.063, 0.5, 2, 8 and 16 mm, the
// oversize row last; d = 2, D = 16.
class SiebAnforderungen : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("SIEBTURM", "0.063 0.5 2 8 16");
    material.SetValue("KL_D", "2");
    material.SetValue("GR_D", "16");
    material.SetValue("KL_D_DURCH_2", "1");
    material.SetValue("GR_D_MAL_14", "22.4");
    material.SetAnforderung("V1", "UNTERK_KL_D_DURCH_2", "0-35");
    material.SetAnforderung("V1", "UNTERK_KL_D", "0-10");
    material.SetAnforderung("V1", "UEBERK_GR_D", "90-99");
    material.SetAnforderung("V1", "UEBERK_GR_D_MAL_14", "100");
    material.SetAnforderung("V1", "UEBERK_GR_D_MAL_2", "100");  // 2 D: the material gives no size
    material.SetAnforderung("V1", "ZWSIEB_A0", "1|8||60|SP|80|1|1");
    material.SetAnforderung("V1", "ZWSIEB_A1", "1|2|8|10|SP|25|1|0");
    material.SetAnforderung("V1", "ZWSIEB_B0", "0|1|||LE|50|1|1");
    material.SetAnforderung("V1", "ZWSIEB_B1", "1|0.5|||LE|20|0|0");
    material.SetAnforderung("V1", "ZWSIEB_C1", "1|3|16|20|SP|30|1|1");
    material.SetAnforderung("V1", "GROBFEIN", "1");
    material.SetAnforderung("V1", "FEINHEITSIEBLINIE", "0");
    material.SetAnforderung("V1", "MAX_FEINANTEILE", "|x|f<t>4|LE_4|[f<t>3@LE_3][f<t>4@LE_4]");
    // V2: its only requirement fails for want of oversize (100 % at 1.4 D).
    material.SetAnforderung("V2", "UEBERK_GR_D_MAL_14", "90-99");
  }

  std::vector<SiebAnforderung> Build(const char* id, bool keinUeberkorn = false) const {
    return BuildSiebAnforderungen(material, nennkornsiebe, id, zeilen, keinUeberkorn);
  }

  CMaterial material;
  Nennkornsiebe nennkornsiebe{{"2", "2"}, {"16", "16"}};
  std::vector<KornZeile> zeilen{{"30.0", "3.0", "3.0"},  {"150.0", "15.0", "18"}, {"240.0", "24.0", "42"},
                                {"290.0", "29.0", "71"}, {"250.0", "25.0", "96"}, {"40.0", "4.0", "100"}};
};

TEST_F(SiebAnforderungen, TheRowsTheDialogListsInItsWordsWithTheirVerdicts) {
  struct Erwartet {
    const char* key;
    const char* art;
    const char* sieb;
    const char* anforderung;
    const char* istwert;
    std::optional<Urteil> urteil;
  };
  const Erwartet erwartet[] = {
      {"UNTERK_KL_D_DURCH_2", "Unterkorn bei d/2", "1", "0-35", "30", Urteil::Erfuellt},
      {"UNTERK_KL_D", "Unterkorn bei d", "2", "0-10", "42", Urteil::NichtErfuellt},
      {"UEBERK_GR_D",
       "\xDC"
       "berkorn bei D",
       "16", "90-99", "96", Urteil::Erfuellt},
      {"UEBERK_GR_D_MAL_14",
       "\xDC"
       "berkorn bei 1.4D",
       "22.4", "100", "100", Urteil::Erfuellt},
      {"UEBERK_GR_D_MAL_2",
       "\xDC"
       "berkorn bei 2D",
       "", "100", "", std::nullopt},
      {"ZWSIEB_A0", "Zwischensieb", "8", "60-80", "71", Urteil::Erfuellt},
      {"ZWSIEB_A1", "Zwischensieb", "2-8", "10-25", "29", Urteil::NichtErfuellt},
      {"ZWSIEB_B1", "Werktypische Toleranz", "0.5", "<=20", "18", Urteil::Erfuellt},
      {"ZWSIEB_C1", "Differenz der Siebdurchg\xE4nge", "3-16", "20-30", "25", Urteil::Erfuellt},
      {"GROBFEIN", "Grobheit/Feinheit bei 0.5mm", "0.5", "ermitteln", "18 CP", Urteil::NurErmittelt},
      {"MAX_FEINANTEILE", "max. Feinanteile <= 0.063", "0.063", "f<t>4   <=4", "3.0 (f<t>3)", Urteil::Erfuellt},
  };
  const std::vector<SiebAnforderung> zeilen = Build("V1");
  ASSERT_EQ(zeilen.size(), std::size(erwartet))
      << "not in force (B0) and not asked for (fineness modulus) are left out";
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const Erwartet& e = erwartet[i];
    EXPECT_EQ(zeilen[i].key, e.key);
    EXPECT_EQ(zeilen[i].art, e.art) << e.key;
    EXPECT_EQ(zeilen[i].sieb, e.sieb) << e.key;
    EXPECT_EQ(zeilen[i].anforderung, e.anforderung) << e.key;
    EXPECT_EQ(zeilen[i].istwert, e.istwert) << e.key;
    EXPECT_EQ(zeilen[i].urteil, e.urteil) << e.key;
    EXPECT_EQ(zeilen[i].drucken, std::string_view(e.key) != "ZWSIEB_B1") << e.key << ": its record says not to print";
  }
  EXPECT_EQ(SiebAnforderungsUrteil(zeilen), Urteil::NichtErfuellt);
}

TEST_F(SiebAnforderungen, TheGradingVerdictAsTheDialogsOutcome) {
  const auto v2 = Build("V2");
  ASSERT_EQ(v2.size(), 1u);
  EXPECT_EQ(v2[0].urteil, Urteil::NichtErfuellt);
  const auto ohneUeberkorn = Build("V2", true);
  EXPECT_EQ(ohneUeberkorn[0].urteil, Urteil::Erfuellt) << "100 % through 1.4 D without oversize counts as met";
  EXPECT_TRUE(ohneUeberkorn[0].keinUeberkorn);
  EXPECT_EQ(SiebAnforderungsUrteil(ohneUeberkorn), Urteil::Erfuellt);

  EXPECT_TRUE(Build("V3").empty()) << "no grading requirement";
  EXPECT_EQ(SiebAnforderungsUrteil({}), std::nullopt);
  SiebAnforderung ermittelt{"GROBFEIN", "", "", "", "18 CP", Urteil::NurErmittelt};
  SiebAnforderung ohneWert{"UNTERK_KL_D", "", "", "", "", std::nullopt};
  EXPECT_EQ(SiebAnforderungsUrteil({ohneWert}), std::nullopt);
  EXPECT_EQ(SiebAnforderungsUrteil({ohneWert, ermittelt}), Urteil::NurErmittelt);
  SiebAnforderung erfuellt{"UEBERK_GR_D", "", "", "", "96", Urteil::Erfuellt};
  EXPECT_EQ(SiebAnforderungsUrteil({ermittelt, erfuellt}), Urteil::Erfuellt);
}

}  // namespace
