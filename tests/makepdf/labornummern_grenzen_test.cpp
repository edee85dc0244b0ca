// The edges of the lab-number folder all plants share: a folder its users
// may enter and write but not list, and files far larger than any lab-number
// or report file. veri, "Neue Labornummer" and the report generator tell
// them alike; no number is made twice, no index written from a listing that
// was not had, and no file is read whole that no program wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/unlesbare_datei.h"
#include "makepdf/zeugnis_labornummern.h"
#include "makepdf/zeugnis_quellen.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/neue_nummer.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr uid_t kNutzer = 65534;

std::vector<std::string> Nummern(const CVeriApp& app) {
  std::vector<std::string> nummern;
  for (const auto& record : app.laborNummern) nummern.push_back(record->GetValue("LABORNUMMER"));
  std::sort(nummern.begin(), nummern.end());
  return nummern;
}

class LaborNrGrenzen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 6, true));
    ASSERT_TRUE(ReadLaborNrIndex(f_.LaborNrIndex(), names_));
    ASSERT_EQ(names_.size(), 6u);
  }

  PlantFolder f_;
  std::vector<std::string> names_;
};

// A lab-number folder the lab's users may enter and write into but not
// list (owner root, the group with -wx: modes 0731 and 1733): veri says
// which folder and what it means, shows the numbers its index names, gives
// no new number (the file no index names may hold any), never writes an
// index it did not read whole, and the report says why it cannot find a
// number outside the index.
TEST_F(LaborNrGrenzen, AFolderThatCannotBeListedIsNeverTakenAsListed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs another user: only root may run a test as another user";
  ASSERT_EQ(::chmod(f_.dir.str().c_str(), 0755), 0);
  ASSERT_EQ(::chmod((f_.data + "/#lock").c_str(), 0777), 0);
  const std::string folder = f_.LaborNrFolder();
  const std::string ganz = ReadBytes(f_.LaborNrIndex());
  // 23-006's file, cut off from the index by a crash.
  std::vector<std::string> ohne(names_.begin(), names_.end() - 1);
  ASSERT_TRUE(WriteLaborNrIndex(f_.LaborNrIndex(), ohne));
  const std::string ohneLetzte = ReadBytes(f_.LaborNrIndex());
  struct Fall {
    const char* what;
    std::string index;
    std::vector<std::string> gezeigt;
    std::string verzeichnis;  // what the message says of the index ("" nothing)
  } faelle[] = {
      {"a file no index names", ohneLetzte, {"23-001", "23-002", "23-003", "23-004", "23-005"}, ""},
      {"the index cut", ganz.substr(0, 3), {}, "\" " + UnvollstaendigGrund() + "), und ohne den Ordner"},
  };
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    ASSERT_EQ(::chown(folder.c_str(), 0, kNutzer), 0);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.what) + ", mode " + std::to_string(mode));
      WriteBytes(f_.LaborNrIndex(), fall.index);
      ASSERT_EQ(::chmod(f_.LaborNrIndex().c_str(), 0644), 0);
      const int code = testing_support::ExitCodeAs(kNutzer, [&] {
        MessageCapture messages;
        CVeriApp app;
        app.InitPathsFrom(f_.install);
        if (!app.OpenPlant(f_.PlantPath())) return 10;
        if (Nummern(app) != fall.gezeigt) return 11;
        if (messages.Messages().size() != 1 || messages.Messages()[0].icon != MsgIcon::Warning) return 12;
        const std::string text = messages.Texts()[0];
        for (const std::string& gesagt :
             {"Der Ordner der Labornummern \"" + folder + "\" kann nicht aufgelistet werden",
              std::string("Dateien von Labornummern, die kein Verzeichnis nennt"),
              std::string("Solange der Ordner nicht aufgelistet werden kann, kann keine neue Labornummer vergeben"),
              std::string("das Recht geben, den Ordner zu lesen"), fall.verzeichnis})
          if (text.find(gesagt) == std::string::npos) return 13;
        // No number is made, not even one no file seems to hold.
        for (const char* nummer : {"23-006", "24-001"})
          if (NeueNummerAntwort(app, nummer)
                  .rfind("Es kann zurzeit keine neue Labornummer vergeben werden: der Ordner der "
                         "Labornummern \"" +
                             folder + "\" kann nicht aufgelistet werden",
                         0) != 0)
            return 14;
        app.ExitInstance();
        // The report looks in the files of the index, and says why it
        // cannot look further.
        const ZeugnisLaborNummern bericht =
            LoadZeugnisLaborNummern(f_.data, PlantFolder::kPlantId, {"23-006"}, app.vorschriften);
        if (bericht.laborNr[0] || bericht.fehlt[0].find("Ordner der Labornummern \"" + folder +
                                                        "\" kann nicht nach ihr gesucht werden: er kann nicht "
                                                        "aufgelistet werden") == std::string::npos)
          return 15;
        return 0;
      });
      EXPECT_EQ(code, 0);
      EXPECT_EQ(ReadBytes(f_.LaborNrIndex()), fall.index) << "never written from a listing it did not get";
    }
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
}

// A file far larger than any lab-number file (a copy gone wrong, a sparse
// file of gigabytes), at a name of the index or at one no index names: never
// read whole. It is told by its name as too large with the number its first
// lines give, which stays taken; where they give none, no new number is
// given until it is removed. The report names it for the number it holds,
// "Duplizieren" refuses it, and a report file that large is printed by no
// report.
TEST_F(LaborNrGrenzen, AFileFarLargerThanAnyTheProgramsWriteIsNeverReadWhole) {
  const std::string folder = f_.LaborNrFolder();
  // 23-003's file with more than the bound after its first lines.
  const std::string drei = folder + "/" + names_[2];
  const std::string anfang = ReadBytes(drei).substr(0, 2000);
  ASSERT_NE(anfang.find("\r\nLABORNUMMER=23-003\r\n"), std::string::npos);
  ASSERT_NE(anfang.find(std::string("\r\nVERI_ID=") + PlantFolder::kPlantId + "\r\n"), std::string::npos);
  CLaborNr dreiVorher;
  ASSERT_TRUE(dreiVorher.Load(drei, PlantFolder::kPlantId, {}));
  WriteBytes(drei, anfang);
  fs::resize_file(drei, std::uintmax_t{33} << 20);
  // Nothing but nothing, no index names it.
  const std::string leer = folder + "/#991231235959.labnr";
  WriteBytes(leer, "");
  fs::resize_file(leer, std::uintmax_t{64} << 30);

  MessageCapture messages;
  CVeriApp app;
  app.InitPathsFrom(f_.install);
  ASSERT_TRUE(app.OpenPlant(f_.PlantPath()));
  EXPECT_EQ(Nummern(app), (std::vector<std::string>{"23-001", "23-002", "23-004", "23-005", "23-006"}));
  ASSERT_EQ(messages.Texts().size(), 1u);
  const std::string text = messages.Texts()[0];
  EXPECT_NE(text.find("Nicht lesbar:\n   \"" + names_[2] +
                      "\" (23-003) ist mit mehr als 34,6 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die "
                      "Programme lesen solche Dateien bis 33.554.432 Bytes) und wird nicht gelesen\n"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("\n   \"#991231235959.labnr\" (sperrt neue Labornummern) ist mit mehr als 68,7 GB viel zu gro\xDF"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("Bitte entfernen Sie eine viel zu gro\xDF"
                      "e Datei"),
            std::string::npos)
      << text;
  EXPECT_EQ(NeueNummerAntwort(app, "24-001")
                .rfind("Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"#991231235959.labnr\" ", 0),
            0u);
  // Removed: the rest of the big file's number stays taken.
  fs::remove(leer);
  EXPECT_EQ(NeueNummerAntwort(app, "23-003"),
            InDateiVergeben("23-003", names_[2], ZuGrossGrund(f_.LaborNrFolder() + "/" + names_[2])));
  EXPECT_EQ(NeueNummerAntwort(app, "24-001"), "");
  std::string meldung;
  EXPECT_FALSE(LoadLaborNrCopy(app, dreiVorher, meldung));
  EXPECT_NE(meldung.find("ist mit mehr als 34,6 MB zu gro\xDF"), std::string::npos) << meldung;
  app.ExitInstance();
  std::vector<std::string> danach;
  ASSERT_TRUE(ReadLaborNrIndex(f_.LaborNrIndex(), danach));
  EXPECT_EQ(danach, names_) << "its name keeps its place";

  const ZeugnisLaborNummern bericht =
      LoadZeugnisLaborNummern(f_.data, PlantFolder::kPlantId, {"23-003"}, app.vorschriften);
  EXPECT_FALSE(bericht.laborNr[0]);
  EXPECT_NE(bericht.fehlt[0].find("\"" + names_[2] + "\" ist mit mehr als 34,6 MB zu gro\xDF"), std::string::npos)
      << bericht.fehlt[0];

  const std::string zeugnis = f_.ZeugnisFolder() + "/#240315101099.zeugn";
  WriteBytes(zeugnis, std::string("VERI_ID=") + PlantFolder::kPlantId +
                          "\r\nNR=4711/12-#/24\r\nV_0004_ZEUGNISODERBEFUND=1\r\nV_0004_LABNUMMERN=[23-001]\r\n\r\n");
  fs::resize_file(zeugnis, std::uintmax_t{64} << 30);
  ZeugnisQuellen quellen;
  std::string fehler;
  EXPECT_FALSE(LoadZeugnisQuellen(f_.data, f_.install + "/#systemdaten", zeugnis, "0004", quellen, fehler));
  EXPECT_EQ(fehler,
            "Der Pr\xFC"
            "fbericht \"" +
                zeugnis +
                "\" konnte nicht gelesen werden: die Datei ist mit mehr als 68,7 GB viel zu gro\xDF f\xFCr eine Datei "
                "des Datenordners (die Programme lesen solche Dateien bis 33.554.432 Bytes) und wird nicht gelesen.");
}

}  // namespace
