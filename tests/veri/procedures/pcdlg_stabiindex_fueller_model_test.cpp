/*
 * Feeds the model of criterion 77 with softening points as typed text and checks what it derives
 * from them. A recalculation or OK formats the points, subtracts the first from each of the others
 * and interpolates the index from these increases. The second test follows the points into the
 * record and its status, then reads a stored record back. Opening a model, setting requirements
 * and pressing OK come from the shared fixture.
 */
#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"

#include <gtest/gtest.h>

#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

using StabiIndexModel = ErgebnisDialogTest;

TEST_F(StabiIndexModel, IncreasesAndTheIndexInterpolatedForTwentyDegrees) {
  struct Fall {
    std::array<const char*, 4> punkte;
    std::array<const char*, 3> erhoehungen;
    const char* index;
  };
  // In the first case 62 - 47 = 15, 72 - 47 = 25 and 80 - 47 = 33, and the index 1.29 lies midway
  // between A and B.
  const Fall faelle[] = {
      // A = 1.28, B = 1.30.
      {{"47.0", "62.0", "72.0", "80.0"}, {"15.0", "25.0", "33.0"}, "1.29"},
      // 50:50 above 20 degrees: no index.
      {{"47.0", "68.0", "72.0", "80.0"}, {"21.0", "25.0", "33.0"}, ""},
      // 60:40 not above 20, 65:35 above: B alone.
      {{"47.0", "62.0", "66.0", "80.0"}, {"15.0", "19.0", "33.0"}, "1.30"},
      // An increase at 50:50 of zero or below: no logarithm, no index.
      {{"47.0", "47.0", "72.0", "80.0"}, {"0.0", "25.0", "33.0"}, ""},
      {{"47.0", "45.0", "72.0", "80.0"}, {"-2.0", "25.0", "33.0"}, ""},
      // Without both softening points no increase (not 0.0 or -47.0).
      {{"", "", "", ""}, {"", "", ""}, ""},
      {{"47", "", "", ""}, {"", "", ""}, ""},
      {{"", "62", "72", "80"}, {"", "", ""}, ""},
      // Rounded to 1 decimal when left; not a number: 0.0.
      {{"47", "62,04", "x", "80"}, {"15.0", "-47.0", "33.0"}, "1.30"},
  };
  for (const Fall& f : faelle) {
    C_PCDlg_StabiIndexfuellerModel& m = Open<C_PCDlg_StabiIndexfuellerModel>(77);
    for (size_t i = 0; i < 4; ++i) m.erweichungspunkte[i] = f.punkte[i];
    m.Recalculate();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m.erhoehungen[i], f.erhoehungen[i]) << f.punkte[i + 1];
    // The increase at 65:35 is also held in a field of its own; it is the one written beside the
    // index in the record.
    EXPECT_EQ(m.erhoehung65, f.erhoehungen[2]);
    EXPECT_EQ(m.stabiIndex, f.index) << f.punkte[1] << " " << f.punkte[2];
    EXPECT_EQ(m.indexVorhanden, *f.index != '\0');
  }
}

TEST_F(StabiIndexModel, TheRecordHoldsThePointsTheIndexAndTheIncreaseAt6535) {
  Anforderung("V1", 77, NurErmitteln());
  struct Fall {
    std::array<const char*, 4> punkte;
    const char *werte, *gruppe2, *gruppe0, *erfuelltStatus;
  };
  // Four points alone do not make a result: with 68 the index is empty, so group 0 is "0" and the
  // status "9", although 33.0 is still written.
  const Fall faelle[] = {
      {{"47", "62", "72", "80"}, "47.0;62.0;72.0;80.0;", "1.29;33.0", "1", "0"},
      {{"47", "68", "72", "80"}, "47.0;68.0;72.0;80.0;", ";33.0", "0", "9"},
      {{"", "", "", ""}, ";;;;", ";", "0", "9"},
  };
  for (const Fall& f : faelle) {
    C_PCDlg_StabiIndexfuellerModel& m = Open<C_PCDlg_StabiIndexfuellerModel>(77);
    // Confirmed with Enter: OK takes them in.
    for (size_t i = 0; i < 4; ++i) m.erweichungspunkte[i] = f.punkte[i];
    const PruefErgebnis e = Ok();
    EXPECT_EQ(e.ergebnis, "[" + std::string(f.gruppe0) + "][0/2 Natursand{{ERGAENZENDE_BEZ}}|||" + f.werte + "][" +
                              f.gruppe2 + "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
    EXPECT_EQ(e.erfuelltStatus, f.erfuelltStatus);
  }

  Gespeichert("PC_STABIINDEX_FUELLER", "[1][x|05.2024|F|47.0;62.0;72.0;80.0;][1.29;33.0][][]");
  C_PCDlg_StabiIndexfuellerModel& m = Open<C_PCDlg_StabiIndexfuellerModel>(77);
  EXPECT_EQ(m.erweichungspunkte[3], "80.0");
  EXPECT_EQ(m.stabiIndex, "1.29");
  EXPECT_EQ(m.pruefkoernung, "F");
}

}  // namespace
