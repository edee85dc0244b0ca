#include "makepdf/zeugnis_inhalt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/text_literal.h"
#include "tests/makepdf/zeugnis_ordner.h"

namespace {

namespace fs = std::filesystem;

class ZeugnisInhaltTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner_.ok) << ordner_.error; }

  ZeugnisInhalt Inhalt(const std::string& zeugnis, const std::string& id = ZeugnisOrdner::kVorschrift) {
    std::string fehler;
    EXPECT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, id, quellen_, fehler))
        << fehler;
    return BuildZeugnisInhalt(quellen_, "20240601");
  }

  ZeugnisOrdner ordner_;
  ZeugnisQuellen quellen_;
};

TEST_F(ZeugnisInhaltTest, TheReportsLaboratoryNumbersAreFoundInItsOrder) {
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  EXPECT_EQ(quellen_.labornummern, (std::vector<std::string>{"23-002", "23-006", "99-999"}));
  ASSERT_EQ(quellen_.laborNr.size(), 3u);
  ASSERT_NE(quellen_.laborNr[0], nullptr);
  EXPECT_EQ(quellen_.laborNr[0]->GetValue("LABORNUMMER"), "23-002");
  ASSERT_NE(quellen_.laborNr[1], nullptr);
  EXPECT_EQ(quellen_.laborNr[1]->GetValue("LABORNUMMER"), "23-006");
  EXPECT_EQ(quellen_.laborNr[2], nullptr) << "the plant has no 99-999";

  // Without the plant's index the folder is scanned.
  fs::remove(ordner_.LaborNrIndex());
  ZeugnisQuellen ohneIndex;
  std::string fehler;
  ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001",
                                 ohneIndex, fehler));
  ASSERT_NE(ohneIndex.laborNr[1], nullptr);
  EXPECT_EQ(ohneIndex.laborNr[1]->GetValue("LABORNUMMER"), "23-006");
}

TEST_F(ZeugnisInhaltTest, TheReportHoldsWhatAnAccreditedLabsReportNeeds) {
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  EXPECT_EQ(inhalt.titel, "Prüfbericht"_cp);
  EXPECT_EQ(inhalt.nummer, "4711/12-TL/24");
  EXPECT_EQ(inhalt.labor, (std::vector<std::string>{"Werkslabor, Kiesgrubenweg 1, 84030 Ergolding",
                                                    "Verantwortlich: Thomas Brandl"}));
  EXPECT_EQ(inhalt.werk, (std::vector<std::string>{"Grube S\xFC"
                                                   "d",
                                                   "Werk Ergolding", "Kiesgrubenweg 1", "84030 Ergolding"}));
  EXPECT_EQ(inhalt.auftraggeber, std::vector<std::string>{"Auftraggeber-Nr. 4711"})
      << "a client the register does not know is named by its number";
  EXPECT_EQ(inhalt.vorschrift,
            "TL Gestein-StB 04/23 / DIN EN 13043 / Asphalt und Oberfl\xE4"
            "chenbehandlungen f\xFCr Stra\xDF"
            "en, Flugpl\xE4tze und andere Verkehrsfl\xE4"
            "chen");
  ASSERT_GE(inhalt.angaben.size(), 4u);
  EXPECT_EQ(inhalt.angaben[0].wert, "20.03.2024");
  EXPECT_EQ(inhalt.angaben[1].wert, "Halde 3");
  EXPECT_EQ(inhalt.angaben[2].wert, "K. Weber");
  EXPECT_EQ(inhalt.angaben.back().name, "Verteiler");
  EXPECT_EQ(inhalt.angaben.back().wert, "Auftraggeber (1-fach), Werk (1-fach)");

  ASSERT_EQ(inhalt.proben.size(), 3u);
  const ProbenAbschnitt& probe = inhalt.proben[0];
  EXPECT_EQ(probe.material, "2/8 Edelsplitt gebrochen");
  EXPECT_NE(probe.probenahme.find(".2023"), std::string::npos);
  EXPECT_EQ(probe.pruefdatum, "03.2023") << "the month of every test, once";
  ASSERT_EQ(probe.zeilen.size(), 3u) << "catalogue order: particle density, Los Angeles, frost";
  EXPECT_EQ(probe.zeilen[0].kriterium, "Rohdichte");
  EXPECT_EQ(probe.zeilen[0].ergebnis, "2.65");
  EXPECT_EQ(probe.zeilen[0].anforderung, "\x96") << "only determined";
  EXPECT_EQ(probe.zeilen[0].erfuellt, "\x96");
  EXPECT_EQ(probe.zeilen[1].kriterium, "Widerstand gegen Zertr\xFCmmerung (Los Angeles-Koeffizient)");
  EXPECT_EQ(probe.zeilen[1].norm, "DIN EN 1097-2 Abs. 5");
  EXPECT_EQ(probe.zeilen[1].einheit, "M.-%");
  EXPECT_EQ(probe.zeilen[1].ergebnis, "18 (LA<t>20<n>)");
  EXPECT_EQ(probe.zeilen[1].anforderung, "LA<t>20<n>");
  EXPECT_EQ(probe.zeilen[1].erfuellt, "ja");
  EXPECT_EQ(probe.zeilen[2].anforderung, "F<t>1<n>");
  EXPECT_EQ(probe.zeilen[2].erfuellt, "nein");
  EXPECT_NE(probe.aussage.find("nicht"), std::string::npos);
  EXPECT_TRUE(inhalt.proben[1].vorhanden);
  EXPECT_TRUE(inhalt.proben[1].zeilen.empty());
  EXPECT_NE(inhalt.proben[1].aussage.find("keine Pr\xFC"
                                          "fergebnisse"),
            std::string::npos);
  EXPECT_FALSE(inhalt.proben[2].vorhanden);

  EXPECT_NE(inhalt.konformitaet.find("nicht in allen gepr\xFC"
                                     "ften Eigenschaften"),
            std::string::npos);
  EXPECT_NE(inhalt.konformitaet.find("DIN EN 13043"), std::string::npos) << "names the specification";
  EXPECT_EQ(inhalt.pruefgegenstaende, "Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände."_cp);
  EXPECT_EQ(inhalt.ortDatum, "Ergolding, 20.03.2024");
  EXPECT_EQ(inhalt.unterschriften[0], (std::vector<std::string>{"Thomas Brandl", "Laborleitung"}));
  EXPECT_EQ(inhalt.unterschriften[1], (std::vector<std::string>{"Dr. K. Weber",
                                                                "Pr\xFC"
                                                                "fstellenleitung"}));
  EXPECT_EQ(inhalt.ende, "Ende des Prüfberichts"_cp);
}

TEST_F(ZeugnisInhaltTest, SettingsAndClientChangeWhatIsPrinted) {
  ZeugnisInhalt befund = Inhalt(ordner_.WriteZeugnis("1002/7-#/24",
                                                     "V_0001_ZEUGNISODERBEFUND=2\n"
                                                     "V_0001_DB_BOOL_PRUEFGEGENSTAENDE=0\n"
                                                     "DB_DATUM=\n"
                                                     "V_0001_LABNUMMERN=[23-006]\n"));
  EXPECT_EQ(befund.titel, "Befund");
  EXPECT_EQ(befund.ende, "Ende des Befunds");
  EXPECT_EQ(befund.pruefgegenstaende, "") << "the sentence only where the settings ask for it";
  EXPECT_EQ(befund.angaben[0].wert, "01.06.2024") << "without a cover-sheet date: the day of printing";
  EXPECT_EQ(befund.auftraggeber, (std::vector<std::string>{"Asphaltmischwerk Isartal GmbH & Co. KG", "Am Kieswerk 3",
                                                           "84137 Vilsbiburg", "Auftraggeber-Nr. 1002"}));
  EXPECT_NE(befund.konformitaet.find("nicht m\xF6glich"), std::string::npos) << "nothing judged";
}

TEST_F(ZeugnisInhaltTest, ALineBreakKeptInACoverSheetValueIsPrintedAsOne) {
  // The report file keeps a line break pasted into a one-line field as "{{CR}}".
  ZeugnisInhalt inhalt =
      Inhalt(ordner_.WriteZeugnis("4711/12-#/24", "DB_PROBENAHMEORT=Halde 3\rNord\nV_0001_DB_TEILNEHMER=Huber"));
  ASSERT_GE(inhalt.angaben.size(), 3u);
  EXPECT_EQ(inhalt.angaben[1].name, "Ort der Probenahme");
  EXPECT_EQ(inhalt.angaben[1].wert, "Halde 3\nNord");
  EXPECT_EQ(inhalt.angaben[2].wert, "K. Weber, Huber");
}

TEST_F(ZeugnisInhaltTest, ALineBreakKeptInAOneLineValueOfThePlantOrASampleIsPrintedAsABlank) {
  Inhalt(ordner_.WriteZeugnis());
  quellen_.werk.values["NAME"] = "Kieswerk{{CR}}Nord";
  ASSERT_NE(quellen_.laborNr[0], nullptr);
  quellen_.laborNr[0]->SetValue("MATERIALBEZEICHNUNG", "0/2{{CR}}Sand");
  quellen_.laborNr[0]->SetValue("PROBENAHME_STELLE", "Halde 3{{CR}}Nord");
  ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");
  ASSERT_FALSE(inhalt.werk.empty());
  EXPECT_EQ(inhalt.werk[0], "Kieswerk Nord");
  ASSERT_FALSE(inhalt.proben.empty());
  EXPECT_EQ(inhalt.proben[0].material, "0/2 Sand");
  EXPECT_NE(inhalt.proben[0].probenahme.find("Halde 3 Nord"), std::string::npos) << inhalt.proben[0].probenahme;
}

TEST_F(ZeugnisInhaltTest, ResultsWithoutAStoredJudgementAreJudgedNowAndOthersLeftOut) {
  std::string fehler;
  ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001",
                                 quellen_, fehler));
  CLaborNr laborNr(*quellen_.laborNr[0]);
  laborNr.RemoveValue("0001#PC_LA_SPLITT");
  laborNr.SetValue("PC_METHYLEN_BLAU", "[1][|||][0.8][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  laborNr.SetValue("PC_FROST", "[0][|||][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  auto zeilen = BuildErgebnisZeilen(laborNr, quellen_.vorschrift);
  ASSERT_EQ(zeilen.size(), 2u) << "no value for frost, no requirement for methylene blue";
  EXPECT_EQ(zeilen[1].ergebnis, "18 (LA<t>20<n>)");
  EXPECT_EQ(zeilen[1].erfuellt, "ja");
}

TEST_F(ZeugnisInhaltTest, ARequirementStoredAsACriterionIsPrintedWithItsOperatorSymbol) {
  std::string fehler;
  ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001",
                                 quellen_, fehler));
  CLaborNr laborNr(*quellen_.laborNr[0]);
  // The particle density of sand names its criterion, not a category.
  laborNr.GetMaterial()->SetAnforderung("0001", "ROHDICHTE_SAND", "x|y||GE_2.5|");
  laborNr.SetValue("PC_ROHDICHTE_SAND", "[1][|||][2.61][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  const auto zeilen = BuildErgebnisZeilen(laborNr, quellen_.vorschrift);
  const auto sand =
      std::find_if(zeilen.begin(), zeilen.end(), [](const ErgebnisZeile& z) { return z.ergebnis.starts_with("2.61"); });
  ASSERT_NE(sand, zeilen.end());
  EXPECT_EQ(sand->anforderung, ">=2.5");
  EXPECT_EQ(sand->erfuellt, "ja");
}

TEST_F(ZeugnisInhaltTest, ASieveAnalysisBringsItsTableCharacteristicValuesAndChart) {
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"15", "45", "290", "300", "250", "60", "0", "0"}, "#kw_d60#kw_U#"));
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  ASSERT_TRUE(inhalt.proben[0].kornverteilung.has_value());
  const Kornverteilung& k = *inhalt.proben[0].kornverteilung;
  ASSERT_EQ(k.zeilen.size(), 10u) << "pan, seven fractions, oversize, sum";
  EXPECT_EQ(k.zeilen[0], (std::array<std::string, 4>{"< 0.063", "40.0", "4.0", "4.0"}));
  EXPECT_EQ(k.zeilen[3], (std::array<std::string, 4>{"2 - 4", "290.0", "29.0", "39"}));
  EXPECT_EQ(k.zeilen[8][0], "16 - 22.4*");
  EXPECT_EQ(k.zeilen[9], (std::array<std::string, 4>{"Summe", "1000.0", "100.0", ""}));
  ASSERT_EQ(k.kennwerte.size(), 2u);
  EXPECT_EQ(k.kennwerte[0].name, "U [-]");
  EXPECT_EQ(k.kennwerte[1].name, "d60 [mm]");
  // The chart: the measured points and the limits of 0001 (d, D, 1.4 D, 2 D).
  ASSERT_NE(k.diagramm, nullptr);
  EXPECT_EQ(k.diagramm->kurvenPunkte.size(), 8u);
  EXPECT_GE(k.diagramm->dreiecke.size(), 4u);
  EXPECT_EQ(k.diagramm->xAchsentexte.size(), 11u);

  // A number without a sieve analysis has none.
  EXPECT_FALSE(inhalt.proben[1].kornverteilung.has_value());
  // A material that asks for no chart in the specification gets the table only.
  CLaborNr laborNr(*quellen_.laborNr[0]);
  laborNr.GetMaterial()->SetAnforderung("0001", "DIAGRAMM_DRUCKEN", "");
  auto ohneDiagramm = BuildKornverteilung(laborNr, quellen_.vorschrift, quellen_.nennkornsiebe);
  ASSERT_TRUE(ohneDiagramm.has_value());
  EXPECT_EQ(ohneDiagramm->diagramm, nullptr);
  EXPECT_EQ(ohneDiagramm->zeilen.size(), 10u);
}

TEST_F(ZeugnisInhaltTest, MissingFilesAreToldInGerman) {
  std::string fehler;
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.data + "/fehlt.zeugn",
                                  "0001", quellen_, fehler));
  EXPECT_NE(fehler.find("konnte nicht gelesen werden"), std::string::npos);

  const std::string zeugnis = ordner_.WriteZeugnis();
  fs::remove(ordner_.PlantPath());
  ZeugnisQuellen ohneWerk;
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, "0001", ohneWerk, fehler));
  EXPECT_NE(fehler.find("Werksdatei"), std::string::npos);
}

}  // namespace
