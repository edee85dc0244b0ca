// Resistance to freezing and thawing: the frost calculation sheet and the
// result dialogs of the criteria 46 and 50 (RC and HMVA) and 41 (RC, STS).
#include <gtest/gtest.h>

#include <map>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/pcdlg_widerstandfrost_model.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// --- Frost sheet -----------------------------------------------------------------

TEST(FrostBlatt, LossesOfOneSample) {
  // The three masses typed in, then what the sheet must show. With 500, 450 and 30 the rest is 500
  // - 450 - 30 = 20 g, the loss below 4 mm is 50 / 500 = 10.0 % and that below 0,71 mm is 20 / 500
  // = 4.0 %. An empty text means no result, which differs from 0.0.
  struct Fall {
    const char *a, *b, *c;
    const char *aGezeigt, *unter071, *verlust4, *verlust071;
  };
  // The row with 500,04 and 450.06 shows that masses are rounded before they are subtracted: 500.0
  // - 450.1 - 30.0 = 19.9, where the unrounded masses would give 19.98 and so 20.0. Comma and
  // point are both accepted.
  const Fall faelle[] = {
      {"500", "450", "30", "500.0", "20.0", "10.0", "4.0"},
      {"500", "450", "", "500.0", "", "10.0", ""},  // no mass between 0,71 and 4
      {"500", "450", "0", "500.0", "", "10.0", ""},
      {"500", "450", "60", "500.0", "", "10.0", ""},  // more than was lost
      {"500", "500", "0", "500.0", "", "", ""},       // nothing lost
      {"500", "0,1", "30", "500.0", "", "", ""},      // b of 0.1 g or less
      {"0.1", "0", "0", "0.1", "", "", ""},
      {"500,04", "450.06", "30", "500.0", "19.9", "10.0", "4.0"},  // masses to one decimal
      {"", "", "", "", "", "", ""},
  };
  for (const Fall& f : faelle) {
    // A new sheet per case, so that no mass of the case before stays behind.
    C_B_PCDlg_FrostBerech2Model blatt;
    blatt.LoadFrom("");
    blatt.SetZelle(1411, f.a);  // sample 2
    blatt.SetZelle(1412, f.b);
    blatt.SetZelle(1413, f.c);
    blatt.Recalculate();
    const auto& p = blatt.proben[1];
    EXPECT_EQ(p.einwaage, f.aGezeigt) << f.a;
    EXPECT_EQ(p.unter071, f.unter071) << f.a << " " << f.b << " " << f.c;
    EXPECT_EQ(p.verlustUnter4, f.verlust4) << f.a << " " << f.b << " " << f.c;
    EXPECT_EQ(p.verlustUnter071, f.verlust071) << f.a << " " << f.b << " " << f.c;
    EXPECT_EQ(blatt.Zelle(1415), f.verlust4);
    // Samples 1 and 3 are empty and must not count as zero, or 10.0 would become 3.3.
    EXPECT_EQ(blatt.mittelUnter4, f.verlust4) << "the mean of the one sample";
  }
}

TEST(FrostBlatt, MeansRecordAndCompleteFlag) {
  C_B_PCDlg_FrostBerech2Model blatt;
  blatt.LoadFrom("");
  std::string record;
  blatt.StoreTo(record);
  // Three samples of six places, each place closed by its own semicolon, also when empty.
  EXPECT_EQ(record, std::string(18, ';'));
  EXPECT_FALSE(blatt.vollstaendig);

  // Two samples: the means of those two, of the unrounded losses.
  blatt.SetZelle(1145, "500");
  blatt.SetZelle(1146, "450");
  blatt.SetZelle(1148, "30");
  blatt.SetZelle(1411, "400");
  blatt.SetZelle(1412, "380");
  blatt.SetZelle(1413, "10");
  blatt.StoreTo(record);  // OK recalculates: the flag follows the samples
  // Sample 2 loses 20 of 400 g, which is 5.0 %, and (10 + 5) / 2 = 7.5.
  EXPECT_EQ(blatt.mittelUnter4, "7.5");
  // The exact mean is 3.25, and the half is rounded up.
  EXPECT_EQ(blatt.mittelUnter071, "3.3");  // (4.0 + 2.5) / 2
  EXPECT_FALSE(blatt.vollstaendig);
  EXPECT_EQ(record, "500.0;450.0;30.0;20.0;10.0;4.0;400.0;380.0;10.0;10.0;5.0;2.5;;;;;;;");

  blatt.SetZelle(1431, "300");
  blatt.SetZelle(1432, "270");
  blatt.SetZelle(1433, "21");
  blatt.StoreTo(record);
  // Only now do all three samples have both losses; sample 3 has 300 - 270 - 21 = 9 g, which is
  // 3.0 % of 300 g.
  EXPECT_TRUE(blatt.vollstaendig);
  EXPECT_EQ(blatt.Zelle(1192), "8.3");  // (10 + 5 + 10) / 3
  EXPECT_EQ(blatt.Zelle(1202), "3.2");  // (4 + 2.5 + 3) / 3

  C_B_PCDlg_FrostBerech2Model wieder;
  wieder.LoadFrom(record);
  EXPECT_EQ(wieder.proben[2].verlustUnter071, "3.0");
  // The flag has no place in the record, so LoadFrom has to work it out from the samples.
  EXPECT_TRUE(wieder.vollstaendig);
  EXPECT_EQ(wieder.titel, "Absplitterung durch Frost");
}

// --- Result dialogs ---------------------------------------------------------------

BlattStarter Tippe(std::map<int, std::string> eingaben, bool ok = true) {
  // A starter that takes the place of the sheet's window: it writes the cells and reports OK or
  // cancel. The inputs are captured by copy, since the map passed in is usually a temporary. It
  // does not recalculate, so the results seen afterwards come from the confirming code.
  return [eingaben, ok](CPCBerDlgModel& blatt) {
    for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
    return ok;
  };
}

// Runs the result models without widgets. The fixture owns the material and the specifications,
// which the models only point to, and keeps one open model at a time.
class FrostModel : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "RC 0/32");
    vorschriften = {{"V1", "TL V1", "EN V1", "Tragschicht", ""}, {"V2", "TL V2", "EN V2", "Frostschutz", ""}};
  }

  // Sets up a model as its dialog would and loads it. Moving it into offen destroys the model
  // opened before, so a reference from an earlier call is dangling and anything needed from it
  // must be copied first.
  template <class Model>
  Model& Open(int id, const std::string& ergebnis = "", const std::string& fein = "?datum?|2,5") {
    auto neu = std::make_unique<Model>(id);
    neu->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    neu->ergebnis = ergebnis;
    neu->feinanteilSiebung = fein;
    neu->material = &material;
    neu->vorschriften = &vorschriften;
    // Comes after the assignments because it reads them: the stored record, the fines value and
    // the requirements of the material.
    neu->Load();
    Model& model = *neu;
    offen = std::move(neu);
    return model;
  }
  C_PCDlg_widerstandfrostModel& Frost(int id = 46, const std::string& ergebnis = "",
                                      const std::string& fein = "?datum?|2,5") {
    return Open<C_PCDlg_widerstandfrostModel>(id, ergebnis, fein);
  }

  void Anforderung(const std::string& vorschrift, int id, const std::string& text) {
    material.SetAnforderung(vorschrift, FindPruefkriterium(id).code, text);
  }

  // The index is three times the row plus the column, so 3 to 5 are row 2. Only the values named
  // are replaced; the others stay from earlier calls.
  static void Werte(CWiderstandFrostModel& model, std::map<int, const char*> werte) {
    for (const auto& [i, wert] : werte) model.einzelwerte[static_cast<size_t>(i)] = wert;
    model.Recalculate();
  }

  CMaterial material;
  VorschriftListe vorschriften;
  // The last member, so the model goes before the material and the specifications it points to.
  std::unique_ptr<CWiderstandFrostModel> offen;
};

TEST_F(FrostModel, RowMeanIsTheMeanOfTheGivenValues) {
  struct Fall {
    const char *a, *b, *c;
    const char *mittel, *aGezeigt;
  };
  // Empty values do not count, but zeros do: "1.0" and "2.0" give 1.5, while a lone "0,04" gives
  // 0.0 and not an empty mean. Halves round away from zero, so 1,25 becomes 1.3 and -1,25 becomes
  // -1.3.
  const Fall faelle[] = {
      {"1.0", "2.0", "", "1.5", "1.0"},  {"1", "2", "3", "2.0", "1.0"},
      {"0", "0,0", "", "0.0", "0.0"},    {"", "", "", "", ""},
      {"1,25", "", "", "1.3", "1.3"},    {"", "", "0,04", "0.0", ""},
      {"-1,25", "", "", "-1.3", "-1.3"},
  };
  C_PCDlg_widerstandfrostModel& model = Frost();
  for (const Fall& f : faelle) {
    // All three values of row 2 are set each time, so one model can serve all the cases.
    Werte(model, {{3, f.a}, {4, f.b}, {5, f.c}});
    EXPECT_EQ(model.mittelwerte[1], f.mittel) << f.a << " " << f.b << " " << f.c;
    EXPECT_EQ(model.einzelwerte[3], f.aGezeigt);
  }
}

TEST_F(FrostModel, SumBelow0063NeedsRow3AndTheFinesOfTheSieving) {
  struct Fall {
    const char* fein;
    const char* zeile3;
    const char *summe, *gruppe0;
  };
  // A fines value of 0 is a value, and the sum is then just row 3's 1.0. An empty one gives no sum
  // at all, and the first group of the record turns to "0", no complete result.
  const Fall faelle[] = {
      {"?datum?|2,5", "1", "3.5", "1"},
      {"?datum?|2.5", "0", "2.5", "1"},  // a loss of 0.0 is a result
      {"?datum?|0", "1", "1.0", "1"},
      {"?datum?|", "1", "", "0"},  // no fines value: no sum
      {"", "1", "", "0"},
      {"?datum?|2,5", "", "", "0"},
  };
  for (const Fall& f : faelle) {
    C_PCDlg_widerstandfrostModel& model = Frost(46, "", f.fein);
    // Rows 1 and 2 are filled, so only row 3 or the fines can make the result incomplete.
    Werte(model, {{0, "1"}, {3, "1"}, {6, f.zeile3}});
    EXPECT_EQ(model.summeFeinanteil, f.summe) << f.fein << " " << f.zeile3;
    model.BuildRecord();
    EXPECT_EQ(GetErgebnisGruppe(model.ergebnis, 0), f.gruppe0) << f.fein << " " << f.zeile3;
  }
}

TEST_F(FrostModel, RecordAndReadBack) {
  C_PCDlg_widerstandfrostModel& model = Frost();
  model.pruefdatum = "04.2024";
  model.pruefkoernung = "0/32";
  model.pruefdatum2 = "05.2024";
  // Brackets and bars delimit the record, so in texts they are replaced: "[Gemisch]" is stored as
  // "(Gemisch)" and "Wasser|NaCl" as "Wasser;NaCl". The remark's lines are joined by bars on
  // purpose.
  model.pruefkoernung2 = "0/4 [Gemisch]";
  model.pruefFluessigkeit = "Wasser|NaCl";
  model.SetBemerkungZeilen({"Probe 1", "Probe 2"});
  for (const auto& [i, wert] :
       std::map<int, const char*>{{0, "1,0"}, {1, "2"}, {3, ".5"}, {4, "0.5"}, {5, "0,5"}, {6, "1"}})
    model.einzelwerte[static_cast<size_t>(i)] = wert;  // confirmed with Enter: OK takes them in
  model.BuildRecord();
  EXPECT_EQ(model.ergebnis,
            "[1][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32|05.2024|0/4 (Gemisch)|1.0 2.0 - 0.5 0.5 0.5 1.0 - -]"
            "[1.5|0.5|1.0|3.5][Probe 1|Probe 2]"
            "[{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|"
            "{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser;NaCl]");
  EXPECT_EQ(model.ergebnisAusgewertet, "") << "no requirements, no items";
  // "9" is the outcome when no list has a requirement to judge.
  EXPECT_EQ(model.erfuelltStatus, "9");

  // Read back: a value stored as "-" is empty again, not 0.0.
  const std::string gespeichert = model.ergebnis;
  C_PCDlg_widerstandfrostModel& wieder = Frost(46, gespeichert);
  EXPECT_EQ(wieder.einzelwerte, (std::array<std::string, 9>{"1.0", "2.0", "", "0.5", "0.5", "0.5", "1.0", "", ""}));
  EXPECT_EQ(wieder.mittelwerte, (std::array<std::string, 3>{"1.5", "0.5", "1.0"}));
  EXPECT_EQ(wieder.pruefkoernung2, "0/4 (Gemisch)");
  EXPECT_EQ(wieder.pruefFluessigkeit, "Wasser;NaCl");
  EXPECT_EQ(wieder.bemerkung, "Probe 1|Probe 2");
  // Loading and storing again must change nothing, including the texts already replaced.
  wieder.BuildRecord();
  EXPECT_EQ(wieder.ergebnis, gespeichert);
  EXPECT_EQ(wieder.PruefkoernungKey(), "PRUEFKOERNUNG_PC_WIDERSTAND_FROST_RC_1");
  EXPECT_EQ(wieder.PruefkoernungKey2(), "PRUEFKOERNUNG_PC_WIDERSTAND_FROST_RC_2");
}

TEST_F(FrostModel, EveryListJudgesItsRowAndTheOutcomeJoinsThem) {
  Anforderung("V1", 42, "a|1|F4|LE_2||");     // row 1: 1.5 met
  Anforderung("V2", 44, "c|1|F63|LE_0,5||");  // row 3: 1.0 not met
  Anforderung("V2", 45, "d|1|S63|LE_5||");    // sum 3.5 met
  C_PCDlg_widerstandfrostModel& model = Frost();
  // Row 1 has the mean 1.5, within 2; row 3 has 1.0, above 0,5; the sum is 2.5 + 1.0 = 3.5, within
  // 5.
  Werte(model, {{0, "1"}, {1, "2"}, {6, "1"}});
  model.BuildRecord();
  // List codes "1", "9" (no requirement below 0,71 mm), "2", "1".
  EXPECT_EQ(model.erfuelltStatus, "2");

  const std::vector<VorschriftItem> items = ParseVorschriftItems(model.ergebnisAusgewertet);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].vorschriftId, "V1");
  EXPECT_EQ(items[1].vorschriftId, "V2");
  // Each specification's item holds its own verdicts; a list without a row
  // for it leaves its places empty.
  const std::string v1 = GetEnclosed(items[0].text, '[', ']', 4);
  // Group 4 has twelve places, three for each list: requirement, value and verdict. Row 1 starts
  // at 0, row 2 at 3, row 3 at 6 and the sum at 9.
  const std::string v2 = GetEnclosed(items[1].text, '[', ']', 4);
  EXPECT_EQ(GetField(v1, '|', 0), "F4");
  EXPECT_EQ(GetField(v1, '|', 2), "ja");
  // Nine bars after the verdict of row 1 are the nine empty places of the other three lists.
  EXPECT_EQ(v1.substr(v1.find("|ja|")), "|ja|||||||||");
  EXPECT_EQ(GetField(v2, '|', 0), "");
  EXPECT_EQ(GetField(v2, '|', 6), "F63");
  EXPECT_EQ(GetField(v2, '|', 8), "nein");
  EXPECT_EQ(GetField(v2, '|', 9), "S63");
  EXPECT_EQ(GetField(v2, '|', 11), "ja");
  EXPECT_EQ(items[0].text.find("{{"), std::string::npos) << items[0].text;
  EXPECT_EQ(items[1].text.find("{{"), std::string::npos) << items[1].text;

  // All lists met or without a requirement: "1".
  Werte(model, {{6, "0,4"}});
  // Row 3 is now 0.4, within 0,5, and the sum 2.9, within 5. The "9" of row 2 does not hold back
  // the "1".
  model.BuildRecord();
  EXPECT_EQ(model.erfuelltStatus, "1");
}

TEST_F(FrostModel, HmvaHasNoRowBelow071) {
  Anforderung("V1", 47, "a|1|D2|LE_2||");
  Anforderung("V1", 43, "b|1|F71|LE_1||");  // the RC list of row 2: not used
  Anforderung("V1", 48, "c|1|F63|LE_2||");
  // An old record with values in row 2.
  C_PCDlg_widerstandfrostModel& model = Frost(50, "[1][|||||1.0 1.0 1.0 5.0 5.0 5.0 1.0 1.0 1.0][]");
  EXPECT_TRUE(model.HmvaModus());
  EXPECT_FALSE(model.IsZeileAktiv(1));
  EXPECT_EQ(model.einzelwerte[3], "");
  EXPECT_EQ(model.mittelwerte[1], "");
  EXPECT_EQ(model.sollListen[0].GetRowCount(), 1);
  // Criterion 43 has a requirement in the material, yet the list stays empty because its row is
  // inactive.
  EXPECT_EQ(model.sollListen[1].GetRowCount(), 0);

  Werte(model, {{4, "9"}});  // a disabled field holds nothing
  model.BuildRecord();
  EXPECT_EQ(GetErgebnisFeld(model.ergebnis, 1, 5), "1.0 1.0 1.0 - - - 1.0 1.0 1.0");
  // Row 2's mean is blank while the sum is still formed, 2.5 + 1.0 = 3.5.
  EXPECT_EQ(GetErgebnisGruppe(model.ergebnis, 2), "1.0||1.0|3.5");
  const std::vector<VorschriftItem> items = ParseVorschriftItems(model.ergebnisAusgewertet);
  ASSERT_EQ(items.size(), 1u);
  const std::string platzhalter = GetEnclosed(items[0].text, '[', ']', 4);
  // An unused list leaves its placeholders standing. A list in use that has no row for the
  // specification empties them, as the three places of the sum show.
  EXPECT_EQ(platzhalter, "D2||ja|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|F63||ja|||") << "the list of row 2 is not used";
  EXPECT_EQ(model.erfuelltStatus, "1");
}

TEST_F(FrostModel, FrostSheetGivesTheLossesItComputed) {
  C_PCDlg_widerstandfrostModel& model = Frost();
  // Third values of rows 1 and 2, typed by hand, which a sheet with two samples must leave alone.
  Werte(model, {{2, "7.0"}, {5, "3.0"}});

  // Cancel changes nothing.
  EXPECT_EQ(model.BerechnungFrost(Tippe({{1145, "500"}, {1146, "450"}, {1148, "30"}}, false)),
            BlattAufruf::Abgebrochen);
  EXPECT_EQ(model.berechnung2, "");
  EXPECT_EQ(model.einzelwerte[0], "");

  // Samples 1 and 2; sample 2 without the mass between 0,71 and 4 mm.
  EXPECT_EQ(model.BerechnungFrost(Tippe({{1145, "500"}, {1146, "450"}, {1148, "30"}, {1411, "400"}, {1412, "380"}})),
            BlattAufruf::Bestaetigt);
  // Sample 2 has 20 / 400 = 5.0 % below 4 mm, but without its third mass the rest and the second
  // loss stay empty.
  EXPECT_EQ(model.berechnung2, "500.0;450.0;30.0;20.0;10.0;4.0;400.0;380.0;;;5.0;;;;;;;;");
  // Each sample is a column: the loss below 4 mm goes into row 1 and the one below 0,71 mm into
  // row 2.
  EXPECT_EQ(model.einzelwerte, (std::array<std::string, 9>{"10.0", "5.0", "7.0", "4.0", "", "3.0", "", "", ""}))
      << "values the sheet has none for stay as typed";
  // (10 + 5 + 7) / 3 = 7.33, and for row 2 (4 + 3) / 2 = 3.5.
  EXPECT_EQ(model.mittelwerte[0], "7.3");
  EXPECT_EQ(model.mittelwerte[1], "3.5");
}

TEST_F(FrostModel, WeighingSheetsOfTheHmvaRowAndTheMixture) {
  C_PCDlg_widerstandfrostModel& model = Frost(50);
  // HMVA uses another sheet, with pairs of masses before and after. Cell 1145 is the mass after
  // here, while in the RC sheet it is the first mass.
  const std::map<int, std::string> zwei = {{1147, "2000"}, {1145, "1950"}, {1410, "2000"}, {1411, "1960"}};
  std::map<int, std::string> drei = zwei;
  drei.insert({{1430, "2000"}, {1431, "1940"}});

  // Without all three rows the sheet has no result: only its record returns.
  EXPECT_EQ(model.BerechnungFrost(Tippe(zwei)), BlattAufruf::Bestaetigt);
  // The masses are kept in the record so that the sheet can be finished later, but no value
  // reaches the row.
  EXPECT_EQ(model.berechnung2, "[2000.0;1950.0;2000.0;1960.0;;;]");
  EXPECT_EQ(model.einzelwerte[0], "");
  EXPECT_EQ(model.BerechnungFrost(Tippe(drei)), BlattAufruf::Bestaetigt);
  // 50, 40 and 60 g lost of 2000 g are 2.5, 2.0 and 3.0 %.
  EXPECT_EQ(model.einzelwerte[0], "2.5");
  EXPECT_EQ(model.einzelwerte[1], "2.0");
  EXPECT_EQ(model.einzelwerte[2], "3.0");
  EXPECT_EQ(model.mittelwerte[0], "2.5");

  EXPECT_EQ(model.BerechnungGemisch(Tippe(drei, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model.berechnung1, "");
  EXPECT_EQ(model.BerechnungGemisch(Tippe(drei)), BlattAufruf::Bestaetigt);
  // The mixture's sheet feeds row 3, which starts at index 6. Its mean of 2.5 and the fines of 2.5
  // give the sum 5.0.
  EXPECT_EQ(model.einzelwerte[6], "2.5");
  EXPECT_EQ(model.summeFeinanteil, "5.0");
}

TEST_F(FrostModel, StsTwoRowsAndTwoLists) {
  Anforderung("V1", 40, "a|1|F4|LE_2||");
  Anforderung("V1", 41, "b|1|F71|LE_1||");
  auto& model = Open<C_PCDlg_widerstandfrostStsModel>(41);
  EXPECT_EQ(model.Zeilen(), 2);
  model.pruefdatum = "04.2024";
  model.pruefkoernung = "0/32";
  Werte(model, {{0, "1"}, {1, "2"}});
  model.BuildRecord();
  // Six values and two means, with no sum. The missing mean of row 2 makes the first group "0",
  // while the outcome is still judged from row 1 alone: 1.5 is within 2.
  EXPECT_EQ(model.ergebnis,
            "[0][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32|||1.0 2.0 - - - -][1.5|][]"
            "[{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}][]")
      << "one result empty: no result";
  EXPECT_EQ(model.erfuelltStatus, "1");

  // The frost sheet's losses go into both rows.
  EXPECT_EQ(model.Berechnung(Tippe({{1145, "500"},
                                    {1146, "450"},
                                    {1148, "30"},
                                    {1411, "500"},
                                    {1412, "460"},
                                    {1413, "30"},
                                    {1431, "500"},
                                    {1432, "470"},
                                    {1433, "20"}})),
            BlattAufruf::Bestaetigt);
  // Sample 2 lost 40 of 500 g, sample 3 lost 30, with 10 g left over in each. The last three
  // places belong to no row here and stay empty.
  EXPECT_EQ(model.einzelwerte, (std::array<std::string, 9>{"10.0", "8.0", "6.0", "4.0", "2.0", "2.0", "", "", ""}));
  model.BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model.ergebnis, 0), "1");
  // (10 + 8 + 6) / 3 = 8.0 and (4 + 2 + 2) / 3 = 2.67, shown as 2.7.
  EXPECT_EQ(GetErgebnisGruppe(model.ergebnis, 2), "8.0|2.7");
  EXPECT_EQ(model.erfuelltStatus, "2");  // 8.0 above 2
  EXPECT_EQ(model.berechnung,
            "500.0;450.0;30.0;20.0;10.0;4.0;500.0;460.0;30.0;10.0;8.0;2.0;500.0;470.0;20.0;10.0;6.0;2.0;");
}

}  // namespace
