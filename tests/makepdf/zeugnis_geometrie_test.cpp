// The geometric properties in the report: their rows with the stored
// verdicts, the constituents row by row, and the statement of conformity
// that counts them (and names those asked for without a result).
#include "makepdf/zeugnis_geometrie.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "tests/makepdf/geo_ergebnisse.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_kennzahl.h"
#include "veri/grading/geo_stoffl_zusammensetzung.h"
#include "veri/specs/material.h"

namespace {

class ZeugnisGeometrie : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner_.ok) << ordner_.error; }

  ZeugnisInhalt Inhalt() {
    std::string fehler;
    EXPECT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(),
                                   ZeugnisOrdner::kVorschrift, quellen_, fehler))
        << fehler;
    return BuildZeugnisInhalt(quellen_, "20240601");
  }

  static const ErgebnisZeile* Zeile(const ProbenAbschnitt& probe, const std::string& kriterium) {
    for (const ErgebnisZeile& z : probe.geometrie)
      if (z.kriterium == kriterium) return &z;
    return nullptr;
  }

  ZeugnisOrdner ordner_;
  ZeugnisQuellen quellen_;
};

// 23-002 (a chipping) is asked for particle shape SI20, flakiness FI20 and
// crushed surfaces C90/1 under 0001.
TEST_F(ZeugnisGeometrie, ShapeAndFlakinessArePrintedWithTheirVerdictsAndCounted) {
  ASSERT_TRUE(StoreGeoErgebnis<CGeo_KornformModel>(ordner_, "23-002", 1023, [](CGeo_KornformModel& m) {
    m.istwert = "14";
    m.pruefdatum = "04.2024";
  }));
  ASSERT_TRUE(StoreGeoErgebnis<CGeo_PlattigkeitModel>(ordner_, "23-002", 1024,
                                                      [](CGeo_PlattigkeitModel& m) { m.istwert = "25"; }));
  const ZeugnisInhalt inhalt = Inhalt();
  const ProbenAbschnitt& probe = inhalt.proben[0];
  ASSERT_EQ(probe.geometrie.size(), 2u);
  const ErgebnisZeile* kornform = Zeile(probe, "Kornformkennzahl");
  ASSERT_NE(kornform, nullptr);
  EXPECT_EQ(kornform->norm, "DIN EN 933-4");
  EXPECT_EQ(kornform->einheit, "M.-%");
  EXPECT_EQ(kornform->ergebnis, "14");
  EXPECT_EQ(kornform->anforderung, "SI<t>20<n>");
  EXPECT_EQ(kornform->erfuellt, "ja");
  EXPECT_EQ(kornform->pruefdatum, "04.2024");
  const ErgebnisZeile* plattigkeit = Zeile(probe, "Plattigkeitskennzahl");
  ASSERT_NE(plattigkeit, nullptr);
  EXPECT_EQ(plattigkeit->erfuellt, "nein");
  EXPECT_NE(probe.pruefdatum.find("04.2024"), std::string::npos);

  auto urteil = [&](const std::string& name) {
    for (const BeurteilteEigenschaft& e : probe.eigenschaften)
      if (e.name == name) return static_cast<int>(e.urteil);
    return -1;
  };
  EXPECT_EQ(urteil("Kornformkennzahl"), static_cast<int>(Urteil::Erfuellt));
  EXPECT_EQ(urteil("Plattigkeitskennzahl"), static_cast<int>(Urteil::NichtErfuellt));
  EXPECT_EQ(urteil("Anteil gebrochener Körner"_cp), static_cast<int>(Urteil::OhneErgebnis))
      << "asked for, no result yet";
  EXPECT_NE(probe.aussage.find("Plattigkeitskennzahl"), std::string::npos) << probe.aussage;
  EXPECT_NE(probe.aussage.find("Anteil gebrochener Körner"_cp), std::string::npos) << probe.aussage;
}

TEST_F(ZeugnisGeometrie, AValueWithoutAStoredVerdictIsJudgedNowAndOthersAreLeftOut) {
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  record.SetValue("KORNFORM", "22@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  record.SetValue("FLIESSKOEFFIZIENT", "@@@@@40@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}");  // not asked for
  ASSERT_TRUE(record.Save());
  const ZeugnisInhalt inhalt = Inhalt();
  const ProbenAbschnitt& probe = inhalt.proben[0];
  ASSERT_EQ(probe.geometrie.size(), 1u);
  EXPECT_EQ(probe.geometrie[0].ergebnis, "22");
  EXPECT_EQ(probe.geometrie[0].erfuellt, "nein") << "SI20";
}

// The category of crushed surfaces that the demo chipping's material
// definition chose from the shipped category database (C90/1, stored by the
// category choice as "- GE_90 LE_1") is judged as the standards mean it: at
// least 90 % crushed or broken grains (more than 50 % of their surface
// crushed, the share above 50) and at most 1 % totally rounded grains (the
// share below 10); how many of them are crushed all over does not count.
TEST_F(ZeugnisGeometrie, TheCrushedSurfacesCategoryOfTheMaterialIsJudgedWithAllItsParts) {
  struct {
    const char *ueber90, *von50, *von10;
    const char* bewertet;
  } faelle[] = {
      {"95", "4", "1", "95@4@1@0@99@C<t>90/1<n>@C<t>95/1<n>@ja@"},
      {"92", "4", "1", "92@4@1@3@96@C<t>90/1<n>@C<t>50/10<n>@nein@"},      // 3 totally rounded
      {"40", "52", "7", "40@52@7@1@92@C<t>90/1<n>@C<t>90/1<n>@ja@"},       // 92 crushed or broken
      {"80", "15", "5", "80@15@5@0@95@C<t>90/1<n>@C<t>95/1<n>@ja@"},       // 95 crushed or broken
      {"60", "25", "14", "60@25@14@1@85@C<t>90/1<n>@C<t>50/10<n>@nein@"},  // 85 crushed or broken
  };
  for (const auto& f : faelle) {
    ASSERT_TRUE(
        StoreGeoErgebnis<CGeo_BruchflaechigkeitModel>(ordner_, "23-002", 1025, [&](CGeo_BruchflaechigkeitModel& m) {
          m.ueber90 = f.ueber90;
          m.von50 = f.von50;
          m.von10 = f.von10;
          m.Recalc();
        }));
    CLaborNr record;
    ASSERT_TRUE(ordner_.FindRecord("23-002", record));
    EXPECT_EQ(record.GetValue("0001#BRUCHFLAECHIGKEIT"), f.bewertet);
  }

  // The report shows the judged shares, the crushed or broken grains among
  // them, with the category and the verdict, and the statement counts it.
  const ZeugnisInhalt inhalt = Inhalt();
  const ProbenAbschnitt& probe = inhalt.proben[0];
  const ErgebnisZeile* bruch = Zeile(probe, "Anteil gebrochener Körner"_cp);
  ASSERT_NE(bruch, nullptr);
  EXPECT_EQ(bruch->ergebnis, "> 90: 60, 50 - 90: 25, > 50: 85, 10 - 50: 14, < 10: 1 (C<t>50/10<n>)");
  EXPECT_EQ(bruch->anforderung, "C<t>90/1<n>");
  EXPECT_EQ(bruch->erfuellt, "nein");
  EXPECT_NE(probe.aussage.find("Anteil gebrochener Körner"_cp), std::string::npos) << probe.aussage;
}

TEST_F(ZeugnisGeometrie, ConstituentsArePrintedRowByRow) {
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  record.GetMaterial()->SetAnforderung(ZeugnisOrdner::kVorschrift, "STOFFL_ZUSAMMENSETZUNG",
                                       "||RC_BAUSTOFFE|RC_BAUSTOFFE");
  ASSERT_TRUE(record.Save());
  ASSERT_TRUE(StoreGeoErgebnis<CGeo_StofflZusammensetzungModel>(ordner_, "23-002", 1030,
                                                                [](CGeo_StofflZusammensetzungModel& m) {
                                                                  m.zeilen[0].masse = "100";  // Ausbauasphalt, <= 30
                                                                  m.zeilen[5].masse = "300";  // Betonaufbruch, no limit
                                                                  m.Recalc();
                                                                }));
  const ZeugnisInhalt inhalt = Inhalt();
  const ProbenAbschnitt& probe = inhalt.proben[0];
  const ErgebnisZeile* asphalt = Zeile(probe, "Stoffliche Zusammensetzung: Ausbauasphalt");
  ASSERT_NE(asphalt, nullptr);
  EXPECT_EQ(asphalt->ergebnis, "25.0");
  EXPECT_EQ(asphalt->anforderung, "<= 30");
  EXPECT_EQ(asphalt->erfuellt, "ja");
  const ErgebnisZeile* putz = Zeile(probe, "Stoffliche Zusammensetzung: Kalksandstein, Putze");
  ASSERT_NE(putz, nullptr) << "absent, with a limit";
  EXPECT_EQ(putz->ergebnis, "0.0");
  EXPECT_EQ(putz->erfuellt, "ja");
  const ErgebnisZeile* beton = Zeile(probe, "Stoffliche Zusammensetzung: Betonaufbruch");
  ASSERT_NE(beton, nullptr);
  EXPECT_EQ(beton->erfuellt, "–"_cp) << "only determined";
  EXPECT_EQ(Zeile(probe, "Stoffliche Zusammensetzung: Kies"), nullptr) << "no share, no row";
}

}  // namespace
