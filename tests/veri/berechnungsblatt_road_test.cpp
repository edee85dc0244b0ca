// The road of the mechanical tests' calculation sheets: the lab-number
// dialog, the criterion's result dialog, "Berechnen", the readings typed
// into the sheet, the sheet's OK, the result dialog's OK, and the values
// and readings in the lab-number file.
#include <QLineEdit>
#include <functional>

#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/ui/pcdlg_la_sz.h"
#include "veri/procedures/ui/pcdlg_standard.h"

namespace {

using namespace testing_support;

// Each test drives a calculation sheet through its real dialogs, then checks the stored values.
// EnterResult opens the result dialog for a test number, Berechnen opens a sheet from it, and
// Tippe fills the readings in by control id. Checks inside the callbacks see the dialogs while
// they are open; those after EnterResult read the lab-number file, so they depend on the result
// having been accepted. Where a test needs its own limit, Require sets it before the dialog opens.
class BerechnungsblattRoad : public LabornrRoad {
 protected:
  // 23-002, a 2/8 chipping for asphalt (0001: Los Angeles LA20, frost F1,
  // polished-stone value PSV50).
  CLaborNr& Splitt() { return *app_.laborNummern[1]; }

  // Picks one bracketed group out of a stored value. In the tests below, group 1 carries the
  // single results in its '|' field 3, group 2 the overall result, and group 5 a secondary value
  // such as the particle shape.
  std::string Gruppe(const std::string& key, int gruppe) {
    return GetEnclosed(FileValue(Splitt(), key), '[', ']', gruppe);
  }
};

// Clicks the button of the result dialog; `act` types into the sheet it
// opens and closes it.
void Berechnen(QWidget* dialog, const char* button, const std::function<void(CPCBerDlg*)>& act) {
  // The handler has to be registered before the click, since the sheet opens and is closed again
  // while Click runs. It writes through the address of this local, so `seen` must be read only
  // after the click; if no sheet appeared it is still false and the message names the button.
  bool seen = false;
  WhenDialogOpens<CPCBerDlg>(act, &seen);
  Click(dialog, button);
  EXPECT_TRUE(seen) << button;
}

// Types in list order; the ids must exist on the particular sheet, as the same id can serve
// different readings on different sheets.
void Tippe(CPCBerDlg* sheet, std::initializer_list<std::pair<const char*, const char*>> eingaben) {
  for (const auto& [id, text] : eingaben) Type(sheet, id, text);
}

TEST_F(BerechnungsblattRoad, LosAngelesAndMethyleneBlue) {
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Splitt(), 15, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      // These readings would give 40 percent, so a value leaking through the cancelled sheet would
      // show in the result field.
      Tippe(sheet, {{"1033", "5000"}, {"1034", "3000"}});
      Click(sheet, "2");
    });
    EXPECT_EQ(Text(d, "1053"), "") << "Cancel changes nothing";
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1033", "5000"}, {"1034", "4100"}});
      Click(sheet, "1");
    });
    // The loss is (5000 - 4100) / 5000 = 18 percent. The dialog shows one decimal, while the file
    // keeps "18".
    EXPECT_EQ(Text(d, "1053"), "18.0");
  }));
  EXPECT_EQ(Gruppe("PC_LA_SPLITT", 2), "18");
  EXPECT_EQ(FileValue(Splitt(), "PC_LA_SPLITT_BERECHNUNG"), "[5000.0;4100.0]");
  EXPECT_EQ(FileValue(Splitt(), "PC_LA_SPLITT_ROT_GRUEN_STATUS"), "1") << "LA20 met";

  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Sand(), 2, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1033", "12,3"}});
      Click(sheet, "1");
    });
  }));
  EXPECT_EQ(GetEnclosed(FileValue(Sand(), "PC_METHYLEN_BLAU"), '[', ']', 2), "0.6");
  // The reading typed as 12,3 is stored without its decimals, and the second reading stays empty.
  EXPECT_EQ(FileValue(Sand(), "PC_METHYLEN_BLAU_BERECHNUNG"), "[12;]");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(BerechnungsblattRoad, WeighingOfTheFrostTest) {
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Splitt(), 36, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      EXPECT_TRUE(sheet->windowTitle().startsWith("Einzelberechnung: Frostwiderstand"))
          << sheet->windowTitle().toStdString();
      Tippe(sheet,
            {{"1147", "1000"}, {"1145", "995"}, {"1410", "1000"}, {"1411", "990"}, {"1430", "1000"}, {"1431", "994"}});
      Click(sheet, "1");
    });
  }));
  // Three pairs of weights before and after give 5, 10 and 6 lost of 1000, hence 0.5, 1.0 and 0.6
  // percent; their mean is 0.7.
  EXPECT_EQ(GetField(Gruppe("PC_FROST", 1), '|', 3), "0.5 1.0 0.6");
  EXPECT_EQ(Gruppe("PC_FROST", 2), "0.7");
  EXPECT_EQ(FileValue(Splitt(), "PC_FROST_BERECHNUNG"), "[1000.0;995.0;1000.0;990.0;1000.0;994.0;]");
  EXPECT_EQ(FileValue(Splitt(), "PC_FROST_ROT_GRUEN_STATUS"), "1") << "F1 met";
}

TEST_F(BerechnungsblattRoad, ImpactTestAndParticleShape) {
  Require(Splitt(), {20}, "|1|SZ<t>22<n>|LE_22||");
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Splitt(), 20, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      // The object name tells which sheet the button opened for this test number.
      EXPECT_EQ(sheet->objectName(), "183");
      Tippe(sheet,
            {{"1006", "100"}, {"1007", "200"}, {"1008", "300"}, {"1009", "200"}, {"1010", "100"}, {"1034", "100"}});
      Click(sheet, "1");
    });
    // The readings add up to 1000. Taking off the first five one after another leaves 90, 70, 40,
    // 20 and 10 percent, whose mean is 46.
    EXPECT_EQ(Text(d, "1053"), "46.00");
    Berechnen(d, "1114", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1239", "12,5"}, {"1241", "237,5"}});
      Click(sheet, "1");
    });
    // The two weights add up to 250, of which 12.5 is 5 percent. This second sheet fills its own
    // field and leaves its readings under a separate key.
    EXPECT_EQ(Text(d, "1067"), "5");
  }));
  EXPECT_EQ(Gruppe("PC_SPLITTSCHLAG", 2), "46.0");
  EXPECT_EQ(Gruppe("PC_SPLITTSCHLAG", 5), "|5");
  // The six readings fill the first places of the second group; the untouched fields remain as
  // empty places, so positions in the string stay fixed.
  EXPECT_EQ(FileValue(Splitt(), "PC_SPLITTSCHLAG_BERECHNUNG"),
            "[;;;;;;][100.0;200.0;300.0;200.0;100.0;100.0;;;;;;;;;;;;;]");
  EXPECT_EQ(FileValue(Splitt(), "PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM"), "[12.5;237.5]");
  EXPECT_EQ(FileValue(Splitt(), "PC_SPLITTSCHLAG_ROT_GRUEN_STATUS"), "2") << "46.0 is above 22";
}

TEST_F(BerechnungsblattRoad, BallastImpact) {
  Require(Splitt(), {28}, "|1|SD<t>22<n>|LE_22||");
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Splitt(), 28, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1147", "1000"},
                    {"1145", "50"},
                    {"1146", "800"},
                    {"1410", "1000"},
                    {"1411", "40"},
                    {"1412", "810"},
                    {"1430", "1000"},
                    {"1431", "60"},
                    {"1432", "790"}});
      Click(sheet, "1");
    });
  }));
  // The first and third weight of each row give the result: (1000 - 800) / 1000 = 20 percent, then
  // 19 and 21, with a mean of 20.
  EXPECT_EQ(GetField(Gruppe("PC_SCHOTTERSCHLAG", 1), '|', 3), "20.0 19.0 21.0");
  EXPECT_EQ(Gruppe("PC_SCHOTTERSCHLAG", 2), "20.0");
  // The middle weights 50, 40 and 60 are 5, 4 and 6 percent of 1000, with a mean of 5.
  EXPECT_EQ(Gruppe("PC_SCHOTTERSCHLAG", 5), "|5");
  EXPECT_EQ(FileValue(Splitt(), "PC_SCHOTTERSCHLAG_BERECHNUNG"),
            "[1000.0;50.0;800.0][1000.0;40.0;810.0][1000.0;60.0;790.0]");
  // The mean of 20.0 lies within the limit of 22 set above, so the status is 1, against 2 for the
  // 46.0 of the impact test.
  EXPECT_EQ(FileValue(Splitt(), "PC_SCHOTTERSCHLAG_ROT_GRUEN_STATUS"), "1");
}

TEST_F(BerechnungsblattRoad, PolishedStoneValue) {
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Splitt(), 31, [](C_PCDlg_standard* d) {
    Berechnen(d, "1013", [](CPCBerDlg* sheet) {
      const char* const ablesungen[8][3] = {
          {"1527", "1584", "1529"}, {"1533", "1585", "1586"}, {"1539", "1540", "1541"}, {"1545", "1546", "1547"},
          {"1551", "1552", "1553"}, {"1557", "1558", "1559"}, {"1563", "1564", "1565"}, {"1569", "1570", "1571"}};
      // The first four rows read 58, 59, 60 and the last four 50, 51, 52, so the rows within each
      // half agree and the four single results come out equal.
      for (int z = 0; z < 8; ++z)
        for (int i = 0; i < 3; ++i) Type(sheet, ablesungen[z][i], QString::number((z < 4 ? 58 : 50) + i));
      // Read before OK is clicked: the sheet already calculates while the readings are typed.
      EXPECT_EQ(Text(sheet, "1528"), "48.0");
      Click(sheet, "1");
    });
  }));
  EXPECT_EQ(GetField(Gruppe("PC_POLIEREN", 1), '|', 3), "48 48 48 48");
  EXPECT_EQ(Gruppe("PC_POLIEREN", 2), "48");
  // Only the start is compared: four empty places, the first row's three readings, then more empty
  // places.
  EXPECT_EQ(FileValue(Splitt(), "PC_POLIEREN_BERECHNUNG").substr(0, 20), ";;;;58;59;60;;;;;;;;");
  EXPECT_EQ(FileValue(Splitt(), "PC_POLIEREN_ROT_GRUEN_STATUS"), "2") << "PSV50 not reached";
}

TEST_F(BerechnungsblattRoad, HeatStressWithItsPartner) {
  Require(Splitt(), {17}, "|1|V<t>LA<n>10|LE_10||");
  // The partner, test 16, gets its own limit of 1, because the one dialog for test 17 also yields
  // the partner's result.
  Require(Splitt(), {16}, "|1|l 1|LE_1||");
  ASSERT_TRUE(EnterResult<C_PCDlg_la_sz>(Splitt(), 17, [](C_PCDlg_la_sz* d) {
    Berechnen(d, "1051", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1147", "2000"}, {"1145", "1990"}});
      Click(sheet, "1");
    });
    Berechnen(d, "1114", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1033", "5000"}, {"1034", "3800"}});
      Click(sheet, "1");
    });
    Berechnen(d, "1115", [](CPCBerDlg* sheet) {
      Tippe(sheet, {{"1033", "5000"}, {"1034", "4100"}});
      Click(sheet, "1");
    });
    // The two Los Angeles sheets give 24 and 18 percent; the result is their difference, 6, within
    // the limit of 10.
    EXPECT_EQ(Text(d, "1045"), "6");
  }));
  const std::string key = "PC_HITZEBEANSPRUCHUNG_LA";
  // Each of the three quantities has three places, with a dash for those not measured, followed by
  // the three means. The leading 0.5 is (2000 - 1990) / 2000 in percent.
  EXPECT_EQ(GetField(Gruppe(key, 1), '|', 3), "0.5 - - 24 - - 18 - - 0.5 24 18");
  EXPECT_EQ(Gruppe(key, 2), "6");
  EXPECT_EQ(FileValue(Splitt(), key + "_BERECHNUNG"), "[2000.0;1990.0;]");
  EXPECT_EQ(FileValue(Splitt(), key + "_BERECHNUNG1"), "[5000.0;3800.0]");
  EXPECT_EQ(FileValue(Splitt(), key + "_BERECHNUNG2"), "[5000.0;4100.0]");
  // The partner is judged on the 0.5 percent loss against its limit of 1, hence "ja", separately
  // from the status of the main result.
  EXPECT_EQ(GetEnclosed(FileValue(Splitt(), "0001#" + key), '[', ']', 5), "l 1||ja") << "the partner's verdict";
  EXPECT_EQ(FileValue(Splitt(), key + "_ROT_GRUEN_STATUS"), "1");
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
