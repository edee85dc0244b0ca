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

#include "common/key_value_file.h"
#include "common/messages.h"
#include "common/unlesbare_datei.h"
#include "makepdf/zeugnis_inhalt.h"
#include "makepdf/zeugnis_labornummern.h"
#include "makepdf/zeugnis_quellen.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/neue_nummer.h"
#include "tests/veri/workspace/plant_folder.h"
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

// Whether the whole lines of a cut file still tell its number.
bool NummerLesbar(const std::string& bytes, const std::string& nummer) {
  return ("\n" + std::string(WholeLines(bytes))).find("\nLABORNUMMER=" + nummer + "\r\n") != std::string::npos;
}

// "Neue Labornummer"'s refusal while the one file's number is unknown.
std::string Gesperrt(const std::string& name) {
  return "Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"" + name +
         "\" im Ordner der Labornummern ist nicht lesbar oder unvollst\xE4ndig, und welche Labornummer sie enth\xE4lt, "
         "ist unbekannt.\n\nDamit keine Labornummer doppelt vergeben wird, legen Sie neue Labornummern bitte erst an, "
         "wenn die Datei wieder vollst\xE4ndig und lesbar ist oder entfernt wurde.";
}

// Whether the report names the file as cut: under the number it holds, or
// below the numbers, where it cannot tell which.
testing::AssertionResult NenntUnvollstaendig(const ZeugnisLaborNummern& bericht, const std::string& name) {
  const std::string grund = "\"" + name + "\" ist unvollst\xE4ndig";
  if (bericht.fehlt[0].find(grund) != std::string::npos || bericht.nichtGelesen.find(grund) != std::string::npos)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << bericht.fehlt[0] << "\n" << bericht.nichtGelesen;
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
    // 23-004's file as the program writes it (the values, the
    // specifications, the material; "MATERIALDEF_STOPP" and two line ends).
    name_ = names_[3];
    path_ = f_.LaborNrFolder() + "/" + name_;
    ASSERT_TRUE(record_.Load(path_, PlantFolder::kPlantId, katalog_));
    ASSERT_EQ(record_.GetValue("LABORNUMMER"), "23-004");
    ASSERT_TRUE(record_.Save());
    geschrieben_ = ReadBytes(path_);
    ASSERT_TRUE(geschrieben_.ends_with("\r\nMATERIALDEF_STOPP\r\n\r\n"));
  }

  // veri's load of the plant's lab numbers (without its lock: nothing is
  // written but the cache), on this thread alone: thousands of loads in a
  // row cost their reading, not the start of threads, which a busy machine
  // makes wait.
  void Lade(CVeriApp& app, const std::string& cacheFolder) const {
    app.InitPathsFrom(f_.install);
    app.cacheFolder = cacheFolder;
    app.loadThreads = 1;
    ASSERT_TRUE(app.veriDatei.Load(f_.PlantPath()));
    app.vorschriften = katalog_;
    app.LoadLaborNummern();
  }

  PlantFolder f_;
  std::vector<std::string> names_;
  VorschriftListe katalog_;
  std::string name_, path_;  // of 23-004's file
  CLaborNr record_;          // 23-004 as read
  std::string geschrieben_;  // its file as the program writes it
};

// Which index names the lab-number file, and what else can tell whose it is.
enum class Nennung { Index, NurDerCache, Niemand };

TEST_F(Abgeschnitten, ALabNumberFileIsWholeOnlyAsItsWriterEndsIt) {
  const std::string& name = name_;
  const std::string& path = path_;
  const std::string& whole = geschrieben_;
  // From here on only line ends after the writer's end are lost (a CR
  // alone is half of one).
  const size_t ende = whole.size() - 2;
  const auto values = record_.GetValues();
  // One number beside it, which each start shows whatever the cut: every
  // round is the program reading the cut file, not the others.
  for (size_t i : {1, 2}) std::filesystem::remove(f_.LaborNrFolder() + "/" + names_[i]);
  const std::vector<std::string> beide = {names_[0], name};
  ASSERT_TRUE(WriteLaborNrIndex(f_.LaborNrIndex(), beide));

  // The cache of an earlier start knows the file.
  const testing_support::TempDir caches;
  const std::string cache = caches / "gravimo";
  testing_support::SettleFolder(f_.LaborNrFolder());
  {
    CVeriApp app;
    Lade(app, cache);
    ASSERT_EQ(app.laborNummern.size(), 2u);
  }
  const std::vector<std::string> ohne = {names_[0]};

  for (Nennung nennung : {Nennung::Index, Nennung::NurDerCache, Nennung::Niemand}) {
    SCOPED_TRACE(nennung == Nennung::Index         ? "its index names it"
                 : nennung == Nennung::NurDerCache ? "no index names it, the cache knows it"
                                                   : "no index names it, nothing knows it");
    ASSERT_TRUE(WriteLaborNrIndex(f_.LaborNrIndex(), nennung == Nennung::Index ? beide : ohne));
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
      const ZeugnisLaborNummern bericht =
          LoadZeugnisLaborNummern(f_.data, PlantFolder::kPlantId, {"23-004"}, katalog_, cacheFolder);
      const int vorher = Fehlschlaege();
      if (k >= ende) {
        // Whole: shown and printed as it was written.
        EXPECT_EQ(app.laborNummern.size(), 2u);
        ASSERT_NE(row, app.laborNummern.end());
        EXPECT_EQ((*row)->GetValues(), values);
        EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
        ASSERT_TRUE(bericht.laborNr[0]);
        EXPECT_EQ(bericht.laborNr[0]->GetValues(), values);
      } else {
        EXPECT_EQ(app.laborNummern.size(), 1u);
        EXPECT_EQ(row, app.laborNummern.end()) << "a cut file is never shown";
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(WieGenannt(messages.Texts()[0], name), "unvollstaendig") << messages.Texts()[0];
        // Its number stays taken where it can be read (its whole lines, or
        // the cache of the same file); otherwise no new number is given
        // while the file is there.
        EXPECT_EQ(NeueNummerAntwort(app, "23-004"),
                  nennung == Nennung::NurDerCache || NummerLesbar(whole.substr(0, k), "23-004")
                      ? InDateiVergeben("23-004", name, UnvollstaendigGrund())
                      : Gesperrt(name));
        EXPECT_FALSE(bericht.laborNr[0]) << "the report prints it";
        EXPECT_TRUE(NenntUnvollstaendig(bericht, name));
      }
      fehler += Fehlschlaege() != vorher;
    }
    WriteBytes(path, whole);
  }
}

// What the report prints of its one sample: each result row, the grading's
// rows, its statement of conformity.
std::vector<std::string> Gedruckt(const ZeugnisInhalt& inhalt) {
  std::vector<std::string> zeilen;
  for (const ProbenAbschnitt& probe : inhalt.proben) {
    zeilen.push_back(probe.labornummer + (probe.vorhanden ? "" : " fehlt") + " | " + probe.material);
    for (const ErgebnisZeile& z : probe.zeilen)
      zeilen.push_back(z.kriterium + " | " + z.ergebnis + " | " + z.anforderung + " | " + z.erfuellt);
    if (probe.kornverteilung)
      for (const auto& zeile : probe.kornverteilung->zeilen) zeilen.push_back(zeile[0] + " | " + zeile[3]);
    zeilen.push_back(probe.aussage);
  }
  return zeilen;
}

// The places a table cuts a file at: at the start of each line, just after
// it, in its middle and before its line end, and the whole file.
std::vector<size_t> Schnitte(const std::string& bytes) {
  std::vector<size_t> schnitte;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    for (size_t k : {start, start + 1, (start + end) / 2, end > start ? end - 1 : start, end})
      if (k <= bytes.size()) schnitte.push_back(k);
    start = end + 1;
  }
  schnitte.push_back(bytes.size());
  std::sort(schnitte.begin(), schnitte.end());
  schnitte.erase(std::unique(schnitte.begin(), schnitte.end()), schnitte.end());
  return schnitte;
}

// Every form a writer of the lab-number format may have written, as the
// reader takes it, is whole: listed by veri with its values and its
// specifications (from the catalogue where the file has none, or none
// with the fines flag) and printed by the report with its results, as the
// program's own form is. Each such file cut before its end is told as cut,
// its number taken where it can be read (else no number is given), and
// printed by no report.
TEST_F(Abgeschnitten, EveryFormTheReaderTakesIsWholeAndEachCutOfItIsTold) {
  const std::string& name = name_;
  const std::string& path = path_;
  const CLaborNr& record = record_;
  const std::string& geschrieben = geschrieben_;
  std::vector<std::string> vorschriften;
  for (const VORSCHRIFT& v : record.GetVorschriften()) vorschriften.push_back(v.ID);
  ASSERT_FALSE(vorschriften.empty());
  // The demo report covers 23-004 under the frost-protection specification.
  std::string zeugnis;
  for (const auto& entry : std::filesystem::directory_iterator(f_.ZeugnisFolder()))
    if (entry.path().extension() == ".zeugn") zeugnis = entry.path();
  ASSERT_FALSE(zeugnis.empty());
  auto drucke = [&] {
    ZeugnisQuellen quellen;
    std::string fehler;
    EXPECT_TRUE(LoadZeugnisQuellen(f_.data, f_.install + "/#systemdaten", zeugnis, "0004", quellen, fehler)) << fehler;
    return Gedruckt(BuildZeugnisInhalt(quellen, "20240315"));
  };
  const std::vector<std::string> gedruckt = drucke();
  ASSERT_GT(gedruckt.size(), 5u);
  ASSERT_EQ(gedruckt[0].rfind("23-004 | ", 0), 0u) << gedruckt[0];

  const size_t block = geschrieben.find("\r\nVORSCHRIFTEN_START\r\n");
  const size_t blockEnde = geschrieben.find("VORSCHRIFTEN_STOPP\r\n") + 20;
  ASSERT_NE(block, std::string::npos);
  // The lines of the flag: each specification block's.
  auto ohneFeinanteile = [](std::string bytes) {
    for (size_t at; (at = bytes.find("\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=")) != std::string::npos;)
      bytes.erase(at + 1, bytes.find('\n', at + 1) - at);
    return bytes;
  };
  struct Form {
    const char* what;
    std::string bytes;
    std::string wert;  // a value it adds after the material block ("" none)
  } formen[] = {
      {"no specification block", geschrieben.substr(0, block + 2) + geschrieben.substr(blockEnde), ""},
      {"a specification block without the fines flag", ohneFeinanteile(geschrieben), ""},
      {"a value line after the material block", geschrieben + "NACHTRAG=von Hand\r\n", "von Hand"},
      {"a comment after the material block", geschrieben + "; von Hand nachgetragen\r\n", ""},
  };
  ASSERT_EQ(formen[1].bytes.find("\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH"), std::string::npos);
  ASSERT_NE(formen[1].bytes.find("VORSCHRIFT_START"), std::string::npos);
  for (const Form& form : formen) {
    SCOPED_TRACE(form.what);
    WriteBytes(path, form.bytes);
    const size_t materialEnde = form.bytes.find("MATERIALDEF_STOPP\r\n") + 19;
    size_t fehler = 0;
    // From the end down, each cut in place, as a full disk leaves it.
    const std::vector<size_t> schnitte = Schnitte(form.bytes);
    for (auto it = schnitte.rbegin(); it != schnitte.rend() && fehler < 5; ++it) {
      const size_t k = *it;
      SCOPED_TRACE("cut to " + std::to_string(k) + " of " + std::to_string(form.bytes.size()) + " bytes");
      const std::string bytes = form.bytes.substr(0, k);
      std::filesystem::resize_file(path, k);
      MessageCapture messages;
      CVeriApp app;
      Lade(app, "");
      const auto row = std::find_if(app.laborNummern.begin(), app.laborNummern.end(),
                                    [](const auto& r) { return r->GetValue("LABORNUMMER") == "23-004"; });
      const ZeugnisLaborNummern bericht = LoadZeugnisLaborNummern(f_.data, PlantFolder::kPlantId, {"23-004"}, katalog_);
      const int vorher = Fehlschlaege();
      // Whole from the material block's line end on, at each line end.
      if (k >= materialEnde && (bytes.ends_with("\n") || bytes.ends_with("\n\r"))) {
        EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
        auto values = record.GetValues();
        if (k == form.bytes.size() && !form.wert.empty()) values["NACHTRAG"] = form.wert;
        EXPECT_NE(row, app.laborNummern.end()) << "a whole file is shown";
        if (row != app.laborNummern.end()) {
          EXPECT_EQ((*row)->GetValues(), values);
          std::vector<std::string> ids;
          for (const VORSCHRIFT& v : (*row)->GetVorschriften()) ids.push_back(v.ID);
          EXPECT_EQ(ids, vorschriften);
        }
        EXPECT_TRUE(bericht.laborNr[0]) << "the report finds it";
        if (bericht.laborNr[0]) {
          EXPECT_EQ(bericht.laborNr[0]->GetValues(), values);
        }
        if (k == form.bytes.size()) {
          EXPECT_EQ(drucke(), gedruckt);
        }
      } else {
        EXPECT_EQ(row, app.laborNummern.end()) << "a cut file is never shown";
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(WieGenannt(messages.Texts()[0], name), "unvollstaendig") << messages.Texts()[0];
        EXPECT_EQ(NeueNummerAntwort(app, "23-004"), NummerLesbar(bytes, "23-004")
                                                        ? InDateiVergeben("23-004", name, UnvollstaendigGrund())
                                                        : Gesperrt(name));
        EXPECT_FALSE(bericht.laborNr[0]) << "the report prints it";
        EXPECT_TRUE(NenntUnvollstaendig(bericht, name));
      }
      fehler += Fehlschlaege() != vorher;
    }
  }
}

TEST_F(Abgeschnitten, AReportFileIsWholeOnlyWithTheEmptyLineAfterItsLastPair) {
  ZEUGN_ITEM z;
  z.path = f_.ZeugnisFolder() + "/#240315101010.zeugn";
  z.values = {{"NR", "1001/12-#/24"},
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
