// Alkali-sensitive constituents: the evaluation arithmetic and class
// limits, the evaluation sheet (its text, the spreadsheet row, what it writes
// into the input record), the input sheet and the result dialog.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/alkali_auswertung.h"
#include "veri/procedures/alkali_auswertung_blatt.h"
#include "veri/procedures/alkali_eingabe_blatt.h"
#include "veri/procedures/pcdlg_alkali_model.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// Index of the grain class, first index into zellen and first digit of the M keys. The first two
// are the small classes, which have only the sodium-hydroxide test; the other three also have
// petrography and flint.
constexpr int k1_2 = 0, k2_4 = 1, k4_8 = 2, k8_16 = 3, k16_32 = 4;

// --- Evaluation ----------------------------------------------------------------

TEST(AlkaliAuswertung, ClassLimits) {
  struct Fall {
    double opal, flint;
    int o, of;
  };
  // With b the reactive flint and s = 5 x opal + b, EI-OF needs opal up to 0.5, b up to 3 and s up
  // to 4; EII-OF needs opal up to 2 and s up to 15. For 0.2 and 3.1, s is 4.1 and b is above 3, so
  // it is class 2. A value of -1 stands for a missing share, and class 0 means no mark.
  const Fall faelle[] = {
      {-1, 2.0, 0, 0},  // no opal share: no class at all
      {0.0, -1, 1, 0},  // no reactive flint: no OF class
      {0.0, 0.0, 1, 1},
      {0.5, 1.5, 1, 1},  // s = 4.0
      {0.5, 1.6, 1, 2},  // s = 4.1
      {0.5, 3.0, 1, 2},  // s = 5.5
      {0.2, 3.0, 1, 1},  // b = 3.0, s = 4.0
      {0.2, 3.1, 1, 2},  // b above 3
      {0.500001, 0.0, 1, 1},
      {0.51, 0.0, 2, 2},
      {2.0, 5.0, 2, 2},  // s = 15
      {2.0, 5.1, 2, 3},  // s = 15.1
      {1.0, 10.0, 2, 2},
      {1.0, 10.1, 2, 3},
      // The two forms of the limit 2: the O class ends at 2.000001, the OF
      // class at 2.00001.
      {2.000001, 0.0, 2, 2},
      {2.000005, 0.0, 3, 2},
      {2.00002, 0.0, 3, 3},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(AlkaliKlasseO(f.opal), f.o) << f.opal;
    EXPECT_EQ(AlkaliKlasseOF(f.opal, f.flint), f.of) << f.opal << " " << f.flint;
  }
}

class AlkaliAuswertungDaten : public ::testing::Test {
 protected:
  // Returns a reference, so the tests use it both to enter an input and to read what Evaluate has
  // written into the same cell.
  std::string& Z(int klasse, int zeile) {
    return daten.zellen[static_cast<size_t>(klasse)][static_cast<size_t>(zeile)];
  }
  // "O" and "OF" classes of the grain class as the marks show them.
  std::pair<int, int> Klassen(int klasse) const { return {daten.KlasseO(klasse), daten.KlasseOF(klasse)}; }

  AlkaliAuswertung daten;
};

TEST_F(AlkaliAuswertungDaten, PetrographyFlintAndOpalOfALargeClass) {
  Z(k4_8, kW_PU_g) = "80";
  Z(k4_8, kW_PF_g) = "15";
  Z(k4_8, kW_PO_g) = "5";
  Z(k4_8, kG_FL) = "30";
  Z(k4_8, kG_FW) = "18,5";
  Z(k4_8, kG_FE) = "29.5";
  // G_NE is left empty and taken from the opal of the sorting, 5.00 g. The opal is then 5.00 -
  // 4.50 = 0.50 g, and as a share of the 100 g total it is 0.5 %.
  Z(k4_8, kG_NV) = "4.5";  // G_NE from W_PO: 5.00
  Z(k4_8, kG_NW) = "2";
  daten.Evaluate();

  EXPECT_EQ(Z(k4_8, kG_PE), "100.0") << "not below 99.995: one decimal";
  EXPECT_EQ(Z(k4_8, kW_PU), "80.0");
  EXPECT_EQ(Z(k4_8, kW_PF), "15.0");
  EXPECT_EQ(Z(k4_8, kW_PO), "5.0");
  EXPECT_EQ(Z(k4_8, kG_FW), "18.50") << "a decimal comma reads as a point";
  EXPECT_EQ(Z(k4_8, kFlintVolumen), "11.50");
  EXPECT_EQ(Z(k4_8, kFlintDichte), "2565");
  // Uses the density as shown, rounded to 2565: the factor is 3.3801 - 3.33 = 0.0501, times 15.0
  // gives 0.75 and so 0.8.
  EXPECT_EQ(Z(k4_8, kReaktFlint), "0.8");  // 15.0 * (8670 / 2565 - 3.33)
  EXPECT_EQ(Z(k4_8, kReaktFlint2), "0.8");
  EXPECT_EQ(Z(k4_8, kG_NE), "5.00");
  EXPECT_EQ(Z(k4_8, kW_O4_g), "0.50");
  EXPECT_EQ(Z(k4_8, kW_O4), "0.5");
  EXPECT_EQ(Z(k4_8, kW_NW), "2.0");
  // This is the sum that decides the OF class: 5 x 0.5 + 0.8 = 3.3. It is not above 4, so the
  // class stays EI-OF.
  EXPECT_EQ(Z(k4_8, kW_50F), "3.3");
  EXPECT_EQ(Klassen(k4_8), std::make_pair(1, 1));
  for (int zeile : {kW_PU_g, kW_PF_g, kW_PO_g, kG_FE, kG_FL, kG_FW, kG_NE, kG_NV})
    EXPECT_FALSE(daten.IsMarkiert(k4_8, zeile)) << zeile;

  // More reactive flint: 5 x 0.5 + 3.0 is above 4.
  Z(k4_8, kG_FE) = "";
  Z(k4_8, kW_PF_g) = "15";
  Z(k4_8, kG_FL) = "25.4";
  Z(k4_8, kG_FW) = "18.5";
  daten.Evaluate();
  EXPECT_EQ(Z(k4_8, kG_FE), "15.00") << "the flint of the sorting stands in";
  // Volume 25.4 - 18.5 = 6.9, so 15 / 6.9 x 1000 = 2173.9. The lower density raises the reactive
  // flint to 15 x (8670 / 2174 - 3.33) = 9.9, and the sum becomes 2.5 + 9.9 = 12.4: above 4, not
  // above 15, so EII-OF.
  EXPECT_EQ(Z(k4_8, kFlintDichte), "2174");  // 15 / 6.9
  EXPECT_EQ(Z(k4_8, kReaktFlint), "9.9");
  EXPECT_EQ(Klassen(k4_8), std::make_pair(1, 2)) << "s = 12.4";
}

// A small class has no petrography total, so its opal share refers to its own G_NE: 200 - 198.8 =
// 1.20 g, and 1.20 / 200 = 0.6 %, just above the limit of 0.5. Its OF mark repeats the O class.
TEST_F(AlkaliAuswertungDaten, SmallClassesTakeTheOpalShareOfTheirOwnSample) {
  struct Fall {
    const char *ne, *nv;
    const char *opalG, *opal;
    int klasse;
  };
  const Fall faelle[] = {
      {"200", "199", "1.00", "0.5", 1},
      {"200", "198.8", "1.20", "0.6", 2},
      {"200", "195", "5.00", "2.5", 3},
      {"200", "", "", "", 0},
  };
  for (const Fall& f : faelle) {
    Z(k2_4, kG_NE) = f.ne;
    Z(k2_4, kG_NV) = f.nv;
    // If this 9 counted, the first case would give 5 x 0.5 + 9 = 11.5 and so EII-OF. The expected
    // class 1 shows that it does not.
    Z(k2_4, kReaktFlint2) = "9";  // computed: emptied, no effect
    daten.Evaluate();
    EXPECT_EQ(Z(k2_4, kW_O4_g), f.opalG) << f.nv;
    EXPECT_EQ(Z(k2_4, kW_O4), f.opal) << f.nv;
    EXPECT_EQ(Klassen(k2_4), std::make_pair(f.klasse, f.klasse)) << "both marks follow the opal share";
  }
  // Relies on the last row of the table, which leaves G_NV empty but G_NE filled. A new case added
  // after it would change what these two lines see.
  EXPECT_TRUE(daten.IsMarkiert(k2_4, kG_NV));
  EXPECT_FALSE(daten.IsMarkiert(k2_4, kG_NE));
}

TEST_F(AlkaliAuswertungDaten, MissingInputsAreMarkedAndUnmarked) {
  daten.Evaluate();
  // The eight inputs a large class needs. G_NW is not among them, so leaving it empty sets no
  // mark.
  const std::set<int> fehlend = {kW_PU_g, kW_PF_g, kW_PO_g, kG_FE, kG_FL, kG_FW, kG_NE, kG_NV};
  for (int zeile = 0; zeile < kAlkaliZeilen; ++zeile)
    EXPECT_EQ(daten.IsMarkiert(k8_16, zeile), fehlend.count(zeile) == 1) << zeile;
  // The small classes: only the sodium-hydroxide test is theirs.
  EXPECT_TRUE(daten.IsMarkiert(k1_2, kG_NE));
  EXPECT_FALSE(daten.IsMarkiert(k1_2, kW_PU_g));
  // Each of the three large classes has eight new marks and each of the two small ones has G_NE
  // and G_NV: 24 + 4 = 28 changes.
  EXPECT_EQ(daten.NimmGeaenderte().size(), 3 * fehlend.size() + 2 * 2);
  EXPECT_TRUE(daten.NimmGeaenderte().empty()) << "taken once";

  Z(k8_16, kG_NE) = "100";
  Z(k8_16, kG_NV) = "99";
  daten.Evaluate();
  EXPECT_FALSE(daten.IsMarkiert(k8_16, kG_NE));
  // Filling the two weighings removes exactly their two marks. Marks that stay as they were are
  // not reported again.
  EXPECT_EQ(daten.NimmGeaenderte().size(), 2u);
  EXPECT_EQ(Klassen(k8_16), std::make_pair(0, 0)) << "no G_PE: no opal share, no marks";

  // A flint density that makes the reactive flint negative marks G_FE.
  Z(k8_16, kW_PU_g) = "80";
  Z(k8_16, kW_PF_g) = "15";
  Z(k8_16, kW_PO_g) = "5";
  Z(k8_16, kG_FE) = "40";
  Z(k8_16, kG_FL) = "30";
  Z(k8_16, kG_FW) = "18.5";
  daten.Evaluate();
  // 40 / 11.5 x 1000 = 3478, and 8670 / 3478 = 2.49 is below 3.33, so the reactive flint would be
  // negative. The formula passes zero at a density of about 2604. The cell stays empty and the
  // weighing is marked although it is filled.
  EXPECT_EQ(Z(k8_16, kFlintDichte), "3478");
  EXPECT_EQ(Z(k8_16, kReaktFlint), "");
  EXPECT_TRUE(daten.IsMarkiert(k8_16, kG_FE));
  // Opal is (100 - 99) / 100 = 1.0 %, between 0.5 and 2, so EII-O. The OF class needs a value for
  // the reactive flint and stays 0.
  EXPECT_EQ(Klassen(k8_16), std::make_pair(2, 0)) << "1.0 % opal; without reactive flint no OF mark";
}

TEST_F(AlkaliAuswertungDaten, InputsAreShownInTheirForm) {
  struct Fall {
    int zeile;
    const char *eingabe, *gezeigt;
  };
  // Masses have two decimals below 99.995 and one from there on, so 99.996 becomes 100.0 and not
  // 100.00. Text that is no number turns into 0.00, while an empty cell stays empty and so still
  // counts as missing.
  const Fall faelle[] = {
      {kG_NE, "12,3456", "12.35"}, {kG_NE, "99.996", "100.0"}, {kG_NE, "1234.56", "1234.6"},
      {kG_NW, "0,005", "0.01"},    {kG_NE, "abc", "0.00"},     {kG_NE, "", ""},
  };
  for (const Fall& f : faelle) {
    Z(k16_32, f.zeile) = f.eingabe;
    daten.Evaluate();
    EXPECT_EQ(Z(k16_32, f.zeile), f.gezeigt) << f.eingabe;
  }
}

// --- Evaluation sheet ------------------------------------------------------------

TEST(AlkaliRechBlatt, ControlIdsAndExchangeCells) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  std::set<int> ids;
  for (const BlattZelle& zelle : blatt.Zellen()) ids.insert(zelle.id);
  // Collecting the ids in a set makes a duplicate show up as a smaller count. The 30 are the
  // marks, six for each of the five grain classes; the 105 are the value cells.
  EXPECT_EQ(ids.size(), 105u + 30u);
  EXPECT_EQ(AlkaliAustauschZellen().size(), 43u);
  EXPECT_EQ(CPcDlg_B_AlkaliRechModel::ZellenId(k4_8, kFlintDichte), 3128);
  EXPECT_EQ(CPcDlg_B_AlkaliRechModel::ZellenId(k16_32, kW_50F), 3220);
  EXPECT_TRUE(CPcDlg_B_AlkaliRechModel::IsEingabe(k1_2, kG_NV));
  // W_PU belongs to the petrography, which a small class does not have. G_PE below is no input
  // either, since it is the computed total.
  EXPECT_FALSE(CPcDlg_B_AlkaliRechModel::IsEingabe(k1_2, kW_PU_g));
  EXPECT_TRUE(CPcDlg_B_AlkaliRechModel::IsEingabe(k8_16, kG_NW));
  EXPECT_FALSE(CPcDlg_B_AlkaliRechModel::IsEingabe(k8_16, kG_PE));
  // The literal is split after \xFC, the Latin-1 code of the letter, because the f that follows
  // would otherwise be read as another hex digit.
  EXPECT_EQ(blatt.titel,
            "Alkaliempfindliche Bestandteile         Pr\xFC"
            "f-Nr.: ");
}

TEST(AlkaliRechBlatt, SpreadsheetRow) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  blatt.LoadFrom("");
  EXPECT_EQ(blatt.ZwischenablageZeile(), std::string(43, '\t'));

  // Exchange cell 8 (from 0) is G_NE of 2/4, 14 G_FE of 4/8, 42 G_NV of 16/32.
  std::string zeile;
  // Field i holds i + 1, so a cell that shows 9 got field 8. With 45 fields the row is two longer
  // than the 43 exchange cells.
  for (int i = 0; i < 45; ++i) zeile += std::to_string(i + 1) + "\t";
  blatt.ZwischenablageEinfuegen(zeile + "\r\n99\t99\r\n");
  EXPECT_EQ(blatt.Zelle(3108), "9");
  EXPECT_EQ(blatt.Zelle(3228), "15");
  EXPECT_EQ(blatt.Zelle(3142), "43") << "the 44th field and the second line are not read";

  // A shorter row empties the cells it has no field for.
  blatt.ZwischenablageEinfuegen("1\t 2 \t3");
  EXPECT_EQ(blatt.Zelle(3100), "1");
  EXPECT_EQ(blatt.Zelle(3101), "2");
  EXPECT_EQ(blatt.Zelle(3108), "");
  EXPECT_EQ(blatt.Zelle(3142), "");
  // Empty text counts as a row without values, so it clears the exchange cells instead of leaving
  // them as they were.
  blatt.ZwischenablageEinfuegen("");
  EXPECT_EQ(blatt.ZwischenablageZeile(), std::string(43, '\t'));

  blatt.SetZelle(3129, "200");
  blatt.SetZelle(3130, "199");
  std::string text;
  blatt.StoreTo(text);  // evaluates first
  // Exchange field 19 is G_NE of 4/8. StoreTo has written the evaluated form back into the cells,
  // so the row now holds 200.0 and not the 200 that was set.
  EXPECT_EQ(GetField(blatt.ZwischenablageZeile(), '\t', 19), "200.0");
}

TEST(AlkaliRechBlatt, EvaluationTextKeepsEveryCellAndAllThirtyMarks) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  // Pairs follow no order, a later key wins, computed cells and marks are
  // computed again.
  blatt.LoadFrom("M413:50|M401:80|M403:15|M405:5|M408:25,4|M409:18.5|M413:5|M414:4.9|M400:1|M500:X|");
  EXPECT_EQ(blatt.Zelle(3141), "5.00");
  EXPECT_EQ(blatt.Zelle(3132), "100.0");
  EXPECT_EQ(blatt.Zelle(3206), "0.10");  // W_O>4 [g]
  EXPECT_EQ(blatt.Zelle(3219), "9.9");   // reactive flint
  EXPECT_EQ(blatt.daten.KlasseO(k1_2), 0);
  EXPECT_EQ(blatt.daten.KlasseO(k16_32), 1);
  // Opal is 5.00 - 4.90 = 0.10 g of 100 g, so 0.1 % and EI-O. The sum is 5 x 0.1 + 9.9 = 10.4,
  // above 4 and not above 15, hence EII-OF.
  EXPECT_EQ(blatt.daten.KlasseOF(k16_32), 2);

  std::string text;
  blatt.StoreTo(text);
  // The marks of 16/32 are 24 to 29: EI-O and EII-OF.
  EXPECT_NE(text.find("|M524:X|M528:X|"), std::string::npos) << text;
  EXPECT_EQ(text.find("M500"), std::string::npos);
  EXPECT_NE(text.find("M413:5.00|"), std::string::npos);
  EXPECT_EQ(text.back(), '|');

  CPcDlg_B_AlkaliRechModel wieder(63);
  wieder.LoadFrom(text);
  std::string nochmal;
  wieder.StoreTo(nochmal);
  // Storing rounds the inputs, so this checks that loading the rounded text and evaluating once
  // more shifts no digit, class or mark.
  EXPECT_EQ(nochmal, text);
}

TEST(AlkaliRechBlatt, WritesOnlyCellsThatHoldDataIntoTheInputRecord) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  blatt.LoadFrom("");
  // Eleven separators make twelve empty petrography values and 29 make 30 sodium-hydroxide values,
  // the first of them 7. The ten choices start with 2 for 1/2, and the first check mark is set, so
  // each part has something to overwrite or keep.
  std::string eingabe = std::string(11, '@') + "|7" + std::string(29, '@') + "|2@0@0@0@0@0@0@0@0@0|1@0@0@0@0";
  std::string vorher = eingabe;
  blatt.WriteEingabeDaten(eingabe);
  EXPECT_EQ(eingabe, vorher) << "an empty sheet changes nothing";

  // 4/8: petrography, flint and the sodium-hydroxide test; 1/2: its test.
  for (const auto& [id, text] : std::map<int, const char*>{{3121, "80"},
                                                           {3183, "15"},
                                                           {3227, "5"},
                                                           {3229, "25.4"},
                                                           {3225, "18.5"},
                                                           {3129, "5"},
                                                           {3130, "4.9"},
                                                           {3188, "2"},
                                                           {3103, "200"},
                                                           {3104, "195"}})
    blatt.SetZelle(id, text);
  std::string auswertung;
  // StoreTo has to come before WriteEingabeDaten here: it evaluates, and the totals, shares and
  // classes to be written exist only after that.
  blatt.StoreTo(auswertung);
  blatt.WriteEingabeDaten(eingabe);
  std::vector<std::string> petro, naoh;
  std::vector<int> klassen, einstufung;
  GetFieldList(eingabe, petro, 12, 0);
  GetFieldList(eingabe, naoh, 30, 1);
  GetFieldIntList(eingabe, klassen, 10, 2);
  GetFieldIntList(eingabe, einstufung, 5, 3);
  // Each petrography row has three columns, one for each large class. 4/8 is the first column, so
  // its total, rest, flint and opal shares are at 0, 3, 6 and 9.
  EXPECT_EQ(petro, (std::vector<std::string>{"100.0", "", "", "80.0", "", "", "15.0", "", "", "5.0", "", ""}));
  // The two weighings come first, five columns each, then the opal shares of the two small classes
  // at 10 and 11. From 12 on each row has three columns for the large classes, so the values of
  // 4/8 are at 12, 15, 18, 21, 24 and 27; the last is the sum 5 x 0.1 + 9.9 = 10.4.
  EXPECT_EQ(naoh, (std::vector<std::string>{"200.0", "",     "5.00", "", "",    "195.0", "", "4.90", "",    "",
                                            "2.5",   "",     "0.10", "", "",    "2.00",  "", "",     "2.0", "",
                                            "",      "2174", "",     "", "9.9", "",      "", "10.4", "",    ""}));
  EXPECT_EQ(naoh[0], "200.0") << "typed value 7 replaced by data";
  // 1/2 has 5 / 200 = 2.5 % opal, so class 3 at 0 and again at 5 for OF, and the earlier choice 2
  // is replaced. 4/8 has 0.1 %, so 1 at index 2, and with the sum 10.4 an OF class 2 at index 7.
  EXPECT_EQ(klassen, (std::vector<int>{3, 0, 1, 0, 0, 3, 0, 2, 0, 0}));
  EXPECT_EQ(einstufung, (std::vector<int>{1, 0, 0, 0, 0})) << "the check marks are the input sheet's";

  // Into an empty record: the fields up to the last place written.
  std::string neu;
  blatt.WriteEingabeDaten(neu);
  // The last value written is the OF choice of 4/8 in the third part, so the record ends there and
  // has no part for the check marks.
  EXPECT_EQ(CountFields(neu, '|'), 3);
  EXPECT_EQ(GetSubField(neu, 2, 7), "2");
}

// --- Input sheet ---------------------------------------------------------------

TEST(AlkaliEinBlatt, ValuesAreRoundedByTheirRow) {
  struct Fall {
    int id;
    const char *eingabe, *gezeigt;
  };
  // The number of decimals depends on the row of the cell, and for masses also on the size of the
  // value. Halves go up, as 2565.5 to 2566 and 0.125 to 0.13. A dash and an empty cell are kept,
  // but abc becomes a zero in the form of its row.
  const Fall faelle[] = {
      {1451, "12,345", "12.35"},    // mass: 2 decimals below 100
      {1451, "1234.56", "1234.6"},  // 1 up to 6000
      {1475, "7000.4", "7000"},     // none above
      {1452, " 33,333 ", "33.3"},   // share
      {1460, "2565.5", "2566"},     // flint density
      {1417, "1,25", "1.3"},        // share of 1/2
      {1498, "0,125", "0.13"},      // softened grains [g]
      {1453, "-", "-"},
      {1454, "", ""},
      {1454, "abc", "0.0"},
  };
  for (const Fall& f : faelle) {
    // A new sheet for each case, so that no value from an earlier case can influence the rounding
    // of the next.
    CPcDlg_B_AlkaliEinModel blatt(63);
    blatt.LoadFrom("");
    blatt.SetZelle(f.id, f.eingabe);
    blatt.Recalculate();
    EXPECT_EQ(blatt.Zelle(f.id), f.gezeigt) << f.id << " " << f.eingabe;
  }
}

TEST(AlkaliEinBlatt, Record) {
  CPcDlg_B_AlkaliEinModel blatt(63);
  blatt.LoadFrom("");
  std::string record;
  blatt.StoreTo(record);
  EXPECT_EQ(record, std::string(11, '@') + "|" + std::string(29, '@') + "|0@0@0@0@0@0@0@0@0@0|0@0@0@0@0");

  // An older record with fewer entries: the rest empty and "n/a".
  blatt.LoadFrom("1@2|3|2@1");
  EXPECT_EQ(blatt.petrographieWerte[0], "1.00");
  EXPECT_EQ(blatt.petrographieWerte[1], "2.00");
  EXPECT_EQ(blatt.petrographieWerte[2], "");
  EXPECT_EQ(blatt.naohWerte[0], "3.00");
  EXPECT_EQ(blatt.klassenWahl, (std::array<int, 10>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(blatt.einstufungEI, (std::array<int, 5>{}));

  // No Recalculate follows, so the 12.3 in the record shows that StoreTo itself rounds. The cell
  // is the last of the 30 sodium-hydroxide values and stands behind 29 separators.
  blatt.SetZelle(1502, "12,34");  // confirmed with Enter: OK rounds it
  blatt.klassenWahl[9] = 3;
  blatt.einstufungEI[4] = 1;
  blatt.StoreTo(record);
  EXPECT_EQ(record,
            "1.00@2.00" + std::string(10, '@') + "|3.00" + std::string(29, '@') + "12.3|2@1@0@0@0@0@0@0@0@3|0@0@0@0@1");

  std::set<int> ids;
  for (const BlattZelle& zelle : blatt.Zellen()) ids.insert(zelle.id);
  // 12 petrography cells and 30 sodium-hydroxide cells; the choices and check marks are not among
  // the cells.
  EXPECT_EQ(ids.size(), 42u);
  // The ids do not follow the value in order: for 2/4, n/a is 1037 and EI is 1036. They have to be
  // looked up with KlassenWahlId and not computed from a base.
  EXPECT_EQ(CPcDlg_B_AlkaliEinModel::KlassenWahlId(1, 0), 1037);
  EXPECT_EQ(CPcDlg_B_AlkaliEinModel::KlassenWahlId(1, 1), 1036);
  EXPECT_EQ(CPcDlg_B_AlkaliEinModel::KlassenWahlId(4, 3), 1051);
  EXPECT_EQ(CPcDlg_B_AlkaliEinModel::KlassenWahlId(9, 3), 1071);
  EXPECT_EQ(CPcDlg_B_AlkaliEinModel::EinstufungId(4), 1376);
}

// --- Result dialog ---------------------------------------------------------------

class AlkaliModel : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "2/8 Kies");
    vorschriften = {{"V1", "TL V1", "EN V1", "Beton", ""}};
  }

  // Everything the model needs is set before Load, which reads the stored record. A second call
  // replaces the model of the first, so a reference returned earlier is no longer valid after it.
  C_PCDlg_alkaliModel& Open(int id, const std::string& ergebnis = "") {
    model = std::make_unique<C_PCDlg_alkaliModel>(id);
    model->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    model->petrographie = id == 64;
    model->ergebnis = ergebnis;
    model->material = &material;
    model->vorschriften = &vorschriften;
    model->Load();
    return *model;
  }

  CMaterial material;
  VorschriftListe vorschriften;
  std::unique_ptr<C_PCDlg_alkaliModel> model;
};

// Stands in for a user at the sheet: it fills the given cells and then answers as OK or, with ok
// false, as Cancel. The inputs are captured by copy because the starter is used after this
// function has returned.
BlattStarter Tippe(std::map<int, std::string> eingaben, bool ok = true) {
  return [eingaben, ok](CPCBerDlgModel& blatt) {
    for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
    return ok;
  };
}

TEST_F(AlkaliModel, ModeOfTheStoredRecord) {
  struct Fall {
    const char* ergebnis;
    int modus;
    bool istwert, eintragen, berechnen;
  };
  // The mode is group 5 of the record. 0 is a mode of its own in which nothing is available, while
  // an absent, unknown, negative or unreadable mode falls back to 1.
  const Fall faelle[] = {
      {"", 1, true, true, true},  // a new result: "Standard", sheets available
      {"[1][|||||][][][][2]", 2, false, true, false},
      {"[1][][][][][3]", 3, false, false, true},
      {"[1][][][][][0]", 0, false, false, false},
      {"[1][][][][][7]", 1, true, true, true},
      {"[1][][][][][-1]", 1, true, true, true},
      {"[1][][][][][x]", 1, true, true, true},
  };
  for (const Fall& f : faelle) {
    Open(63, f.ergebnis);
    EXPECT_EQ(model->modus, f.modus) << f.ergebnis;
    EXPECT_EQ(model->IstwertAktiv(), f.istwert) << f.ergebnis;
    EXPECT_EQ(model->EintragenAktiv(), f.eintragen) << f.ergebnis;
    EXPECT_EQ(model->BerechnenAktiv(), f.berechnen) << f.ergebnis;
  }
}

TEST_F(AlkaliModel, RecordAndReadBack) {
  material.SetAnforderung("V1", "ALKALIKIESELSAEURE_REAKTIVITAET", "||NURERMITTELN|NURERMITTELN|");
  Open(63);
  model->pruefdatum = "05.2024";
  model->pruefkoernung = "2/8";
  // Square brackets and bars separate the parts of the record, so they are replaced in the value:
  // brackets become round ones and the bar a semicolon. The outer blanks are dropped.
  model->istwert = " E I-O [unbedenklich] | ";  // confirmed with Enter
  // The line break between the lines is stored as {{CR}} and read back as CR LF; the one at the
  // end is dropped.
  model->SetAnmerkungenText("Zeile 1\r\nZeile 2\n");
  model->eingabeDaten = "1@2|3";
  model->auswertungText = "M413:5.00|";
  model->BuildRecord();
  EXPECT_EQ(model->ergebnis,
            "[1][2/8 Kies{{ERGAENZENDE_BEZ}}|05.2024|2/8|Zeile 1{{CR}}Zeile 2|E I-O (unbedenklich) ;][][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][1][1@2|3][M413:5.00|]");
  EXPECT_EQ(model->erfuelltStatus, "0");  // "ermittelt"

  // Has to be a copy: Open takes its argument by reference and destroys the old model, which owns
  // this string, before it reads it.
  const std::string gespeichert = model->ergebnis;
  C_PCDlg_alkaliModel& wieder = Open(63, gespeichert);
  EXPECT_EQ(wieder.AnmerkungenText(), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(wieder.istwert, "E I-O (unbedenklich) ;");
  EXPECT_EQ(wieder.eingabeDaten, "1@2|3");
  EXPECT_EQ(wieder.auswertungText, "M413:5.00|");

  // No actual value: no result, whatever the sheets hold.
  wieder.istwert = "";
  wieder.BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(wieder.ergebnis, 0), "0");
  EXPECT_EQ(GetErgebnisGruppe(wieder.ergebnis, 6), "1@2|3");
  // Status 9 goes with a result without an actual value, as 0 above went with one that was only
  // determined. The sheet data is still stored.
  EXPECT_EQ(wieder.erfuelltStatus, "9");
}

TEST_F(AlkaliModel, PetrographyTakesTheNotes) {
  Open(64);
  // For criterion 64 the actual value does not count. Group 0 stays 0 until there are notes, and
  // these are stored without their outer blanks.
  model->istwert = "ignoriert";
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 0), "0");
  model->SetAnmerkungenText("  Kalkstein, dicht  ");
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 0), "1");
  EXPECT_EQ(GetErgebnisFeld(model->ergebnis, 1, 3), "Kalkstein, dicht");
}

TEST_F(AlkaliModel, Sheets) {
  Open(63);
  // Cancel changes nothing.
  EXPECT_EQ(model->WerteEintragen(Tippe({{1451, "500"}}, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model->eingabeDaten, "");
  EXPECT_EQ(model->modus, 1);

  EXPECT_EQ(model->WerteEintragen(Tippe({{1415, "200"}})), BlattAufruf::Bestaetigt);
  // The starter only set 200; confirming the sheet rounds it to 200.0 and stores it as the first
  // sodium-hydroxide value.
  EXPECT_EQ(GetSubField(model->eingabeDaten, 1, 0), "200.0");
  EXPECT_EQ(model->modus, 2);

  EXPECT_EQ(model->WerteBerechnen(Tippe({{3104, "195"}}, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model->auswertungText, "");
  // The mode is still 2 here, for which BerechnenAktiv gives false. The method does not check
  // that, so a caller has to look at it first.
  EXPECT_EQ(model->WerteBerechnen(Tippe({{3103, "200"}, {3104, "195"}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->auswertungText, "M013:200.0|M014:195.0|M015:5.00|M016:2.5|M502:X|M505:X|");
  EXPECT_EQ(model->modus, 3);
  // A confirmed evaluation also updates the input record: 195.0 is G_NV of 1/2, 2.5 its opal share
  // from 5 / 200, and 3 the resulting class choice.
  EXPECT_EQ(GetSubField(model->eingabeDaten, 1, 5), "195.0");
  EXPECT_EQ(GetSubField(model->eingabeDaten, 1, 10), "2.5");
  EXPECT_EQ(GetSubField(model->eingabeDaten, 2, 0), "3");

  model->SetMode(C_PCDlg_alkaliModel::kStandard);
  model->istwert = "E III-O";
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 5), "1");
  // Going back to the standard mode changes the stored mode but discards neither sheet, so their
  // data can still be opened later.
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 7), model->auswertungText);
}

}  // namespace
