// The dispatch of the test criteria and property buttons to their dialogs:
// the call each gets and how its result is stored.
#include "veri/procedures/pruefkriterium_dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/record_string.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/hub_labor_nr.h"
#include "veri/procedures/pruef_dialog_klassen.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;
using HubModel = HubLaborNr;

// --- Dispatch --------------------------------------------------------------------

std::string Zeile(int id) {
  // The dispatch takes the text row of a criterion rather than its id, so the tests build the row
  // the same way.
  return FormatPruefkriteriumZeile(FindPruefkriterium(id));
}

// Fixes class name, dialog template and key for a selection of ids, including several that share a
// class. An empty record is enough, as none of these depends on stored values.
TEST(PruefkriteriumDispatch, EachIdOpensTheDialogOfItsRow) {
  struct Fall {
    int id;
    const char* klasse;
    int vorlage;
  };
  const Fall faelle[] = {{51, "C_PCDlg_affinitaet", 171},
                         {10, "C_PCDlg_proctor", 174},
                         {11, "C_PCDlg_cbr", 184},
                         {7, "C_PCDlg_3rohwasser", 181},
                         {8, "C_PCDlg_3rohwasser", 181},
                         {91, "C_PCDlg_ABeachafFueller", 5004},
                         {82, "C_PCDlg_schuettelabrieb", 182},
                         {98, "C_PCDlg_schuettelabrieb", 182},
                         {46, "C_PCDlg_widerstandfrost", 172},
                         {50, "C_PCDlg_widerstandfrost", 172},
                         {41, "C_PCDlg_widerstandfrostSts", 207},
                         {77, "C_PCDlg_StabiIndexfueller", 5027},
                         {60, "C_PCDlg_ja_nein", 176},
                         {97, "C_PCDlg_ja_nein", 176},
                         {63, "C_PCDlg_alkali", 177},
                         {64, "C_PCDlg_alkali", 177},
                         {17, "C_PCDlg_la_sz", 170},
                         {30, "C_PCDlg_la_sz", 170},
                         {12, "C_PCDlg_Std2Klassen", 5042},
                         {2, "C_PCDlg_standard", 145},
                         {16, "C_PCDlg_standard", 145},
                         {100, "C_PCDlg_standard", 145}};
  CLaborNr record;
  for (const Fall& f : faelle) {
    PruefDialogAufruf a = MakePruefDialogAufruf(record, Zeile(f.id), false);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(a.klassenName, f.klasse) << f.id;
    EXPECT_EQ(a.vorlage, f.vorlage) << f.id;
    EXPECT_EQ(a.key, "PC_" + FindPruefkriterium(f.id).code);
  }
  // Collects the ids whose row names a partner. A partner is not itself in the list: 16 belongs to
  // 17, yet opened alone it gets the standard dialog.
  std::vector<int> lasz;
  for (int id = 1; id <= 100; ++id)
    if (FindPruefDialogKlasse(id).partner) lasz.push_back(id);
  EXPECT_EQ(lasz, (std::vector<int>{17, 19, 22, 24, 27, 30}));
}

// A criterion named by two rows would open the first one's dialog while the
// report printed by whichever it found: one row per criterion, one per class.
TEST(PruefkriteriumDispatch, EveryCriterionAndEveryClassHasOneRow) {
  std::map<int, std::string> rowOf;
  std::set<std::string> names;
  for (const PruefDialogKlassenZeile& row : PruefDialogKlassen()) {
    // insert and emplace report false for an entry that already exists, so a duplicate fails with
    // the name or id concerned.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    for (int id : row.ids) EXPECT_TRUE(rowOf.emplace(id, row.name).second) << id << " in " << row.name;
  }
  EXPECT_STREQ(FindPruefDialogKlasse(2).name, PruefDialogKlassen().front().name);
}

TEST(PruefkriteriumDispatch, TheCallCarriesTheRecordsAndExtrasOfItsRow) {
  CLaborNr record;
  record.SetValue("PC_SPLITTSCHLAG_BERECHNUNG", "[a]");
  record.SetValue("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM", "[k]");
  record.SetValue("KORNSUMMENLINIE_KLEINER0063", "3.2");
  // The name and its text are separated by \xBF and the entries by a bar, so the weighings end
  // before the bar: 120@80. The pieces are split to keep the digits out of the hex escape.
  record.SetValue("KORNSUMMENLINIE",
                  "AUSWAAGEN\xBF"
                  "120@80|X\xBF"
                  "1");
  record.SetValue("PC_PROCTOR_DATA", "{d}");

  PruefDialogAufruf standard = MakePruefDialogAufruf(record, Zeile(20), true);
  EXPECT_TRUE(standard.nurLesen);
  // Criterion 20 has a calculation record and one for the particle shape, while criterion 2 below
  // has just the first. Their order counts, because callers also reach them by index.
  ASSERT_EQ(standard.berechnungen.size(), 2u);
  EXPECT_EQ(standard.berechnungen[0].key, "PC_SPLITTSCHLAG_BERECHNUNG");
  EXPECT_EQ(standard.berechnungen[0].wert, "[a]");
  // Not always stored: an empty text from the dialog leaves the old record in place. The second
  // frost record and PC_PROCTOR_DIA below are marked the other way.
  EXPECT_FALSE(standard.berechnungen[0].immerSpeichern);
  EXPECT_EQ(standard.Berechnung("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM")->wert, "[k]");
  EXPECT_EQ(MakePruefDialogAufruf(record, Zeile(2), false).berechnungen.size(), 1u);

  PruefDialogAufruf frost = MakePruefDialogAufruf(record, Zeile(46), false);
  EXPECT_EQ(frost.feinanteile, "?datum?|3.2");
  ASSERT_EQ(frost.berechnungen.size(), 2u);
  EXPECT_EQ(frost.berechnungen[1].key, "PC_WIDERSTAND_FROST_RC_BERECHNUNG2");
  EXPECT_TRUE(frost.berechnungen[1].immerSpeichern);
  EXPECT_EQ(MakePruefDialogAufruf(record, Zeile(41), false).feinanteile, "?datum?|3.2");

  PruefDialogAufruf lasz = MakePruefDialogAufruf(record, Zeile(17), false);
  // The call runs under the key of 17 and names 16 merely as its partner.
  EXPECT_EQ(lasz.partnerId, 16);
  EXPECT_EQ(lasz.key, "PC_HITZEBEANSPRUCHUNG_LA");
  EXPECT_EQ(lasz.berechnungen.size(), 3u);
  EXPECT_EQ(MakePruefDialogAufruf(record, Zeile(12), false).zweiteKlasseId, 13);
  EXPECT_EQ(MakePruefDialogAufruf(record, Zeile(63), false).auswaagen, "120@80");
  EXPECT_FALSE(MakePruefDialogAufruf(record, Zeile(63), false).petrographie);
  EXPECT_TRUE(MakePruefDialogAufruf(record, Zeile(64), false).petrographie);
  // Criteria 82 and 98 share class and template, and this flag alone is compared here to separate
  // them.
  EXPECT_TRUE(MakePruefDialogAufruf(record, Zeile(82), false).einzelReihe);
  EXPECT_FALSE(MakePruefDialogAufruf(record, Zeile(98), false).einzelReihe);
  PruefDialogAufruf proctor = MakePruefDialogAufruf(record, Zeile(10), false);
  EXPECT_EQ(proctor.Berechnung("PC_PROCTOR_DATA")->wert, "{d}");
  EXPECT_TRUE(proctor.Berechnung("PC_PROCTOR_DIA")->immerSpeichern);
}

// Shows both storing rules on one record, reading the file itself so that a value changed just in
// memory would not pass.
TEST_F(HubModel, AConfirmedResultIsStoredWithItsRecordsByTheirRule) {
  record.SetValue("PC_METHYLEN_BLAU_BERECHNUNG", "[alt]");
  record.SetValue("PC_WIDERSTAND_FROST_RC_BERECHNUNG2", "[zwei]");
  PruefDialogAufruf mb = MakePruefDialogAufruf(record, Zeile(2), false);
  mb.berechnungen[0].wert = "";  // the dialog made none: the stored one stays
  std::string fehler;
  // The literal is split before "erfuellt" because e is a hex digit and would be taken into the
  // escape. The item names specification 0012, and its text ends up under the key
  // 0012#PC_METHYLEN_BLAU.
  const PruefErgebnis bestaetigt{"[1][x|||1.2][1.2]",
                                 "<\xBF<0012\xBF"
                                 "erfuellt>\xBF>",
                                 "1", mb.berechnungen};
  ASSERT_TRUE(StorePruefErgebnis(record, mb, bestaetigt, &fehler));
  std::string bytes = ReadBytes(record.GetPath());
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU=[1][x|||1.2][1.2]\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU_ROT_GRUEN_STATUS=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("0012#PC_METHYLEN_BLAU=erfuellt\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU_BERECHNUNG=[alt]\r\n"), std::string::npos);

  PruefDialogAufruf frost = MakePruefDialogAufruf(record, Zeile(46), false);
  frost.berechnungen[1].wert = "";  // always stored: the empty one drops the old
  // Record 1 is marked as always stored, so the empty text removes the earlier [zwei] and its key
  // disappears from the file.
  ASSERT_TRUE(StorePruefErgebnis(record, frost, {"[0]", "", "9", frost.berechnungen}, &fehler));
  EXPECT_EQ(ReadBytes(record.GetPath()).find("PC_WIDERSTAND_FROST_RC_BERECHNUNG2"), std::string::npos);
}

// A property button's dialog gets its value and records, and its result is
// stored like a criterion's: the records always, the evaluations, the status.
TEST_F(HubModel, APropertyDialogGetsItsValueAndRecordsAndItsResultIsStored) {
  record.SetValue("KORNFORM", "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}@05.2024");
  record.SetValue("KORNFORM_B", "1;2;3;");
  record.SetValue("KORNFORM_B_BOOL", "1");
  PruefDialogAufruf kornform = MakeGeoDialogAufruf(record, *FindGeoButton(1023), true, {});
  EXPECT_EQ(kornform.key, "KORNFORM");
  EXPECT_EQ(kornform.ergebnis, "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}@05.2024");
  EXPECT_TRUE(kornform.nurLesen);
  EXPECT_EQ(kornform.caption, "[24-017] 0/2 Sand gewaschen");
  // Compares pointers: the dialog works on the record's own material, so the record has to outlive
  // the call.
  EXPECT_EQ(kornform.material, record.GetMaterial());
  EXPECT_EQ(kornform.BerechnungsWert("KORNFORM_B"), "1;2;3;");
  EXPECT_EQ(kornform.BerechnungsWert("KORNFORM_B_BOOL"), "1");
  // The number of records depends on the button: two for 1023 above, none for 1026, and 1027
  // begins with its calculation.
  EXPECT_TRUE(MakeGeoDialogAufruf(record, *FindGeoButton(1026), false, {}).berechnungen.empty());
  EXPECT_EQ(MakeGeoDialogAufruf(record, *FindGeoButton(1027), false, {}).berechnungen.at(0).key,
            "MUSCHELSCHALENGEHALT_BERECHNUNG");
  EXPECT_EQ(MakeGeoDialogAufruf(record, *FindGeoButton(1031), false, {}).key, "GEO_BEMERKUNG");

  PruefErgebnis ergebnis{"14@ja@SI15@ja@05.2024",
                         "<\xBF<0010\xBF"
                         "14@SI20@SI15@ja@05.2024>\xBF>",
                         "1",
                         {{"KORNFORM_B", "", true}, {"KORNFORM_B_BOOL", "0", true}}};
  // The call was made read-only and storing still succeeds; keeping a read-only dialog from
  // confirming is the dialog's task, not that of this function.
  ASSERT_TRUE(StorePruefErgebnis(record, kornform, ergebnis));
  const std::string bytes = ReadBytes(record.GetPath());
  EXPECT_NE(bytes.find("KORNFORM=14@ja@SI15@ja@05.2024\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("KORNFORM_B_BOOL=0\r\n"), std::string::npos);
  // The equals sign belongs to the search, since KORNFORM_B alone would also match
  // KORNFORM_B_BOOL.
  EXPECT_EQ(bytes.find("KORNFORM_B="), std::string::npos) << "an empty record is stored too: gone";
  EXPECT_NE(bytes.find("0010#KORNFORM=14@SI20@SI15@ja@05.2024\r\n"), std::string::npos);
  EXPECT_EQ(record.GetStatus("KORNFORM"), 1);
}

// A failed write must leave nothing of the result behind in memory: the value stays empty and the
// status stays at 9, as for a criterion without a result.
TEST_F(HubModel, AResultThatCannotBeWrittenLeavesTheRecordAsItWas) {
  record.SetPath(dir / "fehlt/x.labnr");
  // A plain file takes the name of the folder in the path, so the record cannot be written below
  // it and the failure is certain.
  WriteBytes(dir / "fehlt", "kein Ordner");
  PruefDialogAufruf mb = MakePruefDialogAufruf(record, Zeile(2), false);
  std::string fehler;
  EXPECT_FALSE(StorePruefErgebnis(record, mb, {"[1]", "", "1", {}}, &fehler));
  // The error text has to name the lab number, so that the user can tell which record was not
  // stored.
  EXPECT_NE(fehler.find("24-017"), std::string::npos) << fehler;
  EXPECT_EQ(record.GetValue("PC_METHYLEN_BLAU"), "");
  EXPECT_EQ(record.GetStatus("PC_METHYLEN_BLAU"), 9);
}

}  // namespace
