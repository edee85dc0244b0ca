// Shaking abrasion: the calculation sheet of one series and the result
// dialog of criteria 82, 98 and 99.
#include <gtest/gtest.h>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"
#include "veri/procedures/schuettelabrieb_blatt.h"

namespace {

using Blatt = C_PCDlg_B_SchuettelabriebModel;

// Rows of the sheet by name.
enum { kMtr = 0, kMwa1 = 1, kMla1 = 2, kVa = 3, kMwa2 = 4, kMla2 = 5, kVv = 6, kW = 7 };
enum { kMwa3 = 8, kMla3 = 9, kVq = 10, kQ = 11, kMs = 12, kSa = 13 };

// Specimen 1 typed: row -> value.
void Probe1(Blatt& blatt, std::initializer_list<std::pair<int, const char*>> werte) {
  blatt.LoadFrom("");
  for (const auto& [zeile, wert] : werte) blatt.Wert(zeile, 0) = wert;
  blatt.Recalculate();
}

TEST(SchuettelabriebBlatt, VolumesWaterAbsorptionSwellingAndAbrasionOfASpecimen) {
  struct Fall {
    std::initializer_list<std::pair<int, const char*>> werte;
    const char *va, *vv, *w, *vq, *q, *sa;
  };
  const Fall faelle[] = {
      // Swollen: the water absorption from the mass under water.
      {{{kMtr, "100"}, {kMwa1, "50"}, {kMla1, "102"}, {kMwa2, "51"}, {kMla2, "104"}},
       "52.00",
       "53.00",
       "5.77",
       "",
       "",
       ""},
      // Shrunk: from the wet mass in air.
      {{{kMtr, "100"}, {kMwa1, "50"}, {kMla1, "102"}, {kMwa2, "52"}, {kMla2, "103"}},
       "52.00",
       "51.00",
       "5.77",
       "",
       "",
       ""},
      // After 3 days and shaking.
      {{{kMtr, "100"}, {kMwa1, "50"}, {kMla1, "102"}, {kMwa3, "52"}, {kMla3, "104"}, {kMs, "100"}},
       "52.00",
       "",
       "",
       "52.00",
       "0.00",
       "3.85"},
      // Without the dry mass no water absorption; the volumes still.
      {{{kMwa1, "50"}, {kMla1, "102"}, {kMwa2, "51"}, {kMla2, "104"}}, "52.00", "53.00", "", "", "", ""},
      // No division by a zero volume or mass.
      {{{kMtr, "100"}, {kMwa1, "50"}, {kMla1, "50"}, {kMwa2, "51"}, {kMla2, "104"}, {kMwa3, "1"}, {kMla3, "1"}},
       "0.00",
       "53.00",
       "",
       "0.00",
       "",
       ""},
      {{{kMla3, "0"}, {kMs, "10"}}, "", "", "", "", "", ""},
  };
  for (const Fall& f : faelle) {
    Blatt blatt(82);
    Probe1(blatt, f.werte);
    EXPECT_EQ(blatt.Wert(kVa, 0), f.va);
    EXPECT_EQ(blatt.Wert(kVv, 0), f.vv);
    EXPECT_EQ(blatt.Wert(kW, 0), f.w);
    EXPECT_EQ(blatt.Wert(kVq, 0), f.vq);
    EXPECT_EQ(blatt.Wert(kQ, 0), f.q);
    EXPECT_EQ(blatt.Wert(kSa, 0), f.sa);
  }
}

TEST(SchuettelabriebBlatt, MeansFollowTheValuesOfTheSamePass) {
  Blatt blatt(82);
  blatt.LoadFrom("");
  for (int p = 0; p < 3; ++p) {
    blatt.Wert(kMtr, p) = "100";
    blatt.Wert(kMwa1, p) = "50";
    blatt.Wert(kMla1, p) = "102";
    blatt.Wert(kMwa2, p) = "51";
    blatt.Wert(kMla2, p) = p == 2 ? "" : "104";
  }
  blatt.Recalculate();
  // The volumes of this pass, not of the previous one (there was none).
  EXPECT_EQ(blatt.mittelwerte[kVv], "53.0");
  EXPECT_EQ(blatt.mittelwerte[kW], "5.8") << "two of three W";
  EXPECT_EQ(blatt.mittelwerte[kMla2], "104.0");
  EXPECT_EQ(blatt.mittelwerte[kVa], "") << "rows 3, 10 and 12 have no mean";
  blatt.Wert(kMla2, 2) = "110";
  blatt.Recalculate();
  EXPECT_EQ(blatt.mittelwerte[kVv], "55.0") << "(53 + 53 + 59) / 3";
}

TEST(SchuettelabriebBlatt, InputsAreRoundedAndTheRecordHasItsFiftyTwoFields) {
  Blatt blatt(82);
  blatt.LoadFrom("");
  std::string record;
  blatt.StoreTo(record);
  EXPECT_EQ(record, std::string(52, ';'));
  for (const std::string& mittel : blatt.mittelwerte) EXPECT_EQ(mittel, "");

  blatt.Wert(kMtr, 0) = "100,004";
  blatt.Wert(kMs, 1) = "99,999";  // not rounded
  blatt.zusatzWerte = {"2,6504", "2.7", "", "5,555"};
  blatt.StoreTo(record);
  EXPECT_EQ(GetField(record, ';', 0), "100.00");
  EXPECT_EQ(GetField(record, ';', 37), "99,999");
  EXPECT_EQ(GetField(record, ';', 48), "2.650");
  EXPECT_EQ(GetField(record, ';', 49), "2.700");
  EXPECT_EQ(GetField(record, ';', 51), "5.56");
  EXPECT_EQ(CountFields(record, ';'), 53);

  Blatt wieder(82);
  wieder.LoadFrom(record);
  EXPECT_EQ(wieder.Wert(kMtr, 0), "100.00");
  EXPECT_EQ(wieder.zusatzWerte[0], "2.650");
  EXPECT_EQ(wieder.Zelle(1489), "100.00");
  EXPECT_EQ(wieder.Zelle(1564), "5.56");
}

class SchuettelabriebModel : public ErgebnisDialogTest {
 protected:
  // Types the series' nine single values: W, Q and SA of three specimens.
  static void Serie(C_PCDlg_schuettelabriebModel& m, bool serieE, const std::array<const char*, 9>& werte) {
    const size_t b = serieE ? 0 : 10;
    const size_t stellen[] = {0, 1, 2, 3, 4, 5, 7, 8, 9};
    for (size_t i = 0; i < 9; ++i) m.einzelwerte[b + stellen[i]] = werte[i];
  }
};

TEST_F(SchuettelabriebModel, AFillerHasOneSeriesTheSandTwo) {
  struct Fall {
    int id;
    bool nurSerieE;
    const char *mittel, *gruppe0;
  };
  const Fall faelle[] = {
      {82, true, "5.8;1.2;;3.9;", "1"},
      {99, true, "5.8;1.2;;3.9;", "1"},
      {98, false, "5.8;1.2;;3.9;;;;;", "0"},  // series F empty
  };
  for (const Fall& f : faelle) {
    Anforderung("V1", f.id, NurErmitteln());
    C_PCDlg_schuettelabriebModel& m = Open<C_PCDlg_schuettelabriebModel>(f.id);
    EXPECT_EQ(m.nurSerieE, f.nurSerieE) << f.id;
    Serie(m, true, {"5.77", "5,8", "5.8", "1.234", "1.235", "", "3.85", "", ""});
    m.Recalculate();
    EXPECT_EQ(m.einzelwerte[3], "1.23");
    EXPECT_EQ(m.einzelwerte[4], "1.24");
    EXPECT_EQ(m.mittelwerte[3], "3.9") << "one of three: that value";
    const PruefErgebnis e = Ok();
    EXPECT_EQ(GetErgebnisFeld(e.ergebnis, 1, 3), "5.77;5.80;5.80;1.23;1.24;;;3.85;;;;;;;;;;;;;") << f.id;
    EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 2), f.mittel) << f.id;
    EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 0), f.gruppe0) << f.id;
    EXPECT_EQ(e.erfuelltStatus, std::string(f.gruppe0) == "1" ? "0" : "9") << f.id;
    ASSERT_EQ(e.berechnungen.size(), 2u);
    EXPECT_EQ(e.berechnungen[0].key, "PC_" + FindPruefkriterium(f.id).code + "_BERECHNUNG1");
  }
}

TEST_F(SchuettelabriebModel, TheSheetsResultsBecomeTheSeriesValues) {
  C_PCDlg_schuettelabriebModel& m = Open<C_PCDlg_schuettelabriebModel>(98);
  const BlattAufruf aufruf = m.Berechnen(false, [](CPCBerDlgModel& b) {
    auto& blatt = static_cast<Blatt&>(b);
    EXPECT_EQ(blatt.titel, "Sand-Schüttelabrieb TP Gestein-StB Teil 6.6.3  [-]"_cp);
    const std::pair<int, const char*> werte[] = {{kMtr, "100"},  {kMwa1, "50"}, {kMla1, "102"}, {kMwa2, "51"},
                                                 {kMla2, "104"}, {kMwa3, "52"}, {kMla3, "104"}, {kMs, "100"}};
    for (auto [zeile, wert] : werte) blatt.Wert(zeile, 1) = wert;
    return true;
  });
  EXPECT_EQ(aufruf, BlattAufruf::Bestaetigt);
  EXPECT_EQ(m.einzelwerte[11], "5.77");
  EXPECT_EQ(m.einzelwerte[14], "0.00");
  EXPECT_EQ(m.einzelwerte[18], "3.85");
  EXPECT_EQ(m.mittelwerte[4], "5.8");
  EXPECT_EQ(GetField(m.berechnungF, ';', 1), "100.00");
  EXPECT_EQ(GetField(m.berechnungF, ';', 3), "");
  EXPECT_EQ(GetField(m.berechnungF, ';', 4), "50.00");
  EXPECT_EQ(m.berechnungE, "");

  // Cancel changes nothing.
  const std::string vorher = m.berechnungE;
  EXPECT_EQ(m.Berechnen(true, [](CPCBerDlgModel&) { return false; }), BlattAufruf::Abgebrochen);
  EXPECT_EQ(m.berechnungE, vorher);
  EXPECT_EQ(m.einzelwerte[1], "");
}

TEST_F(SchuettelabriebModel, AStoredRecordComesBackAndIsPrintedByItsMeans) {
  Gespeichert("PC_SCHUETTELABRIEB_SAND",
              "[1][x|05.2024|0/2|1;2;3;4;5;6;X;7;8;9;11;12;13;14;15;16;X;17;18;][2.0;5.0;;8.0;12.0;15.0;;18.0;][][]");
  C_PCDlg_schuettelabriebModel& m = Open<C_PCDlg_schuettelabriebModel>(98);
  EXPECT_EQ(m.einzelwerte[0], "1.00");
  EXPECT_EQ(m.einzelwerte[6], "") << "no control";
  EXPECT_EQ(m.einzelwerte[19], "") << "a short list fills the rest with empty texts";
  EXPECT_EQ(m.mittelwerte[7], "17.5");
  EXPECT_EQ(SchuettelabriebDruckText(m.ergebnis),
            "Serie E: W 2.0 Vol.-%, Q 5.0 Vol.-%, SA 8.0 M.-%; Serie F: W 12.0 Vol.-%, Q 15.0 Vol.-%, SA 18.0 M.-%");
  EXPECT_EQ(SchuettelabriebDruckText("[1][][2.0;;;8.0;][][]"), "W 2.0 Vol.-%, SA 8.0 M.-%");
}

}  // namespace
