// The lab-number files as the lab writes them: the same edits give the same
// bytes, whatever changes inside the program. Files written by earlier
// versions (data/labnr) are read and written back unchanged, and a fixed
// series of edits through the dialogs' models (general data, a sieve
// analysis, single values, the completeness mark, a new material, closing
// the lab-number dialog) gives exactly the files those versions wrote for
// them (data/labnr/*.bearbeitet).
#include <gtest/gtest.h>

#include <iterator>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "tests/support/temp_dir.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
#include "veri/workspace/labor_nr_allgemeines.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kDaten = GRAVIMO_SOURCE_DIR "/tests/veri/data/labnr/";
const std::string kWerk = "230103080000";
constexpr int kWasserdurchlaessigkeit = 14, kLosAngeles = 15, kFrost = 36;

class LabnrDateien : public ::testing::Test {
 protected:
  void SetUp() override {
    // Results and general data carry no time of their own, but a fixed clock
    // keeps the edits the same on any day.
    platform::SetClock([] { return std::time_t{1700000000}; });
    WriteBytes(dir_ / "system/#vorschriften", ReadBytes(kDaten + "vorschriften"));
    ASSERT_TRUE(platform::ReadTextFile(kDaten + "vorschriften", katalogText_));
    ParseVorschriften(katalog_, katalogText_);
  }
  void TearDown() override { platform::SetClock(nullptr); }

  // The fixture copied into the test's folder and read.
  CLaborNr Load(const std::string& name) {
    WriteBytes(dir_ / name, ReadBytes(kDaten + name));
    CLaborNr record;
    EXPECT_TRUE(record.Load(dir_ / name, kWerk, katalog_)) << name;
    return record;
  }

  void ExpectFile(const CLaborNr& record, const std::string& expected) {
    EXPECT_EQ(ReadBytes(record.GetPath()), ReadBytes(kDaten + expected)) << expected;
  }

  void EnterGrading(CLaborNr& record, std::initializer_list<const char*> massen, const char* trocken) {
    CGeo_KornsummenlinieModel model;
    model.LoadFrom(MakeKornsummenlinieAufruf(record, false, umfeld_));
    int row = 1;
    for (const char* masse : massen) {
      ASSERT_TRUE(model.IsMasseEditierbar(row));
      model.zeilen[static_cast<size_t>(row++)].auswaage = masse;
    }
    model.trockenmasse = trocken;
    model.Recalculate();
    kornsummenlinie::Ergebnis ergebnis;
    model.StoreTo(ergebnis);
    std::string fehler;
    ASSERT_TRUE(StoreKornsummenlinie(record, ergebnis, &fehler)) << fehler;
  }

  void EnterValues(CLaborNr& record, int id, std::vector<std::string> werte) {
    const PruefDialogAufruf aufruf =
        MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false, umfeld_);
    C_PCDlg_standardModel model(id);
    model.LoadFrom(aufruf);
    model.anzahlEinzelwerte = static_cast<int>(werte.size());
    for (size_t i = 0; i < werte.size(); ++i) model.einzelwerte[i] = werte[i];
    model.Recalculate();
    PruefErgebnis ergebnis;
    model.StoreTo(ergebnis);
    std::string fehler;
    ASSERT_TRUE(StorePruefErgebnis(record, aufruf, ergebnis, &fehler)) << fehler;
  }

  void EnterAllgemeines(CLaborNr& record, const std::string& stelle) {
    CLaborNrAllgemeinesModel model;
    model.LoadFrom(record, false);
    model.probenahmeDatum = {2023, 2, 14};
    model.probenahmeStelle = stelle;
    model.wiederholung = true;
    std::string fehler;
    ASSERT_TRUE(SaveLaborNrChange(
        record, [&](CLaborNr& copy) { model.StoreTo(copy); }, &fehler))
        << fehler;
  }

  void Close(CLaborNr& record, bool komplett = false) {
    CLabornrDlgModel hub(record, false);
    hub.Open();
    std::string fehler;
    if (komplett) {
      ASSERT_TRUE(hub.SetEingabeKomplett(true, fehler)) << fehler;
    }
    ASSERT_TRUE(hub.SaveStatusStrings(fehler)) << fehler;
  }

  TempDir dir_;
  WerkUmfeld umfeld_;
  std::string katalogText_;
  VorschriftListe katalog_;
};

TEST_F(LabnrDateien, FilesOfEarlierVersionsAreWrittenBackUnchanged) {
  for (const char* name : {"sand.labnr", "splitt.labnr", "frostschutz.labnr", "sand_mit_ergebnissen.labnr",
                           "frostschutz_mit_ergebnissen.labnr"}) {
    CLaborNr record = Load(name);
    ASSERT_TRUE(record.Save()) << name;
    ExpectFile(record, name);
  }
}

TEST_F(LabnrDateien, TheSameEditsGiveTheSameBytes) {
  umfeld_.dataPath = dir_.str();
  umfeld_.nennkornsiebe = {{"0", "0"}, {"2", "2"}, {"8", "8"}, {"16", "16"}, {"32", "31.5"}};

  CLaborNr sand = Load("sand.labnr");
  EnterAllgemeines(sand,
                   "Halde S\xFC"
                   "d");
  EnterGrading(sand, {"35", "110", "260", "300", "200", "45", "25", "5"}, "1000");
  EnterValues(sand, kLosAngeles, {"21.3"});
  Close(sand);
  ExpectFile(sand, "sand.bearbeitet");

  CLaborNr splitt = Load("splitt.labnr");
  EnterValues(splitt, kLosAngeles, {"17.64", "18.25"});
  Close(splitt, true);
  ExpectFile(splitt, "splitt.bearbeitet");

  CLaborNr frostschutz = Load("frostschutz.labnr");
  EnterGrading(frostschutz, {"80", "150", "160", "150", "100", "120", "110", "90", "10"}, "1012.5");
  EnterValues(frostschutz, kLosAngeles, {"29.8"});
  EnterValues(frostschutz, kFrost, {"2.4", "2.1"});
  EnterValues(frostschutz, kWasserdurchlaessigkeit, {"1.2e-5"});
  Close(frostschutz);
  ExpectFile(frostschutz, "frostschutz.bearbeitet");

  // The sand with results gets the material of the chippings and with it
  // their specifications.
  CLaborNr umgestellt = Load("sand_mit_ergebnissen.labnr");
  CLaborNrNeuModel dialog;
  dialog.neueNummer = false;
  dialog.ChooseMaterial(std::make_unique<CMaterial>(*splitt.GetMaterial()));
  std::string meldung;
  ASSERT_TRUE(ChangeLaborNrMaterial(umgestellt, dialog, dir_ / "system", meldung)) << meldung;
  Close(umgestellt);
  ExpectFile(umgestellt, "sand_umgestellt.bearbeitet");
}

}  // namespace
