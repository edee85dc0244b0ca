/*
 * Checks the model that records two classes together, criterion 12 in the first row and 13 in the
 * second. Values are written straight into the model's rows, Recalculate forms both means and
 * their difference, and Ok delivers the record, the evaluated text and the joined status. The
 * expected texts fix the order of the groups, which reading a stored record depends on as well.
 */
#include "veri/procedures/pcdlg_std2klassen_model.h"

#include <gtest/gtest.h>

#include "common/record_string.h"
#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

// Open here hides the base class template of the same name, so the base version has to be called
// with its qualified name. Assigning to the rows computes nothing, which is why Recalculate
// follows.
class Std2KlassenModel : public ErgebnisDialogTest {
 protected:
  C_PCDlg_Std2KlassenModel& Open(const char* erste, const char* zweite) {
    C_PCDlg_Std2KlassenModel& m = ErgebnisDialogTest::Open<C_PCDlg_Std2KlassenModel>(12);
    m.einzelwerte[0] = erste;
    m.einzelwerte2[0] = zweite;
    m.Recalculate();
    return m;
  }
};

// The sign matters: 2 - 3 gives -1. In group 6 the second row keeps its unused places, so one
// value out of five is followed by four spaces, whereas the first row in group 1 is stored without
// them.
TEST_F(Std2KlassenModel, TheDifferenceIsTheSecondClassMinusTheFirstAndIsStoredInGroupsSixAndSeven) {
  C_PCDlg_Std2KlassenModel& m = Open("3", "2");
  EXPECT_EQ(m.zweitesPruefkriteriumId, 13);
  EXPECT_EQ(m.anzahlEinzelwerte, 5);
  EXPECT_EQ(m.anzahlEinzelwerte2, 5);
  EXPECT_EQ(m.istwert2, "2");
  EXPECT_EQ(m.klassenDifferenz, "-1");
  const PruefErgebnis e = Ok();
  EXPECT_EQ(e.ergebnis,
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||3][3][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][][2    |2|-1]"
            "[{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]");
  // Each of the eight groups ends with a bracket, so splitting there gives eight parts and an
  // empty ninth.
  EXPECT_EQ(CountFields(e.ergebnis, ']'), 9) << "eight groups";
}

TEST_F(Std2KlassenModel, TheDifferenceNeedsBothClasses) {
  struct Fall {
    const char *erste, *zweite;
    const char *differenz, *gruppe0;
  };
  const Fall faelle[] = {
      {"4", "", "", "0"},  // not minus the first mean
      {"", "2", "", "0"},
      {"", "", "", "0"},  // not 0
      {"2,4", "3,6", "2", "1"},
  };
  for (const Fall& f : faelle) {
    Open(f.erste, f.zweite);
    const PruefErgebnis e = Ok();
    EXPECT_EQ(GetErgebnisFeld(e.ergebnis, 6, 2), f.differenz) << f.erste << "/" << f.zweite;
    EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 0), f.gruppe0) << f.erste << "/" << f.zweite;
  }
}

// A failed verdict outweighs a met one, and a list without a requirement, "9", gives way to the
// other list. In the first case the class 3 meets its minimum of 3, while GE_0 is missed: the
// value below zero is the difference of -1.
TEST_F(Std2KlassenModel, BothListsJudgeAndTheOutcomeJoinsThem) {
  struct Fall {
    std::string anforderung12, anforderung13;
    const char* erfuelltStatus;
  };
  const Fall faelle[] = {
      {Mindestens("3"), "x|y|K|GE_0|", "2"},  // "1" and "2"
      {"", NurErmitteln(), "0"},              // "9" and "0"
      {Mindestens("3"), "", "1"},             // "1" and "9"
  };
  for (const Fall& f : faelle) {
    // Called again by hand so that each case starts anew and the requirements of the case before
    // do not count in it.
    SetUp();
    if (!f.anforderung12.empty()) Anforderung("V1", 12, f.anforderung12);
    if (!f.anforderung13.empty()) Anforderung("V1", 13, f.anforderung13);
    Open("3", "2");
    EXPECT_EQ(Ok().erfuelltStatus, f.erfuelltStatus) << f.anforderung12 << " " << f.anforderung13;
  }
}

// V1 requires just criterion 12 and V2 just 13. Both items repeat the whole record, but the
// verdict group of the list that does not concern them holds empty fields.
TEST_F(Std2KlassenModel, EachSpecificationsItemCarriesTheVerdictsOfBothLists) {
  Anforderung("V1", 12, Mindestens("3"));
  Anforderung("V2", 13, "x|y|K|GE_0|");
  Open("3", "2");
  EXPECT_EQ(Ok().ausgewertet,
            "<\xBF<V1\xBF[1][0/2 Natursand |||3][3][][K3||ja][][2    |2|-1][||]>\xBF>"
            "<\xBF<V2\xBF[1][0/2 Natursand |||3][3][][||][][2    |2|-1][K||nein]>\xBF>");
}

TEST_F(Std2KlassenModel, AStoredRecordOpensWithBothRows) {
  Gespeichert("PC_CBRKLASSE0", "[1][x|05.2024|0/32|3 4][4][Zeile][{{SOLL}}|{{IST}}|{{ERFUELLT}}][][2 3 |3|-1][]");
  // Goes to the base version, because the local Open would overwrite the rows that were just read.
  // The means are whole numbers with ties rounded up: 3 and 4 give 4, 2 and 3 give 3, so the
  // difference is -1.
  C_PCDlg_Std2KlassenModel& m = ErgebnisDialogTest::Open<C_PCDlg_Std2KlassenModel>(12);
  EXPECT_EQ(m.pruefdatum, "05.2024");
  EXPECT_EQ(m.einzelwerte[1], "4");
  EXPECT_EQ(m.istwert, "4");
  EXPECT_EQ(m.einzelwerte2[0], "2");
  EXPECT_EQ(m.einzelwerte2[1], "3");
  EXPECT_EQ(m.istwert2, "3");
  EXPECT_EQ(m.klassenDifferenz, "-1");
}

TEST_F(Std2KlassenModel, OkTakesInASecondRowValueThatWasNotLeftYet) {
  C_PCDlg_Std2KlassenModel& m = Open("3", "");
  // No Recalculate follows, so the model still holds the state with an empty second row. Ok has to
  // calculate once more to arrive at 5 - 3 = 2.
  m.einzelwerte2[0] = "5";  // confirmed with Enter
  const PruefErgebnis e = Ok();
  EXPECT_EQ(GetErgebnisFeld(e.ergebnis, 6, 2), "2");
  EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 0), "1");
}

}  // namespace
