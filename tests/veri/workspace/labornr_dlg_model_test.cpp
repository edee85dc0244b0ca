/*
 * Checks CLabornrDlgModel, the state behind the dialog of one lab number, without a window. The
 * base fixture supplies the record; a test builds a model over it, calls Open() and then reads
 * lists, button states or status strings back. Model and record share state: several tests change
 * the record after Open() and then refresh or save through the model. The saving tests also read
 * the bytes of the record's file, since memory and disk must agree.
 */
#include "veri/workspace/labornr_dlg_model.h"

#include <gtest/gtest.h>

#include "common/record_string.h"
#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/hub_labor_nr.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_app.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class HubModel : public HubLaborNr {
 protected:
  // The id is field 2 of an entry's line. Entries keep their order, so a comparison checks order
  // as well as content; a control without a list gives an empty vector.
  std::vector<int> Ids(const CLabornrDlgModel& model, int controlId) {
    std::vector<int> ids;
    for (const KriteriumListe& liste : model.Listen())
      if (liste.controlId == controlId)
        for (const KriteriumEintrag& eintrag : liste.eintraege)
          ids.push_back(TextToInt(GetField(eintrag.zeile, '|', 2)));
    return ids;
  }

  // `controlId` has to name one of the five lists. A missing id reports a failure and returns -99,
  // because -1 is a real status and could satisfy an expectation.
  int Status(CLabornrDlgModel& model, int controlId, int id) {
    for (const KriteriumEintrag& eintrag : model.Liste(controlId)->eintraege)
      if (TextToInt(GetField(eintrag.zeile, '|', 2)) == id) return eintrag.status;
    ADD_FAILURE() << id << " not in " << controlId;
    return -99;
  }
};

TEST_F(HubModel, TheFiveListsHoldTheStatusOrderWithoutPartialCriteria) {
  CLabornrDlgModel model(record, false);
  model.Open();
  std::vector<int> listen;
  for (const KriteriumListe& liste : model.Listen()) listen.push_back(liste.controlId);
  EXPECT_EQ(listen, (std::vector<int>{1052, 1056, 1053, 1054, 1055})) << "in the order they are filled";
  // The gaps (13, 16, 18, 21, 23, 26, 29) matter: the vectors must be equal, so an entry for a
  // partial criterion would fail here.
  EXPECT_EQ(Ids(model, 1052), (std::vector<int>{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 19,
                                                20, 22, 24, 25, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37}));
  // Not ascending by id: 41 follows 50, so a sort by id would break this list.
  EXPECT_EQ(Ids(model, 1056), (std::vector<int>{39, 46, 50, 41, 51}));
  std::vector<int> chemisch, fueller, sand;
  for (int id = 53; id <= 71; ++id) chemisch.push_back(id);
  for (int id = 73; id <= 91; ++id) fueller.push_back(id);
  for (int id = 93; id <= 100; ++id) sand.push_back(id);
  EXPECT_EQ(Ids(model, 1053), chemisch);
  EXPECT_EQ(Ids(model, 1054), fueller);
  EXPECT_EQ(Ids(model, 1055), sand);
  EXPECT_EQ(model.Listen()[0].eintraege[0].zeile, FormatPruefkriteriumZeile(FindPruefkriterium(2)));
  EXPECT_STREQ(model.Liste(1054)->ueberschrift, "Füller-Anforderungen");
}

TEST_F(HubModel, EntriesCarryTheStatusOfTheirResultOrMinusOneWhenNotRequired) {
  record.SetValue("PC_SANDAEQUIVALENT", "[1][x|||75][75]");  // a result without stored status
  record.SetStatus("PC_WASSERDU", "2");
  record.SetValue("PC_WASSERDU", "[1]");
  CLabornrDlgModel model(record, false);
  model.Open();
  EXPECT_EQ(Status(model, 1052, 2), 9) << "required, no result";
  EXPECT_EQ(Status(model, 1052, 3), 0) << "a result without verdict";
  EXPECT_EQ(Status(model, 1052, 14), 2) << "the stored status";
  EXPECT_EQ(Status(model, 1052, 15), -1) << "not required";
  EXPECT_EQ(Status(model, 1056, 46), -1);

  // After a confirmed result the entry takes its new status.
  record.SetStatus("PC_METHYLEN_BLAU", "1");
  // The second argument is a position, not an id: position 0 of list 1052 holds criterion 2.
  model.RefreshEintrag(1052, 0);
  EXPECT_EQ(Status(model, 1052, 2), 1);
}

TEST_F(HubModel, AnEntryOpensForEditingReadOnlyOrNotAtAll) {
  using O = KriteriumOeffnen;
  struct Fall {
    int status;
    bool alt, nurLesen;
    O erwartet;
  };
  // Status -1 opens nothing until Alt is held, and then only for reading; 9 can be edited with or
  // without Alt. The read-only flag goes first: with it even -1 without Alt opens for reading.
  const Fall faelle[] = {{-1, false, false, O::Nichts},    {-1, true, false, O::NurLesen},
                         {9, false, false, O::Bearbeiten}, {9, true, false, O::Bearbeiten},
                         {1, false, true, O::NurLesen},    {-1, false, true, O::NurLesen}};
  for (const Fall& f : faelle)
    EXPECT_EQ(CLabornrDlgModel::Entscheide(f.status, f.alt, f.nurLesen), f.erwartet)
        << f.status << " " << f.alt << " " << f.nurLesen;
}

TEST_F(HubModel, TheCaptionNamesNumberAndMaterial) {
  CLabornrDlgModel model(record, false);
  model.Open();
  EXPECT_EQ(model.Caption(), "[24-017] 0/2 Sand gewaschen");
  CLaborNr leer;
  CLabornrDlgModel ohne(leer, false);
  ohne.Open();
  EXPECT_EQ(ohne.Caption(), "[] ");
}

TEST_F(HubModel, TheGeometricStatusHasADigitPerEnabledButton) {
  CLabornrDlgModel model(record, false);
  model.Open();
  record.SetStatus("ALLGEMEINES", "0");
  model.UpdateGeoStatus();
  EXPECT_EQ(model.GetGeoStatus(), "09") << "general data and grading only";
  EXPECT_FALSE(model.IsGeoEnabled(1023, false));
  EXPECT_TRUE(model.IsGeoEnabled(1023, true)) << "Alt opens up every button";
  EXPECT_TRUE(model.IsGeoEnabled(1031, false));

  CMaterial& material = *record.GetMaterial();
  material.SetAnforderung("0010", "GEOSEITE_IDS", "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT");
  material.SetAnforderung("0010", "BRUCHFLAECHIGKEIT_KAT", "gg|0|C<t>NR<n>|ohne Prüfung||"_cp);
  record.SetStatus("KORNFORM", "2");
  CLabornrDlgModel geo(record, false);
  geo.Open();
  EXPECT_EQ(geo.GeoSeiteIds(), " KORNFORM_KORNFORM BRUCHFLAECHIGKEIT  ");
  // Digits follow the button order, not the numbers: 1028 gives 0 from ALLGEMEINES, 1029 has no
  // result and gives 9, 1023 gives 2 from KORNFORM, 1025 gives 1.
  EXPECT_EQ(geo.GetGeoStatus(), "0921") << "1028, 1029, 1023, 1025; crushed surfaces without test count as met";
  EXPECT_EQ(record.GetValue("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), "1");
  EXPECT_EQ(geo.GetGeoButtonStatus(1023), 2);
  EXPECT_EQ(geo.GetGeoButtonStatus(1026), -1) << "disabled: no digit";

  geo.SetAltMode(true);
  // With Alt every button opens, but what GEOSEITE_IDS does not list is for reading only.
  // KORNFORM_KORNFORM is listed and stays editable.
  EXPECT_TRUE(geo.IsGeoReadOnly("FLIESSKOEFF"));
  EXPECT_FALSE(geo.IsGeoReadOnly("KORNFORM_KORNFORM"));
  // Computed again with Alt on: counting the buttons that Alt opens would make the string longer
  // than four digits.
  geo.UpdateGeoStatus();
  EXPECT_EQ(geo.GetGeoStatus(), "0921") << "holding Alt never changes the string";
}

TEST_F(HubModel, TheGrainSizeButtonFollowsTheSieveSetAndTheGradingRequirements) {
  CMaterial& material = *record.GetMaterial();
  EXPECT_TRUE(IsKornverteilungGefordert(record)) << "a sieve set";
  // Without a sieve set only grading limits could require the button, and the material has none
  // yet.
  material.SetValue("SIEBTURM", "");
  EXPECT_FALSE(IsKornverteilungGefordert(record));
  CLabornrDlgModel ohne(record, false);
  ohne.Open();
  EXPECT_FALSE(ohne.IsGeoEnabled(1029, false));
  EXPECT_TRUE(ohne.IsGeoEnabled(1029, true)) << "Alt opens it up";
  EXPECT_EQ(ohne.GetGeoStatus(), "9") << "general data only";
  ohne.SetAltMode(true);
  EXPECT_TRUE(ohne.IsGeoReadOnly("KORNSUMMENLINIE"));

  // A switched-off intermediate sieve asks for nothing; a limit at D does.
  material.SetAnforderung("0012", "ZWSIEB_A0", "0|2||10|SP|40|1|1");
  EXPECT_FALSE(IsKornverteilungGefordert(record));
  // The sieve set is still empty, so this limit alone has to make the grading required.
  material.SetAnforderung("0012", "UEBERK_GR_D", "90-99");
  EXPECT_TRUE(IsKornverteilungGefordert(record));
  CLabornrDlgModel mit(record, false);
  mit.Open();
  EXPECT_TRUE(mit.IsGeoEnabled(1029, false));
  mit.SetAltMode(true);
  EXPECT_FALSE(mit.IsGeoReadOnly("KORNSUMMENLINIE"));
}

TEST_F(HubModel, StatusIconsAreFramedSquares) {
  // -1 has no icon, so the result is empty and must be tested before it is dereferenced.
  EXPECT_FALSE(GeoStatusIconFarben(-1));
  const std::pair<int, Color> innen[] = {{0, {0, 0, 128}}, {1, {0, 255, 0}},   {2, {255, 0, 0}},
                                         {3, kWhite},      {4, {255, 153, 0}}, {9, kWhite}};
  for (const auto& [status, farbe] : innen) EXPECT_EQ(GeoStatusIconFarben(status)->innen, farbe) << status;
  EXPECT_EQ(GeoStatusIconFarben(0)->rahmen, kBlack);
  EXPECT_EQ(GeoStatusIconFarben(1)->rahmen, (Color{0, 0, 255}));
}

TEST_F(HubModel, ClosingWritesTheStatusStringsOnlyWhenTheyChanged) {
  {
    CLabornrDlgModel model(record, false);
    model.Open();
    std::string fehler;
    ASSERT_TRUE(model.SaveStatusStrings(fehler));
  }
  std::string bytes = ReadBytes(record.GetPath());
  EXPECT_NE(bytes.find("STATUS_GEO_V2=99\r\n"), std::string::npos) << "the record had none yet";
  EXPECT_NE(bytes.find("STATUS_PCFS_V2=999\r\n"), std::string::npos) << "2, 3, 14 required";

  // Unchanged: the file is not written (a marker line would be lost).
  WriteBytes(record.GetPath(), ";unberuehrt\r\n" + bytes);
  {
    // A fresh model finds 99 and 999 stored already, so the save succeeds without touching the
    // file.
    CLabornrDlgModel model(record, false);
    model.Open();
    std::string fehler;
    ASSERT_TRUE(model.SaveStatusStrings(fehler));
  }
  // The marker is 11 characters plus CR LF, hence 13.
  EXPECT_EQ(ReadBytes(record.GetPath()).substr(0, 13), ";unberuehrt\r\n");

  // A result confirmed meanwhile: written.
  CLabornrDlgModel model(record, false);
  model.Open();
  // Stored after Open() and without a refresh, so the save has to recompute: criterion 2 comes
  // first of 2, 3 and 14 and turns 999 into 199.
  ASSERT_TRUE(record.StoreResult("PC_METHYLEN_BLAU", "[1][x|||1.0][1.0]", "", "1"));
  std::string fehler;
  ASSERT_TRUE(model.SaveStatusStrings(fehler));
  EXPECT_EQ(model.GetPcfsStatus(), "199");
  EXPECT_NE(ReadBytes(record.GetPath()).find("STATUS_PCFS_V2=199\r\n"), std::string::npos);
}

TEST_F(HubModel, AStatusWriteThatFailsIsToldAndChangesNothing) {
  CLabornrDlgModel model(record, false);
  model.Open();
  // The parent of the new path becomes an ordinary file on the next line, so the folder cannot
  // exist and the write must fail.
  record.SetPath(dir / "fehlt/x.labnr");
  WriteBytes(dir / "fehlt", "kein Ordner");
  std::string fehler;
  EXPECT_FALSE(model.SaveStatusStrings(fehler));
  EXPECT_NE(fehler.find("konnte nicht gespeichert werden"), std::string::npos) << fehler;
  // The record in memory must not hold a string that the file never got.
  EXPECT_EQ(record.GetValue("STATUS_GEO_V2"), "");

  fehler.clear();
  EXPECT_FALSE(model.SetEingabeKomplett(true, fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_FALSE(model.EingabeKomplett());
  EXPECT_EQ(record.GetValue("BOOL_EINGABE_KOMPLETT"), "");
}

TEST_F(HubModel, TheCompletenessMarkIsSavedAtOnce) {
  CLabornrDlgModel model(record, false);
  model.Open();
  std::string fehler;
  ASSERT_TRUE(model.SetEingabeKomplett(true, fehler));
  EXPECT_NE(ReadBytes(record.GetPath()).find("BOOL_EINGABE_KOMPLETT=1\r\n"), std::string::npos);
  // Taking the mark back writes 0 rather than removing the line.
  ASSERT_TRUE(model.SetEingabeKomplett(false, fehler));
  EXPECT_NE(ReadBytes(record.GetPath()).find("BOOL_EINGABE_KOMPLETT=0\r\n"), std::string::npos);
  CLabornrDlgModel wieder(record, false);
  wieder.Open();
  EXPECT_FALSE(wieder.EingabeKomplett());
}

}  // namespace
