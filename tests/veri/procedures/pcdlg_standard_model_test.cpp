/*
 * Exercises one model that serves many test criteria and is configured by an id and a descriptor
 * line. Values travel as text: Load splits the stored record, Recalculate rounds the single values
 * and averages them, and BuildRecord does that again before it writes the bracketed record and
 * judges it against the requirements. Line, record, material and specifications have to be set
 * before Load, which works from them. Further tests cover the extras of single criteria, the table
 * of calculation sheets, the way from and to the lab number, and the helpers that cut a record
 * into groups and fields.
 */
#include "veri/procedures/pcdlg_standard_model.h"

#include <gtest/gtest.h>

#include "common/combobox_texte.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"

namespace {

// A standard dialog's model for the criterion on a material of two
// specifications, V1 with a requirement for the criterion and V2 without.
class StandardModel : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2 Natursand");
    vorschriften = {{"V1", "TL V1", "EN V1", "Beton", ""}, {"V2", "TL V2", "EN V2", "Asphalt", ""}};
  }

  // `zeile`: the descriptor line; the catalogue's when empty.
  C_PCDlg_standardModel& Open(int id, const std::string& anforderung = "", const std::string& ergebnis = "",
                              const std::string& zeile = "") {
    const PRUEFKRITERIUM& kriterium = FindPruefkriterium(id);
    // Requirements stay in the fixture's material, so a later Open in the same test without this
    // argument still finds the one set before.
    if (!anforderung.empty()) material.SetAnforderung("V1", kriterium.code, anforderung);
    // This destroys the former model; a reference returned by an earlier Open is dead from here
    // on.
    model = std::make_unique<C_PCDlg_standardModel>(id);
    model->pruefkriteriumZeile = zeile.empty() ? FormatPruefkriteriumZeile(kriterium) : zeile;
    model->ergebnis = ergebnis;
    model->material = &material;
    model->vorschriften = &vorschriften;
    model->Load();
    return *model;
  }

  // Types the values (as the view hands them over) and recalculates.
  void Type(const std::vector<const char*>& werte) {
    // Fills from the first slot and leaves the slots behind the given values as they were, so a
    // test that wants those empty has to pass empty strings.
    size_t i = 0;
    for (const char* wert : werte) model->einzelwerte[i++] = wert;
    model->Recalculate();
  }

  CMaterial material;
  VorschriftListe vorschriften;
  std::unique_ptr<C_PCDlg_standardModel> model;
};

// An empty slot drops out of the divisor: 2.0, empty and 3.0 give 5.0 / 2 = 2.5, not 5.0 / 3.
// Criterion 79 does not round its result to the nearest number: 2.4 gives 3, while 2 stays 2.
TEST_F(StandardModel, ValuesAreRoundedByTheDecimalsCodeAndAveraged) {
  struct Fall {
    int id;
    std::vector<const char*> werte;
    std::vector<const char*> formatiert;
    const char* istwert;
  };
  const Fall faelle[] = {
      // "3, 1": halves away from zero, no negative zero.
      {36, {"1,25", "-1,25", "-0,04"}, {"1.3", "-1.3", "0.0"}, "0.0"},
      // An empty value is not counted.
      {36, {"2.0", "", "3.0"}, {"2.0", "", "3.0"}, "2.5"},
      {36, {"1,2", "1,3", ""}, {"1.2", "1.3", ""}, "1.3"},
      {2, {"12,5"}, {"12.5"}, "12.5"},
      // No count and no decimals code: one value without decimals.
      {7, {"2,6"}, {"3"}, "3"},
      // Exponent form: the mean keeps its digits, however small.
      {14, {"1,5e-7"}, {"1.5E-7"}, "1.5E-7"},
      // 79: the first value rounded up from .501.
      {79, {"2,4"}, {"2.4"}, "3"},
      {79, {"2"}, {"2.0"}, "2"},
      {79, {"2,5"}, {"2.5"}, "3"},
  };
  for (const Fall& fall : faelle) {
    Open(fall.id);
    Type(fall.werte);
    for (size_t i = 0; i < fall.werte.size(); ++i)
      EXPECT_EQ(model->einzelwerte[i], fall.formatiert[i]) << fall.id << " value " << i;
    EXPECT_EQ(model->istwert, fall.istwert) << fall.id;
  }
}

TEST_F(StandardModel, FiveValuesWithOneDecimalAreAveragedByTheSharedFormatter) {
  // A descriptor line of five single values with one decimal, result one decimal.
  Open(36, "", "", "+|DIN EN 1367-1|36|PC_FROST|Frostwiderstand||5, 1|1, 1|ja|M.-%");
  EXPECT_EQ(model->anzahlEinzelwerte, 5);
  Type({"2,1", "2,2", "2.24", "2,3", "2,4"});
  EXPECT_EQ(model->einzelwerte[2], "2.2");
  EXPECT_EQ(model->istwert, "2.2");  // 11.2 / 5 = 2.24
  Type({"1,2", "1,3", "", "", ""});
  EXPECT_EQ(model->istwert, "1.3") << "1.25: the tie goes away from zero";
  Type({"-1,2", "-1,3", "", "", ""});
  EXPECT_EQ(model->istwert, "-1.3");
}

TEST_F(StandardModel, TheCountComesFromTheDescriptorLine) {
  EXPECT_EQ(Open(36).anzahlEinzelwerte, 3);
  EXPECT_EQ(Open(7).anzahlEinzelwerte, 1) << "empty field";
  // The seventh field of this line is "0"; a count of zero is treated like an empty one, so one
  // value remains.
  EXPECT_EQ(Open(2, "", "", "|x|2|PC_METHYLEN_BLAU|Methylenblau-Wert||0|0||").anzahlEinzelwerte, 1);
  // Values beyond the count are not read from the record.
  Open(36, "", "[1][x||| 1.0 2.0  3.0 4.0 5.0][2.0]");
  // The field is split at each blank, so the leading one yields an empty first value and moves 1.0
  // to the second slot. The count of three for criterion 36 then ends the reading after 2.0.
  EXPECT_EQ(model->einzelwerte[0], "") << "the values field starts with a blank";
  EXPECT_EQ(model->einzelwerte[1], "1.0");
  EXPECT_EQ(model->einzelwerte[2], "2.0");
  EXPECT_EQ(model->einzelwerte[3], "");
}

// The record itself keeps its placeholders; they are filled per specification in the evaluated
// text, where "{{SOLL}}" becomes LE_1.5 and "{{ERFUELLT}}" becomes "ja". V2 has no requirement and
// so no entry there.
TEST_F(StandardModel, TheRecordHasItsGroupsAndIsJudgedPerSpecification) {
  Open(2, "fg|1||LE_1.5||[@@@@LE_1.5]");
  model->pruefdatum = "05.2024";
  model->pruefkoernung = "0/2";
  model->SetBemerkungZeilen({"Probe feucht", "zweite Zeile"});
  model->einzelwerte[0] = "1,24";
  model->BuildRecord();
  EXPECT_EQ(model->ergebnis,
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|05.2024|0/2|1.2][1.2][Probe feucht|zweite Zeile]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  // 1.24 was rounded to 1.2, which is within the limit of 1.5.
  EXPECT_EQ(model->erfuelltStatus, "1");
  // A plain value requirement keeps its criterion as the required value.
  EXPECT_EQ(model->ergebnisAusgewertet,
            "<\xBF<V1\xBF[1][0/2 Natursand |05.2024|0/2|1.2][1.2][Probe feucht|zweite Zeile][LE_1.5||ja][]>\xBF>");

  // The same model can build its record again: 1.6 exceeds 1.5, and the status turns from "1" to
  // "2".
  model->einzelwerte[0] = "1,6";
  model->BuildRecord();
  EXPECT_EQ(model->erfuelltStatus, "2");
}

TEST_F(StandardModel, WithoutValuesTheRecordStartsWithZero) {
  Open(36);
  model->BuildRecord();
  EXPECT_EQ(model->istwert, "");
  // Empty fields and groups keep their bars and brackets, because readers find them by position.
  EXPECT_EQ(model->ergebnis, "[0][0/2 Natursand{{ERGAENZENDE_BEZ}}|||][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  EXPECT_EQ(model->erfuelltStatus, "9");
  EXPECT_EQ(model->ergebnisAusgewertet, "") << "no specification has a requirement";
}

TEST_F(StandardModel, OkTakesInAValueThatWasNotLeftYet) {
  Open(2);
  model->einzelwerte[0] = "12,5";  // typed, confirmed with Enter: no recalculation yet
  // Assigning a slot derives nothing by itself; the mean appears once BuildRecord has
  // recalculated.
  EXPECT_EQ(model->istwert, "");
  model->BuildRecord();
  EXPECT_EQ(model->istwert, "12.5");
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 0), "1");
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 2), "12.5");
}

TEST_F(StandardModel, BracketsAndBarsInTypedTextsNeverBreakTheRecord) {
  material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2 [gewaschen]");
  Open(31);  // with the extra combo "Kontrollgestein:"
  model->pruefdatum = "05.2024]";
  model->pruefkoernung = "[8/11|]";
  model->zusatzText = "Basalt [Lager|2]";
  model->SetBemerkungZeilen({"a [b] c|d"});
  model->einzelwerte[0] = "50";
  model->BuildRecord();
  // Square brackets delimit groups and bars delimit fields, so in typed text they become round
  // brackets and semicolons. The change is not undone on reading: "[8/11|]" comes back as
  // "(8/11;)".
  EXPECT_EQ(model->ergebnis,
            "[1][0/2 (gewaschen){{ERGAENZENDE_BEZ}}|05.2024)|(8/11;)|50][50][a (b) c;d]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][Basalt (Lager;2)]");

  // Read back, every group is where it was written.
  C_PCDlg_standardModel wieder(31);
  // No material or specifications are needed to read a record, but the descriptor line is, as it
  // gives the number of values.
  wieder.pruefkriteriumZeile = model->pruefkriteriumZeile;
  wieder.ergebnis = model->ergebnis;
  wieder.Load();
  EXPECT_EQ(wieder.pruefkoernung, "(8/11;)");
  EXPECT_EQ(wieder.GetBemerkungZeilen(), std::vector<std::string>{"a (b) c;d"});
  EXPECT_EQ(wieder.zusatzText, "Basalt (Lager;2)");
  EXPECT_EQ(wieder.einzelwerte[0], "50");
}

TEST_F(StandardModel, ARecordComesBackAsItWasStored) {
  Open(36);
  model->pruefdatum = "11.2023";
  model->pruefkoernung = "8/16";
  model->SetBemerkungZeilen({"eins", "", "drei"});
  Type({"1,0", "", "2,0"});
  model->BuildRecord();
  // The empty second value leaves two blanks in a row, which keeps 2.0 in the third slot on
  // reading.
  EXPECT_EQ(GetErgebnisFeld(model->ergebnis, 1, 3), "1.0  2.0") << "trailing blanks go, inner ones stay";

  C_PCDlg_standardModel wieder(36);
  wieder.pruefkriteriumZeile = model->pruefkriteriumZeile;
  wieder.ergebnis = model->ergebnis;
  wieder.Load();
  EXPECT_EQ(wieder.pruefdatum, "11.2023");
  EXPECT_EQ(wieder.pruefkoernung, "8/16");
  EXPECT_EQ(wieder.GetBemerkungZeilen(), (std::vector<std::string>{"eins", "", "drei"}));
  EXPECT_EQ(wieder.einzelwerte[0], "1.0");
  EXPECT_EQ(wieder.einzelwerte[1], "");
  EXPECT_EQ(wieder.einzelwerte[2], "2.0");
  EXPECT_EQ(wieder.istwert, "1.5");
}

TEST_F(StandardModel, RemarksKeepEightLines) {
  Open(2);
  model->SetBemerkungZeilen({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  EXPECT_EQ(model->bemerkung, "1|2|3|4|5|6|7|8");
  EXPECT_EQ(model->BemerkungAlsEintrag(), "1;2;3;4;5;6;7;8");
  EXPECT_EQ(CBemDialogModel::EintragAlsZeilen("Zeile 1;Zeile 2"), (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
  // Assigned directly, past the cut made by SetBemerkungZeilen; reading limits the nine lines to
  // eight as well.
  model->bemerkung = "a|b|c|d|e|f|g|h|i";
  EXPECT_EQ(model->GetBemerkungZeilen().size(), 8u);
}

TEST_F(StandardModel, BelowTheLimitOfDeterminationModeOfTheChemicalCriteria) {
  Open(54, "fg|0|AS<t>0,8<n>|LE_0.8|[AS<t>0,2<n>@LE_0.2][AS<t>0,8<n>@LE_0.8]|[@@@AS<t>0,8<n>@LE_0.8]");
  EXPECT_TRUE(model->kleinerModus) << "a new result starts in \"<\" mode";
  Type({"0,05"});
  EXPECT_EQ(model->istwert, "0.05") << "written as typed";
  // In "<" mode the typed 0.05 is a bound that the true value lies under, so a number just below
  // it is judged: 0.05 - 0.000001 = 0.049999.
  EXPECT_EQ(model->beurteilt, "0.049999");
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 5), "_KLEINER_");

  model->ToggleKleiner();
  // Toggling recalculates at once from the value already entered; outside the mode the judged
  // value equals the shown one.
  EXPECT_EQ(model->istwert, "0.050") << "three decimals for 54";
  EXPECT_EQ(model->beurteilt, "0.050");
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 5), "_NULL_");

  // The copy is needed: Open takes the text by reference and destroys the old model before
  // assigning it, so passing model->ergebnis itself would read freed memory.
  const std::string gespeichert = model->ergebnis;
  Open(54, "", gespeichert);
  EXPECT_FALSE(model->kleinerModus) << "\"_NULL_\" keeps the mode off";
  EXPECT_FALSE(Open(2).HasKleinerModus());
}

TEST_F(StandardModel, ParticleDensityAndShapeOfTheImpactTests) {
  // The use of group 5 depends on the criterion: density and shape here, the "<" marker for 54,
  // the text of the extra combo for 31.
  Open(20, "", "[1][x|||][][][][2.7|15]");
  EXPECT_TRUE(model->HasKornform());
  EXPECT_EQ(model->rohdichte, "2.7");
  EXPECT_EQ(model->kornform, "15");
  model->rohdichte = "2,65";
  model->kornform = "12,5";
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 5), "2.65|12.5");
}

TEST_F(StandardModel, WhatTheDialogShowsPerCriterion) {
  struct Fall {
    int id;
    bool berechnen, kornform, kleiner, zusatz;
    std::string caption;
    const char* keyPrefix;
  };
  // The first flag has to agree with the ids that have a calculation sheet, as listed further
  // down: 3 and 55 are not among them.
  const Fall faelle[] = {
      {2, true, false, false, false, "", ""},
      {3, false, false, false, false, "", ""},
      {20, true, true, false, false, "", ""},
      {31, true, false, false, true, "Kontrollgestein:", "KONTROLLGESTEIN_"},
      {36, true, false, false, true, "Prüfflüssigkeit:"_cp, "PRUEFFLUESSIGKEIT_"},
      {55, false, false, true, false, "", ""},
      {94, true, false, false, true, "werkstypisch:", "WERKSTYPISCH_"},
  };
  for (const Fall& f : faelle) {
    Open(f.id);
    EXPECT_EQ(model->HasBerechnen(), f.berechnen) << f.id;
    EXPECT_EQ(model->HasKornform(), f.kornform) << f.id;
    EXPECT_EQ(model->HasKleinerModus(), f.kleiner) << f.id;
    EXPECT_EQ(model->HasZusatz(), f.zusatz) << f.id;
    if (f.zusatz) {
      EXPECT_EQ(model->ZusatzCaption(), f.caption) << f.id;
      EXPECT_EQ(model->ZusatzKey(), f.keyPrefix + model->RecordKey()) << f.id;
    }
  }
  // The loop leaves the model of its last row open, which is 94.
  EXPECT_EQ(model->PruefkoernungKey(), "PRUEFKOERNUNG_PC_" + FindPruefkriterium(94).code);
}

TEST_F(StandardModel, TheWaterSensitivityRemarksAreOfferedForCriterion79) {
  Open(79);
  EXPECT_EQ(model->bemerkungVorgaben.size(), 265u);
  EXPECT_EQ(model->BemerkungKey(), "LASTBEM_PC_WASSEREMPF_FUELLER");
  EXPECT_TRUE(Open(2).bemerkungVorgaben.empty());
}

TEST(Berechnungsblaetter, BerechnenIsShownForExactlyTheIdsWithASheet) {
  std::vector<int> ids;
  // A null return means no sheet. The ids are collected in ascending order, so a new sheet's id
  // must be put in its place in the list below.
  for (int id = 1; id <= 100; ++id)
    if (FindBerechnungsblatt(id)) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{2,  4,  5,  6,  9,  15, 20, 25, 28, 31, 33, 35, 36, 37, 39,
                                   62, 67, 73, 74, 75, 76, 78, 79, 88, 89, 93, 94, 95, 96, 100}));
  EXPECT_STREQ(FindBerechnungsblatt(39)->klasse, "C_B_PCDlg_EinwaageRueckwaage");
  EXPECT_EQ(FindBerechnungsblatt(39)->modus, 2);
  EXPECT_EQ(FindBerechnungsblatt(36)->modus, 3);
  EXPECT_EQ(FindBerechnungsblatt(6)->ergebnisFelder, (std::vector<int>{1451, 1452, 1453, 1454}));
}

// The lab-number dialog's call in, one result out: the stored values and
// calculation records come back as they went in.
TEST_F(StandardModel, TheCallGoesInAndTheResultComesOut) {
  CLaborNr record;
  material.SetAnforderung("V1", FindPruefkriterium(20).code, "fg|1||LE_30||[@@@@LE_30]");
  // The record owns a copy of the material, so the requirement has to be set before this line to
  // be part of it.
  record.SetMaterial(std::make_unique<CMaterial>(material), vorschriften);
  record.GetVorschriften() = vorschriften;
  record.SetValue("PC_SPLITTSCHLAG", "[1][x|05.2024|0/2|20.0 22.0 24.0][22.0][][][2.65|12.5]");
  record.SetValue("PC_SPLITTSCHLAG_BERECHNUNG", "[b]");
  record.SetValue("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM", "[k]");
  const PruefDialogAufruf aufruf =
      MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(20)), false);

  C_PCDlg_standardModel m(20);
  m.LoadFrom(aufruf);
  EXPECT_EQ(m.pruefdatum, "05.2024");
  // Stored as "22.0": loading reformats the single values, for criterion 20 to two decimals.
  EXPECT_EQ(m.einzelwerte[1], "22.00");
  EXPECT_EQ(m.rohdichte, "2.65");
  EXPECT_EQ(m.berechnung, "[b]");
  EXPECT_EQ(m.kornformBerechnung, "[k]");
  EXPECT_EQ(m.sollListe.GetRowCount(), 1) << "V1 requires it";

  // No recalculation follows, so StoreTo has to take the value in: (20 + 22 + 30) / 3 = 24.0,
  // within the limit of 30.
  m.einzelwerte[2] = "30";
  PruefErgebnis ergebnis;
  m.StoreTo(ergebnis);
  EXPECT_EQ(GetErgebnisGruppe(ergebnis.ergebnis, 2), "24.0");
  EXPECT_EQ(ergebnis.erfuelltStatus, "1");
  EXPECT_EQ(ergebnis.ausgewertet.substr(0, 7), "<\xBF<V1\xBF[");
  ASSERT_EQ(ergebnis.berechnungen.size(), 2u);
  EXPECT_EQ(ergebnis.berechnungen[0].key, "PC_SPLITTSCHLAG_BERECHNUNG");
  EXPECT_EQ(ergebnis.berechnungen[0].wert, "[b]");
  EXPECT_EQ(ergebnis.berechnungen[1].wert, "[k]");
}

TEST(ErgebnisRecord, OutcomeCodesCombine) {
  // A "2" decides in either order, while "9" gives way to "0" and "1". With no codes at all the
  // outcome is "9".
  const std::pair<const char*, const char*> faelle[] = {{"12", "2"}, {"21", "2"}, {"09", "0"}, {"99", "9"},
                                                        {"", "9"},   {"19", "1"}, {"0", "0"}};
  for (const auto& [codes, ergebnis] : faelle) EXPECT_EQ(CombineErfuelltStatus(codes), ergebnis) << codes;
}

TEST(ErgebnisRecord, GroupsAndFieldsOfARecord) {
  const std::string record = "[1][bez|05.2024|0/2|1.0 2.0][1.5][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  EXPECT_EQ(GetErgebnisGruppe(record, 2), "1.5");
  EXPECT_EQ(GetErgebnisFeld(record, 1, 3), "1.0 2.0");
  // An index past the last field or group gives an empty text, so a short record reads like one
  // with empty ends.
  EXPECT_EQ(GetErgebnisFeld(record, 1, 4), "");
  EXPECT_EQ(GetErgebnisGruppe(record, 7), "");
  EXPECT_EQ(CleanRecordText("[a|b]"), "(a;b)");
  EXPECT_EQ(GetWerteAnzahl("3, 1 "), 3);
  // The part after the comma is returned with its blanks, whereas the count is a number; without a
  // comma there is no code.
  EXPECT_EQ(GetWerteDezimalCode("3, 1 "), " 1 ");
  EXPECT_EQ(GetWerteDezimalCode("5"), "");
}

}  // namespace
