// The bitumen-affinity and the CBR result dialogs: one value judged by the
// requirement list, with accompanying readings.
#include <gtest/gtest.h>

#include "common/record_string.h"
#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/pcdlg_affinitaet_model.h"
#include "veri/procedures/pcdlg_cbr_model.h"

namespace {

using AffinitaetModel = ErgebnisDialogTest;
using CbrModel = ErgebnisDialogTest;

TEST_F(AffinitaetModel, SharesAreWholePercentAndAShareWithABitumenGradeIsDetermined) {
  struct Fall {
    std::array<const char*, 5> werte;
    const char* bitumen;
    const char *liste, *gruppe0, *erfuelltStatus;
  };
  const Fall faelle[] = {
      {{"87,6", "", "", "", ""}, "70/100", "6/88 12/ 24/ 36/ 72/ ", "1", "0"},
      {{"", "", "", "", ""}, "70/100", "6/ 12/ 24/ 36/ 72/ ", "0", "9"},
      {{"90", "85", "80", "70", "abc"}, "", "6/90 12/85 24/80 36/70 72/0 ", "0", "9"},  // no grade
      {{"90", "", "", "", ""}, "   ", "6/90 12/ 24/ 36/ 72/ ", "0", "9"},               // blanks are no grade
  };
  Anforderung("V1", 51, NurErmitteln());
  for (const Fall& f : faelle) {
    C_PCDlg_affinitaetModel& m = Open<C_PCDlg_affinitaetModel>(51);
    for (size_t i = 0; i < 5; ++i) m.umhuellteFlaeche[i] = f.werte[i];
    m.bitumensorte = f.bitumen;
    m.additiv = "Haftmittel X ";
    const PruefErgebnis e = Ok();
    EXPECT_EQ(e.ergebnis, "[" + std::string(f.gruppe0) + "][0/2 Natursand{{ERGAENZENDE_BEZ}}|||" + f.liste + "|" +
                              TrimmedCopy(f.bitumen) + "|Haftmittel X][" + f.liste +
                              "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
    EXPECT_EQ(e.erfuelltStatus, f.erfuelltStatus) << f.werte[0] << " " << f.bitumen;
  }
}

TEST_F(AffinitaetModel, TheOutcomeIsTheListsVerdict) {
  // Built with its own criterion id: the long name shows and the list has
  // the criterion's requirements.
  Anforderung("V1", 51, "x|y|K|GE_2|");  // "1" does not reach it
  C_PCDlg_affinitaetModel& m = Open<C_PCDlg_affinitaetModel>(51);
  EXPECT_EQ(m.LangName(), FindPruefkriterium(51).longName);
  ASSERT_EQ(m.sollListe.GetRowCount(), 1);
  m.umhuellteFlaeche[2] = "80";
  m.bitumensorte = "50/70";
  EXPECT_EQ(Ok().erfuelltStatus, "2") << "not met, not only determined";
}

TEST_F(AffinitaetModel, AStoredRecordComesBack) {
  Gespeichert("PC_AFFINITAET", "[1][x|05.2024|8/11|6/95 12 24/80 36/ 72/ |70/100|ohne][6/95 12 ][][]");
  C_PCDlg_affinitaetModel& m = Open<C_PCDlg_affinitaetModel>(51);
  EXPECT_EQ(m.umhuellteFlaeche[0], "95");
  EXPECT_EQ(m.umhuellteFlaeche[1], "") << "an entry without \"/\"";
  EXPECT_EQ(m.umhuellteFlaeche[2], "80");
  EXPECT_EQ(m.bitumensorte, "70/100");
  EXPECT_EQ(m.additiv, "ohne");
  EXPECT_EQ(AffinitaetDruckText(m.ergebnis), "6 h: 95, 24 h: 80; Bitumen 70/100");
}

TEST_F(CbrModel, TheCbrValueIsAWholeNumberJudgedByTheList) {
  struct Fall {
    const char *lagerung, *eindringtiefe, *cbr, *quellung;
    const char *werte, *cbrWert, *gruppe0, *erfuelltStatus;
  };
  const Fall faelle[] = {
      {"96", "2.5", "35,5", "0.1", "96 2.5 36 0.1", "36", "1", "1"},
      {"96", "2.5", "35,5", "", "96 2.5 36", "36", "1", "1"},  // the swelling does not count
      {"96", "2.5", "", "0.1", "96 2.5  0.1", "", "0", "9"},
      {"", "2.5", "40", "", " 2.5 40", "40", "0", "1"},
      {"96", "2.5", "29,4", "", "96 2.5 29", "29", "1", "2"},
      {"96", "2.5", "x", "", "96 2.5 0", "0", "1", "2"},
      // A blank inside a reading would move the later ones.
      {"4 Tage", " 2.5 ", "40", "", "4_Tage 2.5 40", "40", "1", "1"},
  };
  Anforderung("V1", 11, Mindestens("30"));
  for (const Fall& f : faelle) {
    C_PCDlg_cbrModel& m = Open<C_PCDlg_cbrModel>(11);
    m.lagerung = f.lagerung;
    m.eindringtiefe = f.eindringtiefe;
    m.cbrWert = f.cbr;
    m.quellung = f.quellung;
    const PruefErgebnis e = Ok();
    EXPECT_EQ(GetErgebnisFeld(e.ergebnis, 1, 3), f.werte) << f.cbr;
    EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 2), f.cbrWert) << f.cbr;
    EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 0), f.gruppe0) << f.cbr;
    EXPECT_EQ(e.erfuelltStatus, f.erfuelltStatus) << f.cbr << " not always empty";
  }
}

TEST_F(CbrModel, EveryReadingComesBackInItsPlace) {
  Gespeichert("PC_CBR", "[1][x|05.2024|0/32| 2.5 36 0_1][36][][]");
  C_PCDlg_cbrModel& m = Open<C_PCDlg_cbrModel>(11);
  EXPECT_EQ(m.lagerung, "");
  EXPECT_EQ(m.eindringtiefe, "2.5");
  EXPECT_EQ(m.cbrWert, "36");
  EXPECT_EQ(m.quellung, "0 1");
  m.lagerung = "4 Tage";
  const std::string gespeichert = Ok().ergebnis;
  Gespeichert("PC_CBR", gespeichert);
  C_PCDlg_cbrModel& wieder = Open<C_PCDlg_cbrModel>(11);
  EXPECT_EQ(wieder.lagerung, "4 Tage");
  EXPECT_EQ(wieder.eindringtiefe, "2.5");
  EXPECT_EQ(wieder.cbrWert, "36");
  EXPECT_EQ(wieder.quellung, "0 1");
  EXPECT_EQ(wieder.LagerungKey(), "LAGERUNG_UNTER_WASSER_PC_CBR");
}

}  // namespace
