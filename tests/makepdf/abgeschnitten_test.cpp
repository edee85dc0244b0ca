// Every length a lab-number file and a report file can be cut to (a copy
// that stopped, a full disk), each file as the programs' own writers wrote
// it: a file is whole only when it ends as its writer ends it. Cut anywhere
// else, veri does not show it and tells it as cut, "Neue Labornummer" does
// not give its number, and the report generator prints nothing from it;
// whether its index names it, or no index names it and only the cache, or
// nothing at all, can tell whose it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/messages.h"
#include "makepdf/zeugnis_labornummern.h"
#include "makepdf/zeugnis_quellen.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// How veri's message of the start names the file: "unvollstaendig" when it
// stands among the cut files or its line says it is cut, else the title of
// the files it stands among.
std::string WieGenannt(const std::string& text, const std::string& name) {
  const std::string quoted = "\"" + name + "\"";
  const size_t at = text.find(quoted);
  if (at == std::string::npos) return "nicht genannt";
  if (text.find(quoted, at + 1) != std::string::npos) return "zweimal genannt";
  if (text.substr(at, text.find('\n', at) - at).ends_with(" ist unvollst\xE4ndig")) return "unvollstaendig";
  for (size_t end = text.rfind('\n', at); end != std::string::npos && end > 0;) {
    const size_t before = text.rfind('\n', end - 1);
    const size_t start = before == std::string::npos ? 0 : before + 1;
    const std::string line = text.substr(start, end - start);
    if (!line.starts_with("   ")) return line.starts_with("Unvollst\xE4ndig") ? "unvollstaendig" : line;
    end = before;
  }
  return "ohne Abschnitt";
}

// The assertions of the running test that failed so far: a table stops
// after a few failing rows.
int Fehlschlaege() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed();
  return failed;
}

class Abgeschnitten : public ::testing::Test {
 protected:
  void SetUp() override {
    // 23-001 to 23-004, each with results.
    ASSERT_TRUE(f_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 4, true, nullptr, true));
    ASSERT_TRUE(ReadLaborNrIndex(f_.LaborNrIndex(), names_));
    ASSERT_TRUE(LoadVorschriftenKatalog(katalog_, f_.install + "/#systemdaten"));
  }

  // veri's load of the plant's lab numbers (without its lock: nothing is
  // written but the cache).
  void Lade(CVeriApp& app, const std::string& cacheFolder) const {
    app.InitPathsFrom(f_.install);
    app.cacheFolder = cacheFolder;
    ASSERT_TRUE(app.veriDatei.Load(f_.PlantPath()));
    app.vorschriften = katalog_;
    app.LoadLaborNummern();
  }

  PlantFolder f_;
  std::vector<std::string> names_;
  VorschriftListe katalog_;
};

// Which index names the lab-number file, and what else can tell whose it is.
enum class Nennung { Index, NurDerCache, Niemand };

TEST_F(Abgeschnitten, ALabNumberFileIsWholeOnlyAsItsWriterEndsIt) {
  // 23-004's file as the program writes it (the values, the specifications,
  // the material; "MATERIALDEF_STOPP" and two line ends).
  const std::string name = names_[3];
  const std::string path = f_.LaborNrFolder() + "/" + name;
  CLaborNr record;
  ASSERT_TRUE(record.Load(path, PlantFolder::kPlantId, katalog_));
  ASSERT_EQ(record.GetValue("LABORNUMMER"), "23-004");
  ASSERT_TRUE(record.Save());
  const std::string whole = ReadBytes(path);
  ASSERT_TRUE(whole.ends_with("\r\nMATERIALDEF_STOPP\r\n\r\n"));
  // From here on only line ends after the writer's end are lost (a CR
  // alone is half of one).
  const size_t ende = whole.size() - 2;
  const auto values = record.GetValues();

  // The cache of an earlier start knows the file.
  const testing_support::TempDir caches;
  const std::string cache = caches / "gravimo";
  testing_support::SettleFolder(f_.LaborNrFolder());
  {
    CVeriApp app;
    Lade(app, cache);
    ASSERT_EQ(app.laborNummern.size(), 4u);
  }
  std::vector<std::string> ohne = names_;
  std::erase(ohne, name);

  for (Nennung nennung : {Nennung::Index, Nennung::NurDerCache, Nennung::Niemand}) {
    SCOPED_TRACE(nennung == Nennung::Index         ? "its index names it"
                 : nennung == Nennung::NurDerCache ? "no index names it, the cache knows it"
                                                   : "no index names it, nothing knows it");
    ASSERT_TRUE(WriteLaborNrIndex(f_.LaborNrIndex(), nennung == Nennung::Index ? names_ : ohne));
    const std::string cacheFolder = nennung == Nennung::NurDerCache ? cache : std::string();
    WriteBytes(path, whole);
    size_t fehler = 0;
    for (size_t k = whole.size() + 1; k-- > 0 && fehler < 5;) {
      SCOPED_TRACE("cut to " + std::to_string(k) + " of " + std::to_string(whole.size()) + " bytes");
      // In place, as a full disk leaves it: the same file, shorter.
      std::filesystem::resize_file(path, k);
      MessageCapture messages;
      CVeriApp app;
      Lade(app, cacheFolder);
      const auto row = std::find_if(app.laborNummern.begin(), app.laborNummern.end(),
                                    [](const auto& r) { return r->GetValue("LABORNUMMER") == "23-004"; });
      CLaborNrNeuModel neu;
      neu.nummer = "23-004";
      neu.materialText = "0/32 Frostschutzgemisch";
      neu.material = std::make_unique<CMaterial>();
      neu.unbekannteDateien = app.laborNrNummerUnbekannt;
      const ZeugnisLaborNummern bericht =
          LoadZeugnisLaborNummern(f_.data, PlantFolder::kPlantId, {"23-004"}, katalog_, cacheFolder);
      const int vorher = Fehlschlaege();
      if (k >= ende) {
        // Whole: shown and printed as it was written.
        EXPECT_EQ(app.laborNummern.size(), 4u);
        ASSERT_NE(row, app.laborNummern.end());
        EXPECT_EQ((*row)->GetValues(), values);
        EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
        ASSERT_TRUE(bericht.laborNr[0]);
        EXPECT_EQ(bericht.laborNr[0]->GetValues(), values);
      } else {
        EXPECT_EQ(app.laborNummern.size(), 3u);
        EXPECT_EQ(row, app.laborNummern.end()) << "a cut file is never shown";
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(WieGenannt(messages.Texts()[0], name), "unvollstaendig") << messages.Texts()[0];
        EXPECT_NE(neu.CheckOk(app.laborNrPfade), "") << "\"Neue Labornummer\" gives 23-004";
        EXPECT_FALSE(bericht.laborNr[0]) << "the report prints it";
        const std::string grund = "\"" + name + "\" ist unvollst\xE4ndig";
        EXPECT_TRUE(bericht.fehlt[0].find(grund) != std::string::npos ||
                    bericht.nichtGelesen.find(grund) != std::string::npos)
            << bericht.fehlt[0] << "\n"
            << bericht.nichtGelesen;
      }
      fehler += Fehlschlaege() != vorher;
    }
    WriteBytes(path, whole);
  }
}

TEST_F(Abgeschnitten, AReportFileIsWholeOnlyWithTheEmptyLineAfterItsLastPair) {
  ZEUGN_ITEM z;
  z.path = f_.ZeugnisFolder() + "/#240315101010.zeugn";
  z.values = {{"NR", "4711/12-#/24"},
              {"TYP", "1"},
              {"VERI_ID", PlantFolder::kPlantId},
              {"VORSCHRIFTENKUERZEL", "[0001=TL][0004=SoB]"},
              {"ZEITPUNKT_ANGELEGT", "20240315"},
              {"ZEITPUNKT_GEAENDERT", "20240315"},
              {"V_0004_ZEUGNISODERBEFUND", "1"},
              {"V_0004_LABNUMMERN", "[23-001][23-002]"}};
  ASSERT_TRUE(z.Save());
  const std::string whole = ReadBytes(z.path);
  // Its last pair, then two empty lines.
  ASSERT_TRUE(whole.ends_with("=20240315\r\n\r\n\r\n"));
  // From here on only line ends after the empty line are lost.
  const size_t ende = whole.size() - 2;
  const std::string name = z.path.substr(z.path.rfind('/') + 1);
  const std::string folder = f_.ZeugnisFolder();

  for (bool gelistet : {true, false}) {
    SCOPED_TRACE(gelistet ? "its index names it" : "no index names it");
    WriteBytes(f_.ZeugnisIndex(), "#zeugnisse\r\n" + (gelistet ? name + "\r\n" : std::string()));
    WriteBytes(z.path, whole);
    size_t fehler = 0;
    for (size_t k = whole.size() + 1; k-- > 0 && fehler < 5;) {
      SCOPED_TRACE("cut to " + std::to_string(k) + " of " + std::to_string(whole.size()) + " bytes");
      std::filesystem::resize_file(z.path, k);
      MessageCapture messages;
      CVeriApp app;
      app.InitPathsFrom(f_.install);
      ASSERT_TRUE(app.veriDatei.Load(f_.PlantPath()));
      app.LoadZeugnisse();
      ZeugnisQuellen quellen;
      std::string grund;
      const bool gedruckt = LoadZeugnisQuellen(f_.data, f_.install + "/#systemdaten", z.path, "0004", quellen, grund);
      const int vorher = Fehlschlaege();
      const size_t gezeigt = std::count_if(app.zeugnisse.begin(), app.zeugnisse.end(),
                                           [&](const auto& item) { return item->path == z.path; });
      if (k >= ende) {
        EXPECT_EQ(gezeigt, 1u);
        EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
        EXPECT_TRUE(gedruckt) << grund;
      } else {
        EXPECT_EQ(gezeigt, 0u) << "a cut report is never shown";
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(WieGenannt(messages.Texts()[0], name), "unvollstaendig") << messages.Texts()[0];
        EXPECT_FALSE(gedruckt) << "the report generator prints it";
        EXPECT_NE(grund.find("\" ist unvollst\xE4ndig"), std::string::npos) << grund;
      }
      fehler += Fehlschlaege() != vorher;
    }
  }
}

}  // namespace
