/*
 * Turns a report file written to a temporary plant folder into printable content and compares the
 * result text by text. The usual path is to store results or requirements in the folder, write the
 * report file, load everything it refers to into the sources, and build the content from them for
 * a given printing day. Data stored in the folder has to be there before loading, because building
 * works on the loaded sources; tests that change a loaded record build again without reloading.
 * Some tests skip the full content and build the result rows or the grading of a single laboratory
 * number directly.
 */
#include "makepdf/zeugnis_inhalt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/text_literal.h"
#include "tests/makepdf/zeugnis_ordner.h"
#include "veri/grading/sts_tabelle.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/pcdlg_3rohwasser_model.h"
#include "veri/procedures/pcdlg_alkali_model.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/pcdlg_widerstandfrost_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/pruefkriterium.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest constructs a new fixture object for every test, so a test may delete plant files or
// store results without another one seeing it.
class ZeugnisInhaltTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a folder that could not be set
  // up is reported once with its reason and not as a series of wrong texts.
  void SetUp() override { ASSERT_TRUE(ordner_.ok) << ordner_.error; }

  // Loads into the member quellen_ and not into a local, so a test can inspect the loaded records
  // afterwards or change them and call BuildZeugnisInhalt again. The printing day is fixed at 1
  // June 2024, which keeps expected dates independent of the clock.
  ZeugnisInhalt Inhalt(const std::string& zeugnis, const std::string& id = ZeugnisOrdner::kVorschrift) {
    std::string fehler;
    // EXPECT and not ASSERT, because the fatal macros return without a value and do not compile in
    // a function that returns one. After a failed load the function therefore still builds from
    // whatever quellen_ holds.
    EXPECT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, id, quellen_, fehler))
        << fehler;
    return BuildZeugnisInhalt(quellen_, "20240601");
  }

  ZeugnisOrdner ordner_;
  ZeugnisQuellen quellen_;
};

TEST_F(ZeugnisInhaltTest, TheReportsLaboratoryNumbersAreFoundInItsOrder) {
  // The numbers are listed against their numeric order, 23-006 before 23-002, so a loader that
  // sorted them or took them in folder order would fail the checks below.
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis("4711/12-#/24", "V_0001_LABNUMMERN=[23-006][23-002]"));
  EXPECT_EQ(quellen_.labornummern, (std::vector<std::string>{"23-006", "23-002"}));
  // laborNr runs parallel to labornummern: the entry at an index is the record of the number at
  // that index. Size and pointers are asserted first, because indexing or dereferencing after a
  // miss would crash the test program.
  ASSERT_EQ(quellen_.laborNr.size(), 2u);
  ASSERT_NE(quellen_.laborNr[0], nullptr);
  EXPECT_EQ(quellen_.laborNr[0]->GetValue("LABORNUMMER"), "23-006");
  ASSERT_NE(quellen_.laborNr[1], nullptr);
  EXPECT_EQ(quellen_.laborNr[1]->GetValue("LABORNUMMER"), "23-002");

  // Without the plant's index the folder is scanned.
  fs::remove(ordner_.LaborNrIndex());
  // A fresh object, so records found through the index in the first load cannot satisfy the checks
  // of the scan.
  ZeugnisQuellen ohneIndex;
  std::string fehler;
  ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001",
                                 ohneIndex, fehler));
  // The report written with default arguments lists 23-002 first and 23-006 second, hence index 1
  // here where the first part of the test had index 0.
  ASSERT_NE(ohneIndex.laborNr[1], nullptr);
  EXPECT_EQ(ohneIndex.laborNr[1]->GetValue("LABORNUMMER"), "23-006");
}

// A report prints every number it lists, or none: a number the plant does
// not have makes no report, and the reason names it with what to do.
TEST_F(ZeugnisInhaltTest, ANumberThePlantDoesNotHaveMakesNoReport) {
  ZeugnisQuellen quellen;
  std::string fehler;
  // The unknown 99-999 stands between two numbers that exist, so the load has to fail although a
  // record was there before it and another after it.
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten",
                                  ordner_.WriteZeugnis("4711/12-#/24", "V_0001_LABNUMMERN=[23-002][99-999][23-006]"),
                                  "0001", quellen, fehler));
  // The umlauts are single bytes written as hex escapes, and a hex escape takes in every hex digit
  // that follows. "Pr\xFCf" would read the f as part of the escape, so the literal is closed after
  // \xFC and continued in a new one. Where the next letter is no hex digit, as in "f\xE4llt", no
  // split is needed.
  EXPECT_EQ(fehler,
            "Die Labornummer 99-999 des Pr\xFC"
            "fberichts kann nicht gedruckt werden; ohne sie wurde kein PDF erstellt.\n\nBitte stellen Sie "
            "ihre Datei im Ordner der Labornummern \"" +
                ordner_.LaborNrFolder() +
                "\" aus einer Datensicherung wieder her, oder nehmen Sie sie aus dem Pr\xFC"
                "fbericht: bei der Vorschrift \"Einstellungen\", dort bei den Labornummern \"ausw\xE4hlen\" "
                "und \"OK\" (eine Labornummer, die Veri nicht anzeigt, ist dort nicht angehakt und f\xE4llt so "
                "heraus).\n\nLabornummer 99-999: Die Labornummer ist im Werk nicht (mehr) vorhanden.");
}

TEST_F(ZeugnisInhaltTest, TheReportHoldsWhatAnAccreditedLabsReportNeeds) {
  // The report with default arguments: client 4711, the samples 23-002 with results and 23-006
  // without. Many later tests start from the same state and change one thing in it.
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  EXPECT_EQ(inhalt.titel, "Prüfbericht"_cp);
  EXPECT_EQ(inhalt.nummer, "4711/12-TL/24");
  EXPECT_EQ(inhalt.labor, (std::vector<std::string>{"Werkslabor, Kiesgrubenweg 1, 84030 Ergolding",
                                                    "Verantwortlich: Thomas Brandl"}));
  EXPECT_EQ(inhalt.werk, (std::vector<std::string>{"Grube S\xFC"
                                                   "d",
                                                   "Werk Ergolding", "Kiesgrubenweg 1", "84030 Ergolding"}));
  EXPECT_EQ(inhalt.auftraggeber, (std::vector<std::string>{"Baustoffhandel Gruber KG",
                                                           "Hafenstra\xDF"
                                                           "e 8",
                                                           "94469 Deggendorf", "Auftraggeber-Nr. 4711"}));
  EXPECT_EQ(inhalt.vorschrift,
            "TL Gestein-StB 04/23 / DIN EN 13043 / Asphalt und Oberfl\xE4"
            "chenbehandlungen f\xFCr Stra\xDF"
            "en, Flugpl\xE4tze und andere Verkehrsfl\xE4"
            "chen");
  // The first three entries and the last are read by position, so the size is checked first. What
  // stands between them is left open.
  ASSERT_GE(inhalt.angaben.size(), 4u);
  // The date of the cover sheet, not the printing day 1 June 2024 that Inhalt passes in.
  EXPECT_EQ(inhalt.angaben[0].wert, "20.03.2024");
  EXPECT_EQ(inhalt.angaben[1].wert, "Halde 3");
  EXPECT_EQ(inhalt.angaben[2].wert, "K. Weber");
  EXPECT_EQ(inhalt.angaben.back().name, "Verteiler");
  EXPECT_EQ(inhalt.angaben.back().wert, "Auftraggeber (1-fach), Werk (1-fach)");

  ASSERT_EQ(inhalt.proben.size(), 2u);
  const ProbenAbschnitt& probe = inhalt.proben[0];
  EXPECT_EQ(probe.material, "2/8 Edelsplitt") << "the print designation, not the lab's own name";
  EXPECT_NE(probe.probenahme.find(".2023"), std::string::npos);
  EXPECT_EQ(probe.pruefdatum, "03.2023") << "the month of every test, once";
  ASSERT_EQ(probe.zeilen.size(), 3u) << "catalogue order: particle density, Los Angeles, frost";
  EXPECT_EQ(probe.zeilen[0].kriterium, "Rohdichte");
  EXPECT_EQ(probe.zeilen[0].ergebnis, "2.65");
  // A requirement to determine the value sets no limit, so the verdict is "ermittelt" and neither
  // "ja" nor "nein". The three rows of this sample cover these three verdicts.
  EXPECT_EQ(probe.zeilen[0].anforderung, "nur ermitteln");
  EXPECT_EQ(probe.zeilen[0].erfuellt, "ermittelt");
  EXPECT_EQ(probe.zeilen[1].kriterium, "Widerstand gegen Zertr\xFCmmerung (Los Angeles-Koeffizient)");
  EXPECT_EQ(probe.zeilen[1].norm, "DIN EN 1097-2 Abs. 5");
  EXPECT_EQ(probe.zeilen[1].einheit, "M.-%");
  // The value is followed by the category it reaches. 18 falls into LA 20, the same category the
  // requirement names, so the row is met. The markers <t> and <n> are still part of the text at
  // this stage.
  EXPECT_EQ(probe.zeilen[1].ergebnis, "18 (LA<t>20<n>)");
  EXPECT_EQ(probe.zeilen[1].anforderung, "LA<t>20<n>");
  EXPECT_EQ(probe.zeilen[1].erfuellt, "ja");
  EXPECT_EQ(probe.zeilen[2].anforderung, "F<t>1<n>");
  EXPECT_EQ(probe.zeilen[2].erfuellt, "nein");
  // One failed row, the frost one, is enough to turn the statement on the sample negative,
  // although Los Angeles is met.
  EXPECT_NE(probe.aussage.find("nicht"), std::string::npos);
  // A laboratory number without results is still found and keeps its section; it has no rows, and
  // its statement says that there are no results.
  EXPECT_TRUE(inhalt.proben[1].vorhanden);
  EXPECT_TRUE(inhalt.proben[1].zeilen.empty());
  EXPECT_NE(inhalt.proben[1].aussage.find("keine Pr\xFC"
                                          "fergebnisse"),
            std::string::npos);

  EXPECT_NE(inhalt.konformitaet.find("nicht in allen gepr\xFC"
                                     "ften Eigenschaften"),
            std::string::npos);
  EXPECT_NE(inhalt.konformitaet.find("DIN EN 13043"), std::string::npos) << "names the specification";
  EXPECT_EQ(inhalt.pruefgegenstaende, "Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände."_cp);
  // The place is followed by the cover-sheet date, the same one as in the first entry of angaben.
  EXPECT_EQ(inhalt.ortDatum, "Ergolding, 20.03.2024");
  EXPECT_EQ(inhalt.unterschriften[0], (std::vector<std::string>{"Thomas Brandl", "Laborleitung"}));
  EXPECT_EQ(inhalt.unterschriften[1], (std::vector<std::string>{"Dr. K. Weber",
                                                                "Pr\xFC"
                                                                "fstellenleitung"}));
  EXPECT_EQ(inhalt.ende, "Ende des Prüfberichts"_cp);
}

TEST_F(ZeugnisInhaltTest, SettingsAndClientChangeWhatIsPrinted) {
  // The extra lines replace settings of the default report: another kind of report, the sentence
  // on the test items switched off, an empty cover-sheet date and 23-006 as the sole sample. The
  // report number begins with 1002, and client 1002 is printed where the other tests get 4711.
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
  // 23-006 has no results, so there is nothing to base a judgement on, and the statement says that
  // none is possible.
  EXPECT_NE(befund.konformitaet.find("nicht m\xF6glich"), std::string::npos) << "nothing judged";
}

TEST_F(ZeugnisInhaltTest, ALineBreakKeptInACoverSheetValueIsPrintedAsOne) {
  // The report file keeps a line break pasted into a one-line field as "{{CR}}".
  ZeugnisInhalt inhalt =
      Inhalt(ordner_.WriteZeugnis("4711/12-#/24", "DB_PROBENAHMEORT=Halde 3\rNord\nV_0001_DB_TEILNEHMER=Huber"));
  // The positions are date, place of sampling and participants. The participant from the settings
  // of the specification is appended to the one of the cover sheet, which gives "K. Weber, Huber".
  ASSERT_GE(inhalt.angaben.size(), 3u);
  EXPECT_EQ(inhalt.angaben[1].name, "Ort der Probenahme");
  EXPECT_EQ(inhalt.angaben[1].wert, "Halde 3\nNord");
  EXPECT_EQ(inhalt.angaben[2].wert, "K. Weber, Huber");
}

TEST_F(ZeugnisInhaltTest, ALineBreakKeptInAOneLineValueOfThePlantOrASampleIsPrintedAsABlank) {
  // Called to fill quellen_; the returned content is dropped. The values are then changed in the
  // loaded records, so the marker {{CR}} reaches the builder exactly as written here.
  Inhalt(ordner_.WriteZeugnis());
  quellen_.werk.values["NAME"] = "Kieswerk{{CR}}Nord";
  ASSERT_NE(quellen_.laborNr[0], nullptr);
  quellen_.laborNr[0]->GetMaterial()->SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2{{CR}}Sand");
  quellen_.laborNr[0]->SetValue("PROBENAHME_STELLE", "Halde 3{{CR}}Nord");
  ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");
  ASSERT_FALSE(inhalt.werk.empty());
  // Name, material and place of sampling are one-line values, so the marker becomes a blank. A
  // sample's remark may run over several lines and keeps its break, as the test of GEO_BEMERKUNG
  // shows.
  EXPECT_EQ(inhalt.werk[0], "Kieswerk Nord");
  ASSERT_FALSE(inhalt.proben.empty());
  EXPECT_EQ(inhalt.proben[0].material, "0/2 Sand");
  EXPECT_NE(inhalt.proben[0].probenahme.find("Halde 3 Nord"), std::string::npos) << inhalt.proben[0].probenahme;
}

TEST_F(ZeugnisInhaltTest, TheMaterialIsPrintedByItsPrintDesignationNeverByTheLabsOwnName) {
  Inhalt(ordner_.WriteZeugnis());
  ASSERT_NE(quellen_.laborNr[0], nullptr);
  // A reference into the loaded record, so that what the loop sets is seen by the next
  // BuildZeugnisInhalt without loading again.
  CMaterial& material = *quellen_.laborNr[0]->GetMaterial();
  // The lab's own name differs from all three expected texts, so printing it by mistake would fail
  // in each case.
  quellen_.laborNr[0]->SetMaterialBezeichnung("0/32 0/32 FSS Sd");
  struct Fall {
    std::string ausdruck, ergaenzung, gedruckt;
  };
  // The designation alone, the designation with its supplement after a blank, and neither, where
  // the formatted grain sizes take their place. The list is built before the first pass, so
  // FormatKorngroessen is called on the material before the loop changes it.
  for (const Fall& fall : {Fall{"0/32", "", "0/32"}, Fall{"0/32", "Frostschutzgemisch", "0/32 Frostschutzgemisch"},
                           Fall{"", "", material.FormatKorngroessen()}}) {
    // Both values are written in every pass, including the empty ones, so nothing from the
    // previous case is carried over.
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", fall.ausdruck);
    material.SetAnforderung("0001", "ERGAENZENDE_BEZ", fall.ergaenzung);
    ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");
    ASSERT_FALSE(inhalt.proben.empty());
    EXPECT_EQ(inhalt.proben[0].material, fall.gedruckt) << fall.ausdruck << "/" << fall.ergaenzung;
  }
}

TEST_F(ZeugnisInhaltTest, ResultsWithoutAStoredJudgementAreJudgedNowAndOthersLeftOut) {
  std::string fehler;
  ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001",
                                 quellen_, fehler));
  // Works on a copy of the record and hands it straight to BuildErgebnisZeilen, which needs just
  // the record and the specification.
  CLaborNr laborNr(*quellen_.laborNr[0]);
  // The result stays under PC_LA_SPLITT; the key with the prefix 0001# holds the judgement made
  // for that specification. With the judgement gone, the builder has to compare 18 with the
  // requirement itself.
  laborNr.RemoveValue("0001#PC_LA_SPLITT");
  // Methylene blue gets a value, 0.8, but the material has no requirement for it in this
  // specification. Frost is the opposite case: it is required, but its value is emptied on the
  // next line. Neither may give a row.
  laborNr.SetValue("PC_METHYLEN_BLAU", "[1][|||][0.8][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  laborNr.SetValue("PC_FROST", "[0][|||][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  auto zeilen = BuildErgebnisZeilen(laborNr, quellen_.vorschrift);
  // Particle density and Los Angeles remain, in catalogue order, which puts Los Angeles at index
  // 1.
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
  // Stored without a judgement under 0001#, so the criterion is applied while the rows are built.
  // The requirement has an empty category field and GE_2.5 in the field after it; 2.61 is at least
  // 2.5, so the verdict is "ja" and the criterion is printed as ">=2.5".
  laborNr.SetValue("PC_ROHDICHTE_SAND", "[1][|||][2.61][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  const auto zeilen = BuildErgebnisZeilen(laborNr, quellen_.vorschrift);
  // Searched by the value, since the position of the row depends on what else the sample has.
  // Comparing just the start leaves room for text after the number.
  const auto sand =
      std::find_if(zeilen.begin(), zeilen.end(), [](const ErgebnisZeile& z) { return z.ergebnis.starts_with("2.61"); });
  ASSERT_NE(sand, zeilen.end());
  EXPECT_EQ(sand->anforderung, ">=2.5");
  EXPECT_EQ(sand->erfuellt, "ja");
}

TEST_F(ZeugnisInhaltTest, ASieveAnalysisBringsItsTableCharacteristicValuesAndChart) {
  // The eight masses add up to 960 of a sample of 1000, and the remaining 40 are what went into
  // the pan. The last argument names the characteristic values wanted; they come out as U before
  // d60, not in the order they were asked for.
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"15", "45", "290", "300", "250", "60", "0", "0"}, "#kw_d60#kw_U#"));
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  ASSERT_TRUE(inhalt.proben[0].kornverteilung.has_value());
  const Kornverteilung& k = *inhalt.proben[0].kornverteilung;
  ASSERT_EQ(k.zeilen.size(), 10u) << "pan, seven fractions, oversize, sum";
  // The columns are fraction, mass, share and cumulative passing. The pan holds 40 of 1000, which
  // is 4.0 %. In the row 2 - 4 the passing is 40 + 15 + 45 + 290 = 390 of 1000, so 39.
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
  // Same record and sieves, so the table has to keep its ten rows; the switched-off setting
  // affects the diagram pointer alone, which stays null.
  auto ohneDiagramm = BuildKornverteilung(laborNr, quellen_.vorschrift, quellen_.nennkornsiebe);
  ASSERT_TRUE(ohneDiagramm.has_value());
  EXPECT_EQ(ohneDiagramm->diagramm, nullptr);
  EXPECT_EQ(ohneDiagramm->zeilen.size(), 10u);
}

// Returns a plain bool, so a failing check would show just true or false. The callers therefore
// stream the searched text into the message.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Leaves the laboratory number with its sieve analysis as its only result.
void RemoveResults(CLaborNr& laborNr) {
  // Iterates over a copy, since RemoveValue would otherwise erase from the container the loop is
  // walking through.
  const auto values = laborNr.GetValues();
  // Both key forms have to go: PC_ holds a result, 0001#PC_ the judgement stored for it. The sieve
  // analysis is kept under other keys and survives.
  for (const auto& [key, value] : values)
    if (key.starts_with("PC_") || key.starts_with("0001#PC_")) laborNr.RemoveValue(key);
}

TEST_F(ZeugnisInhaltTest, AFailingGradingMakesTheSampleNotConformingAndShowsItsRequirements) {
  // 31 % through d/2 = 1 mm (0-2 required), 82 % through d = 2 mm (0-10) and
  // 100 % through D = 8 mm (90-99): the grading fails three limits.
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"300", "510", "100", "50", "30", "0", "0", "0"}, ""));
  Inhalt(ordner_.WriteZeugnis());
  // Beside it only Los Angeles, which is met, and the density, determined.
  CLaborNr& laborNr = *quellen_.laborNr[0];
  // Frost fails in the default record and would make the statement negative by itself. With result
  // and judgement removed, the grading is the one thing left that can cause it.
  laborNr.RemoveValue("PC_FROST");
  laborNr.RemoveValue("0001#PC_FROST");
  const ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");

  const ProbenAbschnitt& probe = inhalt.proben[0];
  ASSERT_TRUE(probe.kornverteilung.has_value());
  const Kornverteilung& k = *probe.kornverteilung;
  EXPECT_EQ(k.norm, "DIN EN 933-1");
  EXPECT_EQ(k.urteil, Urteil::NichtErfuellt);
  // The masses add up to 990, so 10 went into the pan. Through 1 mm pass 10 + 300 = 310 of 1000,
  // which is 31 %, and through 2 mm another 510, which makes 82 %. The sieves follow from d = 2
  // and D = 8: d/2 = 1, 1.4 D = 11.2 and 2 D = 16. The fines are the pan itself, 1.0 %, exactly at
  // the limit of 1 and therefore met.
  const std::vector<std::array<std::string, 5>> erwartet{
      {"Unterkorn bei d/2", "1", "0-2", "31", "nicht erf\xFCllt"},
      {"Unterkorn bei d", "2", "0-10", "82", "nicht erf\xFCllt"},
      {"\xDC"
       "berkorn bei D",
       "8", "90-99", "100", "nicht erf\xFCllt"},
      {"\xDC"
       "berkorn bei 1.4D",
       "11.2", "98-100", "100", "erf\xFCllt"},
      {"\xDC"
       "berkorn bei 2D",
       "16", "100", "100", "erf\xFCllt"},
      {"max. Feinanteile <= 0.063", "0.063", "f<t>1<n>   <=1", "1.0 (f<t>1<n>)", "erf\xFCllt"},
  };
  // Checked before the loop, which indexes k.anforderungen by the length of the expected list.
  ASSERT_EQ(k.anforderungen.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    const SiebAnforderungsZeile& a = k.anforderungen[i];
    EXPECT_EQ((std::array<std::string, 5>{a.art, a.sieb, a.anforderung, a.istwert, a.erfuellt}), erwartet[i]) << i;
  }

  EXPECT_TRUE(Contains(probe.aussage,
                       "entspricht nicht in allen gepr\xFC"
                       "ften Eigenschaften"))
      << probe.aussage;
  EXPECT_TRUE(Contains(probe.aussage,
                       "Nicht erf\xFCllt: Korngr\xF6\xDF"
                       "enverteilung."))
      << probe.aussage;
  // The negative sentence must not stand beside a positive one, neither in the statement on the
  // sample nor in the one on the whole report.
  for (const std::string& text : {probe.aussage, inhalt.konformitaet})
    EXPECT_FALSE(Contains(text, "erf\xFCllt die Anforderungen")) << text;
}

TEST_F(ZeugnisInhaltTest, AGradingAloneGivesAStatementAboutTheGrading) {
  // Everything within the limits of 0001: 1.5 % through d/2, 6.5 % through
  // d, 94.5 % through D, 0.5 % fines.
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"10", "50", "300", "300", "280", "55", "0", "0"}, ""));
  Inhalt(ordner_.WriteZeugnis());
  // Takes away the rows and their verdicts, so the statement has to rest on the grading alone.
  RemoveResults(*quellen_.laborNr[0]);
  const ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");
  const ProbenAbschnitt& probe = inhalt.proben[0];
  ASSERT_TRUE(probe.kornverteilung.has_value());
  EXPECT_EQ(probe.kornverteilung->urteil, Urteil::Erfuellt);
  // No result rows, yet the sample is judged: the verdict of the grading reaches the statement
  // without a row of its own.
  EXPECT_TRUE(probe.zeilen.empty());
  EXPECT_TRUE(Contains(probe.aussage, "Die Probe mit der Labornummer 23-002 erf\xFCllt die Anforderungen"))
      << probe.aussage;
  EXPECT_TRUE(Contains(probe.aussage,
                       "Beurteilte Eigenschaften: Korngr\xF6\xDF"
                       "enverteilung."))
      << probe.aussage;
  // The first 50 characters run up to the "A" of "Anforderungen" and so cover both the laboratory
  // number and the verdict. 23-006 has no results and does not appear in the sentence.
  EXPECT_EQ(inhalt.konformitaet.substr(0, 50), probe.aussage.substr(0, 50)) << "the report speaks of 23-002 alone";
}

TEST_F(ZeugnisInhaltTest, HeatStressIsPrintedWithItsPartnerAndBothVerdictsCount) {
  // The undersize 1.5 misses l <= 1; the loss of strength 6 meets V_LA <= 10.
  ASSERT_TRUE(ordner_.StoreHitzebeanspruchung("1,5", "24", "18"));
  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  const ProbenAbschnitt& probe = inhalt.proben[0];
  // Two rows share the key PC_HITZEBEANSPRUCHUNG_LA, so the criterion is needed to tell them
  // apart. A missing row is reported and an empty one returned, which lets the remaining checks
  // run without dereferencing the end iterator.
  auto zeile = [&](const char* schluessel, const char* kriterium) {
    const auto it = std::find_if(probe.zeilen.begin(), probe.zeilen.end(), [&](const ErgebnisZeile& z) {
      return z.schluessel == schluessel && z.kriterium == kriterium;
    });
    EXPECT_NE(it, probe.zeilen.end()) << kriterium;
    return it == probe.zeilen.end() ? ErgebnisZeile{} : *it;
  };
  const ErgebnisZeile unterkorn = zeile("PC_HITZEBEANSPRUCHUNG_LA", "Hitzebeanspr. + LA Splitt Unterkorn");
  // Entered with a decimal comma, printed with a point.
  EXPECT_EQ(unterkorn.ergebnis, "1.5");
  EXPECT_EQ(unterkorn.anforderung, "l 1");
  EXPECT_EQ(unterkorn.erfuellt, "nein");
  const ErgebnisZeile festigkeit =
      zeile("PC_HITZEBEANSPRUCHUNG_LA", "Widerstand gegen Hitzebeanspruchung (Los Angeles-Koeffizient)");
  // The loss of strength is the difference of the two stored values, 24 - 18 = 6, which is within
  // the limit of 10.
  EXPECT_EQ(festigkeit.ergebnis, "6 (V<t>LA)");
  EXPECT_EQ(festigkeit.anforderung, "<=10");
  EXPECT_EQ(festigkeit.erfuellt, "ja");

  // Counts the judged properties of this one test by verdict. One met and one failed means that
  // both rows entered the list behind the statement, not just the main value.
  const auto urteile = [&](Urteil urteil) {
    return std::count_if(probe.eigenschaften.begin(), probe.eigenschaften.end(), [&](const BeurteilteEigenschaft& e) {
      return e.quelle == "PC_HITZEBEANSPRUCHUNG_LA" && e.urteil == urteil;
    });
  };
  EXPECT_EQ(urteile(Urteil::Erfuellt), 1);
  EXPECT_EQ(urteile(Urteil::NichtErfuellt), 1) << "the partner's verdict counts";
  EXPECT_TRUE(Contains(probe.aussage, "Hitzebeanspr. + LA Splitt Unterkorn")) << probe.aussage;
}

TEST_F(ZeugnisInhaltTest, TheStatementSpeaksOfSamplesWithResultsAndNamesRequiredTestsWithoutOne) {
  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  // 23-002 has results, 23-006 none.
  EXPECT_TRUE(Contains(inhalt.konformitaet, "Die Probe mit der Labornummer 23-002 entspricht nicht"))
      << inhalt.konformitaet;
  // A sample without results is left out of the sentence on conformity; its own section says that
  // there are none.
  EXPECT_FALSE(Contains(inhalt.konformitaet, "23-006")) << inhalt.konformitaet;
  // Its material asks for a grading, the polished-stone value and the water
  // absorption, none of them entered.
  for (const char* name : {"Noch ohne Pr\xFC"
                           "fergebnis",
                           "Korngr\xF6\xDF"
                           "enverteilung",
                           "Widerstand gegen Polieren", "Wasseraufnahme"})
    EXPECT_TRUE(Contains(inhalt.konformitaet, name)) << name << "\n" << inhalt.konformitaet;
  EXPECT_TRUE(Contains(inhalt.proben[0].aussage, "Widerstand gegen Polieren")) << inhalt.proben[0].aussage;
  EXPECT_TRUE(Contains(inhalt.proben[1].aussage,
                       "keine Pr\xFC"
                       "fergebnisse"))
      << inhalt.proben[1].aussage;
  // The properties the statement is made from, each with its source key, verdict and laboratory
  // number. Los Angeles stays recorded as met although the sample as a whole does not conform.
  const auto& eigenschaften = inhalt.proben[0].eigenschaften;
  const auto la = std::find_if(eigenschaften.begin(), eigenschaften.end(),
                               [](const BeurteilteEigenschaft& e) { return e.quelle == "PC_LA_SPLITT"; });
  ASSERT_NE(la, eigenschaften.end());
  EXPECT_EQ(la->urteil, Urteil::Erfuellt);
  EXPECT_EQ(la->probe, "23-002");
}

TEST_F(ZeugnisInhaltTest, TheReportNamesItsDateTheSamplesRemarkAndTheGradingsStandard) {
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"10", "50", "300", "300", "280", "55", "0", "0"}, ""));
  Inhalt(ordner_.WriteZeugnis());
  // Set after loading, with the marker in its stored form. The remark may have several lines, so
  // {{CR}} becomes a line break here and not a blank.
  quellen_.laborNr[0]->SetValue("GEO_BEMERKUNG", "feucht angeliefert{{CR}}in Folie verpackt");
  const ZeugnisInhalt inhalt = BuildZeugnisInhalt(quellen_, "20240601");
  EXPECT_EQ(inhalt.angaben[0].name,
            "Datum des Pr\xFC"
            "fberichts");
  EXPECT_EQ(inhalt.proben[0].bemerkung, "feucht angeliefert\nin Folie verpackt");
  EXPECT_EQ(inhalt.proben[0].kornverteilung->norm, "DIN EN 933-1");
  // The standard comes from the material, and building again is enough to pick up the change.
  // Before it, the content names DIN EN 933-1.
  quellen_.laborNr[0]->GetMaterial()->SetValue("KGV_DIN", "DIN EN 933-10");
  EXPECT_EQ(BuildZeugnisInhalt(quellen_, "20240601").proben[0].kornverteilung->norm, "DIN EN 933-10");
}

TEST_F(ZeugnisInhaltTest, TheCompositionTableIsPrintedWhereTheLaboratoryNumberHasOne) {
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"10", "50", "300", "300", "280", "55", "0", "0"}, ""));
  Inhalt(ordner_.WriteZeugnis());
  CLaborNr& laborNr = *quellen_.laborNr[0];
  // The optional is dereferenced without a check; it has a value because a sieve analysis was
  // stored before loading.
  EXPECT_FALSE(BuildKornverteilung(laborNr, quellen_.vorschrift, quellen_.nennkornsiebe)->zusammensetzung)
      << "the 2/8 chipping has none";
  // The second argument holds the plant-typical values as pairs of sieve and passing, the third
  // the sieves, the fourth the measured passings in the order of the sieves: 2.0 at 0.063, 12 at
  // 0.5, 20 at 1 and so on.
  laborNr.SetValue("STS_TABELLE", BuildStsTabelle("[0/32][STS 0/32 TL SoB][][][allg]", "0.5 12|1 20|2 30|4 45",
                                                  "0.063 0.5 1 2 4 8 16 31.5", "2.0;12;20;30;45;62;85;100;100"));
  const auto k = BuildKornverteilung(laborNr, quellen_.vorschrift, quellen_.nennkornsiebe);
  ASSERT_TRUE(k->zusammensetzung.has_value());
  const Zusammensetzung& z = *k->zusammensetzung;
  EXPECT_EQ(z.titel, "Werkstypische Kornzusammensetzung 0/32 (STS 0/32)");
  ASSERT_EQ(z.siebe.size(), 6u);
  // The table runs from 0.5 to 16; the sieves 0.063 and 31.5 of the input are not among its
  // columns.
  EXPECT_EQ(z.siebe[0], (std::vector<std::string>{"Sieb [mm]", "0,5", "1", "2", "4", "8", "16"}));
  // The plant gives values for four sieves, so the cells for 8 and 16 stay empty. The row keeps
  // its full width and the columns stay aligned.
  EXPECT_EQ(z.siebe[2], (std::vector<std::string>{"Werksangabe [M.-%]", "12", "20", "30", "45", "", ""}));
  // The permitted range around the plant's 12 at sieve 0.5: 5 below and 5 above.
  EXPECT_EQ(z.siebe[4][1], "7-17");
  EXPECT_EQ(z.siebe[5], (std::vector<std::string>{"Istwert [M.-%]", "12", "20", "30", "45", "62", "85"}));
  ASSERT_EQ(z.paare.size(), 3u);
  EXPECT_EQ(z.paare[0], (std::vector<std::string>{"Siebpaar [mm]", "1/2", "2/4", "4/8", "8/16"}));
  // What lies between two neighbouring sieves is the difference of their passings, for 8/16 thus
  // 85 - 62 = 23.
  EXPECT_EQ(z.paare[2].back(), "23");

  // The measured passings are the same as before and just the plant-typical values are empty, so
  // these alone decide whether the table appears.
  laborNr.SetValue("STS_TABELLE", BuildStsTabelle("[0/32][STS 0/32 TL SoB][][][allg]", "", "0.063 0.5 1 2 4 8 16 31.5",
                                                  "2.0;12;20;30;45;62;85;100;100"));
  EXPECT_FALSE(BuildKornverteilung(laborNr, quellen_.vorschrift, quellen_.nennkornsiebe)->zusammensetzung)
      << "no plant-typical grading, no plant-typical table";
}

// The frost dialog of recycled material judges four values, each by a
// criterion of its own: the report prints each with its verdict, and the
// statement counts them.
TEST_F(ZeugnisInhaltTest, FrostResistanceIsPrintedValueByValueWithItsVerdicts) {
  const std::string frost = "Widerstand gegen Frostbeanspruchung an RC - Material FSS, "_cp;
  // Three of the four values get a criterion: at most 2, at most 0.5 and at most 5. Criterion 43
  // gets none, so the loss below 0.71 mm can be determined but not judged.
  ASSERT_TRUE(ordner_.Require("23-002", 42, "a|1|F4|LE_2||"));
  ASSERT_TRUE(ordner_.Require("23-002", 44, "c|1|F63|LE_0,5||"));
  ASSERT_TRUE(ordner_.Require("23-002", 45, "d|1|S63|LE_5||"));

  // Required and not entered yet: each value is missing.
  ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  // Holds inhalt by reference, so the same function looks at the new content once inhalt is
  // assigned again further down.
  auto ohne = [&](const std::string& name) {
    const auto& e = inhalt.proben[0].eigenschaften;
    return std::any_of(e.begin(), e.end(), [&](const BeurteilteEigenschaft& b) {
      return b.name == name && b.urteil == Urteil::OhneErgebnis && b.quelle == "PC_WIDERSTAND_FROST_RC";
    });
  };
  EXPECT_TRUE(ohne(frost + "Absplitterung < 4,0 mm"));
  EXPECT_TRUE(ohne(frost + "Anteil < 0,063 mm (Siebung + Frostversuch)"));
  EXPECT_FALSE(ohne(frost + "Absplitterung < 0,71 mm")) << "not required";

  ASSERT_TRUE(
      ordner_.StoreDialogResult<C_PCDlg_widerstandfrostModel>("23-002", 46, [](C_PCDlg_widerstandfrostModel& m) {
        // The fines from sieving, 2.5, are added to the loss below 0.063 mm, 1.0. The sum 3.5 is
        // the fourth value and stays within its limit of 5.
        m.feinanteilSiebung = "?datum?|2,5";
        m.pruefdatum = "03.2024";
        // Three single values for each of the three losses, averaged over those entered. 1 and 2
        // with a blank give 1.5, not 1.0, so the blank does not count as zero. The others give 3.0
        // and 1.0; 1.5 meets the limit of 2, while 1.0 misses the limit of 0.5.
        m.einzelwerte = {"1", "2", "", "3", "3", "3", "1", "1", "1"};
      }));
  // The dialog result went into the folder, so the report has to be loaded again; building from
  // the old quellen_ would not show it.
  inhalt = Inhalt(ordner_.WriteZeugnis());
  std::vector<ErgebnisZeile> frostZeilen;
  for (const ErgebnisZeile& z : inhalt.proben[0].zeilen)
    if (z.schluessel == "PC_WIDERSTAND_FROST_RC") frostZeilen.push_back(z);
  // Also guards the loop below, which indexes the four expected entries by the number of rows
  // found.
  ASSERT_EQ(frostZeilen.size(), 4u);
  struct Erwartet {
    const char* name;
    const char* ergebnis;
    const char* erfuellt;
  };
  const Erwartet erwartet[] = {
      {"Absplitterung < 4,0 mm", "1.5", "ja"},
      {"Absplitterung < 0,71 mm", "3.0", "\x96"},  // determined only
      {"Absplitterung < 0,063 mm", "1.0", "nein"},
      {"Anteil < 0,063 mm (Siebung + Frostversuch)", "3.5", "ja"},
  };
  for (size_t i = 0; i < frostZeilen.size(); ++i) {
    EXPECT_EQ(frostZeilen[i].kriterium, frost + erwartet[i].name);
    EXPECT_EQ(frostZeilen[i].ergebnis, erwartet[i].ergebnis) << erwartet[i].name;
    EXPECT_EQ(frostZeilen[i].erfuellt, erwartet[i].erfuellt) << erwartet[i].name;
    EXPECT_EQ(frostZeilen[i].einheit, "M.-%");
    EXPECT_EQ(frostZeilen[i].norm, "DIN EN 1367-1");
    EXPECT_EQ(frostZeilen[i].pruefdatum, "03.2024");
  }
  // Where a requirement names a category, the category is printed and not the criterion LE_0,5
  // behind it.
  EXPECT_EQ(frostZeilen[2].anforderung, "F63");
  // The property was listed as lacking a result before the dialog was stored; with a value entered
  // it no longer is.
  EXPECT_FALSE(ohne(frost + "Absplitterung < 4,0 mm"));
  EXPECT_TRUE(Contains(inhalt.proben[0].aussage, "entspricht nicht")) << inhalt.proben[0].aussage;
  const auto& e = inhalt.proben[0].eigenschaften;
  EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const BeurteilteEigenschaft& b) {
    return b.name == frost + "Absplitterung < 0,063 mm" && b.urteil == Urteil::NichtErfuellt;
  }));
}

TEST_F(ZeugnisInhaltTest, AlkaliAndPetrographyPrintTheirTexts) {
  // Both criteria are to be determined only, so any text is an acceptable result and the verdict
  // is "ermittelt".
  ASSERT_TRUE(ordner_.Require("23-002", 63, "||NURERMITTELN|NURERMITTELN|"));
  ASSERT_TRUE(ordner_.Require("23-002", 64, "||NURERMITTELN|NURERMITTELN|"));
  ASSERT_TRUE(ordner_.StoreDialogResult<C_PCDlg_alkaliModel>(
      "23-002", 63, [](C_PCDlg_alkaliModel& m) { m.istwert = "E I-O (unbedenklich)"; }));
  ASSERT_TRUE(ordner_.StoreDialogResult<C_PCDlg_alkaliModel>(
      "23-002", 64, [](C_PCDlg_alkaliModel& m) { m.SetAnmerkungenText("Quarz, Feldspat\r\nKalkstein"); }));
  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  // An absent row comes back empty and then fails the comparison of its text.
  auto zeile = [&](const std::string& key) {
    for (const ErgebnisZeile& z : inhalt.proben[0].zeilen)
      if (z.schluessel == key) return z;
    return ErgebnisZeile{};
  };
  EXPECT_EQ(zeile("PC_ALKALIKIESELSAEURE_REAKTIVITAET").ergebnis, "E I-O (unbedenklich)");
  // The dialog's remarks serve as the result here. A row has one line, so the pair \r\n is printed
  // as a single blank.
  EXPECT_EQ(zeile("PC_PETROGRAPHIE").ergebnis, "Quarz, Feldspat Kalkstein");
  EXPECT_EQ(zeile("PC_PETROGRAPHIE").erfuellt, "ermittelt");
}

TEST_F(ZeugnisInhaltTest, MissingFilesAreToldInGerman) {
  std::string fehler;
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.data + "/fehlt.zeugn",
                                  "0001", quellen_, fehler));
  EXPECT_NE(fehler.find("konnte nicht gelesen werden"), std::string::npos);

  // A link at the report's name is never read through: told as a link.
  const std::string zeugnis = ordner_.WriteZeugnis();
  const std::string verweis = ordner_.ZeugnisFolder() + "/#verweis.zeugn";
  // The link points to a report that can be read, so the refusal is due to the link itself and not
  // to its target.
  fs::create_symlink(zeugnis, verweis);
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", verweis, "0001", quellen_, fehler));
  EXPECT_EQ(fehler, "Der Prüfbericht \""_cp + verweis +
                        "\" konnte nicht gelesen werden: die Datei ist eine Verknüpfung (ein symbolischer Link) auf "
                        "eine andere Datei; sie wird weder gelesen noch verändert."_cp);

  // The installation's catalogue and nominal sieves: named with why.
  const std::string system = ordner_.install + "/#systemdaten";
  // Each name goes through two failures, a folder in the place of the file and then nothing there
  // at all. The report file is intact throughout, so the reason has to name the installation file.
  for (const char* name : {"#vorschriften", "#nennkornsiebe"}) {
    SCOPED_TRACE(name);
    const std::string datei = system + "/" + name;
    fs::rename(datei, datei + ".weg");
    fs::create_directory(datei);
    ZeugnisQuellen ohne;
    EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, system, zeugnis, "0001", ohne, fehler));
    // name is a const char*, and comparing it with a literal directly would compare addresses; one
    // side is therefore made a std::string.
    EXPECT_EQ(fehler, (name == std::string("#vorschriften") ? "Der Vorschriftenkatalog \"" + datei +
                                                                  "\" konnte nicht gelesen werden: die Datei ist ein "
                                                                  "Ordner, keine Datei."
                                                            : "Die Nennkornsiebe \"" + datei +
                                                                  "\" konnten nicht gelesen werden: die Datei ist ein "
                                                                  "Ordner, keine Datei."));
    fs::remove(datei);
    EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, system, zeugnis, "0001", ohne, fehler));
    // The catalogue is singular and the nominal sieves are plural in German, hence "konnte" for
    // the one and "konnten" for the other.
    EXPECT_TRUE(fehler.ends_with("\" konnte" + std::string(name == std::string("#vorschriften") ? "" : "n") +
                                 " nicht gelesen werden: die Datei ist nicht (mehr) vorhanden."))
        << fehler;
    // Put back before the next pass. Otherwise the catalogue would still be missing when the
    // nominal sieves are tried, and the plant check after the loop would meet the wrong error.
    fs::rename(datei + ".weg", datei);
  }

  // Comes last, since nothing after it needs the plant file again.
  fs::remove(ordner_.PlantPath());
  ZeugnisQuellen ohneWerk;
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, "0001", ohneWerk, fehler));
  EXPECT_NE(fehler.find("Werksdatei"), std::string::npos);
}

// The particle densities and water absorption of the result dialog (7) and a
// value computed in a calculation sheet (bulk density, 9) are printed as
// results with the verdict their lab number holds, and count as determined.
TEST_F(ZeugnisInhaltTest, DensityResultsAndSheetValuesArePrintedWithTheirVerdict) {
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  for (const char* code : {"3ROHDICHTEWASSER", "SCHUETTDICHTE"})
    record.GetMaterial()->SetAnforderung(ZeugnisOrdner::kVorschrift, code, "||NURERMITTELN|NURERMITTELN|");
  // The report is loaded from the folder, so requirements set on this record have to be saved to
  // have any effect there.
  ASSERT_TRUE(record.Save());
  // Builds the call a result dialog is opened with from the record and the catalogue row of the
  // criterion. The requirements are set before it is used, so the call can carry them.
  auto aufruf = [&](int id) {
    return MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false);
  };

  const PruefDialogAufruf dichte = aufruf(7);
  C_PCDlg_3rohwasserModel dichteWasser(7);
  dichteWasser.LoadFrom(dichte);
  // One row per quantity: the three densities rd, a and ssd, then the water absorption. Entered
  // values are averaged, (2.56 + 2.60) / 2 = 2.58, and the blanks are ignored; the other rows have
  // one value, which is printed as it is.
  dichteWasser.werte = {{{"2.56", "2.60", "", ""}, {"2.63", "", "", ""}, {"2.59", "", "", ""}, {"1.0", "", "", ""}}};
  PruefErgebnis ergebnis;
  dichteWasser.StoreTo(ergebnis);
  // Writes the dialog's result back. The test calls no Save after it, and the report loaded below
  // still finds the value.
  ASSERT_TRUE(StorePruefErgebnis(record, dichte, ergebnis));

  const PruefDialogAufruf schuett = aufruf(9);
  C_PCDlg_standardModel schuettdichte(9);
  schuettdichte.LoadFrom(schuett);
  // The callback stands in for the user: it fills the cells of the calculation sheet and returns
  // true to confirm it, which OnBerechnen reports as Bestaetigt.
  ASSERT_EQ(OnBerechnen(schuettdichte,
                        [](CPCBerDlgModel& blatt) {
                          for (int id : {1033, 1039}) blatt.SetZelle(id, "300");
                          for (int id : {1034, 1040}) blatt.SetZelle(id, "250");
                          blatt.SetZelle(1035, "700");
                          blatt.SetZelle(1038, "710");
                          return true;
                        }),
            BlattAufruf::Bestaetigt);
  schuettdichte.StoreTo(ergebnis);
  ASSERT_TRUE(StorePruefErgebnis(record, schuett, ergebnis));

  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  const std::vector<ErgebnisZeile>& zeilen = inhalt.proben[0].zeilen;
  auto zeile = [&](const std::string& kriterium) {
    const auto it =
        std::find_if(zeilen.begin(), zeilen.end(), [&](const ErgebnisZeile& z) { return z.kriterium == kriterium; });
    return it == zeilen.end() ? ErgebnisZeile{} : *it;
  };
  const ErgebnisZeile dichteZeile = zeile("Rohdichte, Wasseraufnahme Pyknometerverfahren");
  EXPECT_EQ(dichteZeile.ergebnis, "rd 2.58, a 2.63, ssd 2.59 Mg/m³; WA 1.0 M.-%"_cp);
  EXPECT_EQ(dichteZeile.erfuellt, "ermittelt");
  const ErgebnisZeile schuettZeile = zeile("Schüttdichte"_cp);
  // Two determinations from the sheet: (700 - 300) / 250 = 1.60 and (710 - 300) / 250 = 1.64, with
  // a mean of 1.62.
  EXPECT_EQ(schuettZeile.ergebnis, "1.62");
  EXPECT_EQ(schuettZeile.einheit, "Mg/m³"_cp);
  EXPECT_EQ(inhalt.proben[0].aussage.find("Sch\xFCttdichte"), std::string::npos) << "not among the unjudged";
  EXPECT_EQ(inhalt.proben[0].aussage.find("Pyknometer"), std::string::npos);
}

// The particle densities and the water absorption are four values, no one of
// them the result: a requirement with a criterion to meet is printed as not
// judged, as the dialog stored it and as a judgement made at printing.
TEST_F(ZeugnisInhaltTest, DensitiesAndWaterAbsorptionAreNeverMetByAStandInValue) {
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  // A limit of 0.5 that all four values entered below exceed. Had one of them been taken as the
  // result, the verdict would be "nein" and not a dash.
  record.GetMaterial()->SetAnforderung(ZeugnisOrdner::kVorschrift, "3ROHDICHTEWASSER", "x|1||LE_0.5|");
  ASSERT_TRUE(record.Save());
  const PruefDialogAufruf aufruf =
      MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(7)), false);
  C_PCDlg_3rohwasserModel dialog(7);
  dialog.LoadFrom(aufruf);
  dialog.werte = {{{"2.56", "", "", ""}, {"2.63", "", "", ""}, {"2.59", "", "", ""}, {"1.0", "", "", ""}}};
  PruefErgebnis ergebnis;
  dialog.StoreTo(ergebnis);
  ASSERT_TRUE(StorePruefErgebnis(record, aufruf, ergebnis));

  auto dichteZeile = [](const std::vector<ErgebnisZeile>& zeilen) {
    const auto it = std::find_if(zeilen.begin(), zeilen.end(),
                                 [](const ErgebnisZeile& z) { return z.schluessel == "PC_3ROHDICHTEWASSER"; });
    return it == zeilen.end() ? ErgebnisZeile{} : *it;
  };
  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  const ErgebnisZeile gespeichert = dichteZeile(inhalt.proben[0].zeilen);
  EXPECT_EQ(gespeichert.ergebnis, "rd 2.56, a 2.63, ssd 2.59 Mg/m³; WA 1.0 M.-%"_cp);
  // The byte \x96 is a dash in the code page of these texts. It stands in the requirement column
  // too, so the row does not show a limit that was not applied.
  EXPECT_EQ(gespeichert.erfuellt, "\x96") << "not judged";
  EXPECT_EQ(gespeichert.anforderung, "\x96");
  for (const BeurteilteEigenschaft& e : inhalt.proben[0].eigenschaften) {
    if (e.quelle == "PC_3ROHDICHTEWASSER") {
      EXPECT_EQ(e.urteil, Urteil::NurErmittelt);
    }
  }

  // Without the stored judgement the report judges the same way.
  CLaborNr ohneUrteil(*quellen_.laborNr[0]);
  ohneUrteil.RemoveValue(std::string(ZeugnisOrdner::kVorschrift) + "#PC_3ROHDICHTEWASSER");
  const ErgebnisZeile jetzt = dichteZeile(BuildErgebnisZeilen(ohneUrteil, quellen_.vorschrift));
  EXPECT_EQ(jetzt.ergebnis, gespeichert.ergebnis);
  EXPECT_EQ(jetzt.erfuellt, "\x96");
  EXPECT_EQ(jetzt.anforderung, "\x96");
}

}  // namespace

namespace {

// A Proctor test required by the specification: its row shows the judged
// Proctor density with its verdict, which the statement counts; the block
// beside it holds the four values and, when the result dialog asks for it,
// the diagram's print values.
TEST_F(ZeugnisInhaltTest, AProctorTestBringsItsJudgedDensityItsValuesAndItsDiagram) {
  // The argument is the print box of the result dialog, which decides whether the diagram values
  // are handed on.
  ASSERT_TRUE(ordner_.StoreProctor(true));
  const ZeugnisInhalt inhalt = Inhalt(ordner_.WriteZeugnis());
  const ProbenAbschnitt& probe = inhalt.proben[0];
  const auto zeile = std::find_if(probe.zeilen.begin(), probe.zeilen.end(),
                                  [](const ErgebnisZeile& z) { return z.schluessel == "PC_PROCTOR"; });
  ASSERT_NE(zeile, probe.zeilen.end());
  EXPECT_EQ(zeile->ergebnis, "1.95");
  EXPECT_EQ(zeile->einheit, "Mg/m³"_cp);
  // The requirement is a limit without a category, so the limit itself is printed. The judged
  // density 1.95 is above 1.90.
  EXPECT_EQ(zeile->anforderung, ">=1.90") << "a plain value requirement, as the lists show it";
  EXPECT_EQ(zeile->erfuellt, "ja");
  const auto eigenschaft = std::find_if(probe.eigenschaften.begin(), probe.eigenschaften.end(),
                                        [](const BeurteilteEigenschaft& e) { return e.quelle == "PC_PROCTOR"; });
  ASSERT_NE(eigenschaft, probe.eigenschaften.end());
  EXPECT_EQ(eigenschaft->urteil, Urteil::Erfuellt);

  ASSERT_TRUE(probe.proctor.has_value());
  EXPECT_EQ(probe.proctor->norm, "DIN EN 13286-2");
  // The judged density of the row, 1.95, appears again in the last two of the four values.
  EXPECT_EQ(probe.proctor->werte, (std::array<std::string, 4>{"10.8", "10.8", "1.95", "1.95"}));
  // The diagram is one text with fields separated by | and values within a field by @. Field 0
  // runs from 6.0 to 16.0 and so encloses field 2, which runs from 7.0 to 15.0, both in steps of
  // 2.
  EXPECT_EQ(GetField(probe.proctor->diagramm, '|', 2), "7.0@9.0@11.0@13.0@15.0");
  EXPECT_EQ(GetField(probe.proctor->diagramm, '|', 0), "6.0@8.0@10.0@12.0@14.0@16.0");
  EXPECT_FALSE(inhalt.proben[1].proctor.has_value());

  // Without the print box the values only.
  ASSERT_TRUE(ordner_.StoreProctor(false));
  // Loaded again, because StoreProctor changes the folder and not the sources already in memory.
  const ZeugnisInhalt ohneDiagramm = Inhalt(ordner_.WriteZeugnis());
  ASSERT_TRUE(ohneDiagramm.proben[0].proctor.has_value());
  // The block itself stays, since it also carries the four values; an empty text is what tells
  // that there is no diagram to draw.
  EXPECT_TRUE(ohneDiagramm.proben[0].proctor->diagramm.empty());
}

}  // namespace
