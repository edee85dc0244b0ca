/*
 * Checks MakeDemoData end to end: each test calls it on a fresh temporary directory, and what it
 * wrote is read back through the readers of the lab-number, plant and material files or compared
 * as raw bytes. Options supplies the settings and points at the installed system folder, so the
 * specification catalogue and the sieve list have to exist there. The expected values are tied to
 * plant 230103080000, its four materials in a fixed order and the lab numbers that cycle through
 * them. ASSERT guards the steps whose results later lines index or dereference, while EXPECT lets
 * the remaining checks run on.
 */
#include "tools/demo_data.h"

#include <gtest/gtest.h>

#include <set>

#include "common/key_value_file.h"
#include "common/record_string.h"
#include "platform/file_io.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/material_auswahl.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;

// Joined by the compiler from adjacent literals, so GRAVIMO_INSTALL_DIR has to be defined as a
// quoted string by the build.
const std::string kSystem = GRAVIMO_INSTALL_DIR "/#systemdaten";

DemoOptions Options(const TempDir& dir, int laborNummern = 6) {
  DemoOptions options;
  options.dataPath = dir.str();
  options.systemPath = kSystem;
  options.laborNummern = laborNummern;
  return options;
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot stand in a
// function that returns one. If the file cannot be read, the failure is recorded and the callers
// go on with whatever the parser makes of the text left in the string.
VorschriftListe Katalog() {
  VorschriftListe katalog;
  std::string text;
  EXPECT_TRUE(platform::ReadTextFile(kSystem + "/#vorschriften", text));
  ParseVorschriften(katalog, text);
  return katalog;
}

// Stops at the first empty field, which serves as the end mark. A double blank therefore ends the
// list early: "2 4  8" gives only 2 and 4, because the field between the two blanks is empty.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  for (int n = 0; !GetField(text, ' ', n).empty(); ++n) tokens.push_back(GetField(text, ' ', n));
  return tokens;
}

TEST(DemoData, TheFolderLoadsBackThroughTheReaders) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(MakeDemoData(Options(dir), error)) << error;
  for (const char* folder :
       {"#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#daten/#zeugnisse", "#lock"})
    EXPECT_TRUE(fs::is_directory(dir / folder)) << folder;

  CVeriDatei werk;
  ASSERT_TRUE(werk.Load(dir / "#daten/#werke/#230103080000.veri"));
  EXPECT_EQ(werk.id, "230103080000");
  EXPECT_EQ(werk.GetValue("NAME"), "Kieswerk Nord");
  EXPECT_EQ(GetField(werk.GetValue("AUFTRAGGEBERADRESSE"), '|', 0), "1001");

  std::map<std::string, std::string> siebe;
  ASSERT_TRUE(LoadNennkornsiebe(kSystem + "/#nennkornsiebe", siebe));
  // The sieve file maps a grain size to a sieve size. The limits of a material are looked up among
  // the keys (siebe.count), but the sieves of its towers among the mapped values, which this set
  // collects.
  std::set<std::string> siebweiten;
  for (const auto& [key, size] : siebe) siebweiten.insert(size);

  std::vector<CMaterial> materials = LoadVeriMaterialien(dir.str(), werk.id);
  ASSERT_EQ(materials.size(), 4u);
  std::vector<std::string> bezeichnungen;
  for (const CMaterial& m : materials) {
    bezeichnungen.push_back(m.FormatKorngroessen());
    std::vector<std::string> relevant;
    m.GetRelevantVorschriften(relevant);
    EXPECT_FALSE(relevant.empty()) << m.FormatKorngroessen();
    EXPECT_EQ(m.GetBloecke().size(), Katalog().size()) << "a block for every specification";
    for (const char* key : {"KL_D", "GR_D"}) {
      // A limit of "0" is exempt from the lookup, as the mixtures that start at zero, 0/2 and
      // 0/32, have no sieve there.
      if (m.GetValue(key) == "0") continue;
      EXPECT_EQ(siebe.count(m.GetValue(key)), 1u) << key << " " << m.GetValue(key);
    }
    for (const auto& sieve : Tokens(m.GetValue("SIEBTURM")))
      EXPECT_EQ(siebweiten.count(sieve), 1u) << "sieve " << sieve << " of " << m.FormatKorngroessen();
    for (const auto& sieve : Tokens(m.GetValue("BASISTURM"))) EXPECT_EQ(siebweiten.count(sieve), 1u) << sieve;
  }
  EXPECT_EQ(bezeichnungen, (std::vector<std::string>{"0/2", "2/8", "8/16", "0/32"})) << "the order file's order";

  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(LaborNrIndexPath(dir.str(), werk.id), names));
  ASSERT_EQ(names.size(), 6u);
  VorschriftListe katalog = Katalog();
  for (size_t i = 0; i < names.size(); ++i) {
    std::string path = dir / ("#daten/#labornummern/" + names[i]);
    CLaborNr record;
    ASSERT_TRUE(record.Load(path, werk.id, katalog)) << names[i];
    // One digit is appended to "23-00", so i = 0 gives 23-001 and i = 5 gives 23-006. The pattern
    // holds for up to nine numbers of the same year.
    EXPECT_EQ(record.GetValue("LABORNUMMER"), "23-00" + std::to_string(i + 1));
    ASSERT_NE(record.GetMaterial(), nullptr);
    EXPECT_FALSE(record.GetVorschriften().empty());
    EXPECT_EQ(record.GetValue("PROBENAHME_JAHR"), "23");
    // The materials are dealt out in turn: number 5 (i = 4) is back at 4 % 4 = 0, the 0/2. rfind
    // with start 0 can match only at the front, which makes it a prefix test, and the added blank
    // keeps a longer designation from passing as the shorter one.
    EXPECT_EQ(record.GetValue("MATERIALBEZEICHNUNG").rfind(bezeichnungen[i % 4] + " ", 0), 0u);
    // The file is stored with CR LF and FormatText is compared without it, hence the conversion
    // before the round trip is judged.
    EXPECT_EQ(record.FormatText(), platform::FromCrLf(ReadBytes(path))) << "read back unchanged";
  }
  CLaborNr splitt;
  ASSERT_TRUE(splitt.Load(dir / ("#daten/#labornummern/" + names[1]), werk.id, katalog));
  EXPECT_TRUE(splitt.IsRequired(15)) << "Los Angeles";
  EXPECT_FALSE(splitt.IsRequired(10)) << "Proctor";

  std::vector<std::string> lines;
  ASSERT_TRUE(platform::ReadTextLines(dir / "#daten/#auftraggeberadressen", lines));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "START");
  EXPECT_EQ(lines.back(), "STOPP");
  // Walks the address lines between START and STOPP. Writing the bound as i + 1 < size avoids
  // subtracting from an unsigned size; with five lines it visits 1, 2 and 3.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(CountFields(GetEnclosed(lines[i], '[', ']', 0), '|'), 6) << lines[i];
    EXPECT_EQ(lines[i].back(), ']');
  }

  std::string kuerzel = LoadVorschriftKuerzel(dir / "#daten/#vorschriftenkuerzel");
  for (const VORSCHRIFT& v : katalog) {
    std::string k = LookupVorschriftKuerzel(kuerzel, v.ID);
    // An ID without its leading zeros, such as "4" for "0004", is the result that does not count
    // as an abbreviation. Getting it back means the abbreviation file has no entry for this
    // specification.
    EXPECT_NE(k, v.ID.substr(v.ID.find_first_not_of('0'))) << "an abbreviation for " << v.ID;
    EXPECT_EQ(k.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos)
        << k << " must be safe in a file name";
  }
}

TEST(DemoData, TheFirstNumbersHaveResultsAndOneReportAsTheDialogsStoreThem) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(MakeDemoData(Options(dir), error)) << error;
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(LaborNrIndexPath(dir.str(), "230103080000"), names));
  std::vector<CLaborNr> records(names.size());
  for (size_t i = 0; i < names.size(); ++i)
    ASSERT_TRUE(records[i].Load(dir / ("#daten/#labornummern/" + names[i]), "230103080000", Katalog()));
  // The sand's grading, met (status 1); the chippings' Los Angeles value.
  EXPECT_EQ(GetField(records[0].GetValue("KORNSUMMENLINIE"), '|', 0)
                .rfind("AUSWAAGEN\xBF"
                       "20.0;40.0;",
                       0),
            0u);
  EXPECT_EQ(records[0].GetStatus("KORNSUMMENLINIE"), 1);
  EXPECT_EQ(records[1].GetValue("0001#PC_LA_SPLITT"), "[1][2/8 Edelsplitt |||17.6][18][][LA<t>20<n>|LA<t>20<n>|ja][]");
  // The frost-protection mixture: grading, Los Angeles, frost, permeability.
  const CLaborNr& frostschutz = records[3];
  for (const char* key : {"0004#PC_LA_SPLITT", "0004#PC_FROST", "0004#PC_WASSERDU"})
    EXPECT_FALSE(frostschutz.GetValue(key).empty()) << key;
  EXPECT_EQ(frostschutz.GetValue("0004#PC_WASSERDU"),
            "[1][0/32 Frostschutzgemisch |||3.2E-5][3.2E-5][][NURERMITTELN||ermittelt][]");
  EXPECT_EQ(frostschutz.GetStatus("KORNSUMMENLINIE"), 1);
  // Closed in the lab-number dialog: the list page's tiles.
  for (size_t i : {0, 1, 3}) EXPECT_FALSE(records[i].GetValue("STATUS_PCFS_V2").empty()) << i;
  // Numbers five and six (i = 4 and 5) stay without results, so their status digits may hold
  // nothing but 9.
  for (size_t i = 4; i < records.size(); ++i)
    EXPECT_EQ(records[i].GetAllStatusDigits().find_first_not_of('9'), std::string::npos) << "no results";

  // The report covers the frost-protection specification with that number.
  std::vector<std::string> index;
  ASSERT_TRUE(platform::ReadTextLines(dir / "#daten/#werke/#230103080000.verizeugn", index));
  // One heading line and one file name: a second report for the plant would make this three. The
  // name in index[1] is then used to open the report itself.
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0], "#zeugnisse");
  const std::string zeugnis = ReadBytes(dir / ("#daten/#zeugnisse/" + index[1]));
  for (const char* line : {"NR=1001/7-#/23\r\n", "V_0004_ZEUGNISODERBEFUND=1\r\n", "V_0004_LABNUMMERN=[23-004]\r\n",
                           "V_0004_ZEUGNISNUMMER=1001/7-SoB-FSS/23\r\n"})
    EXPECT_NE(zeugnis.find(line), std::string::npos) << line;

  // Without results: none of them, and no report.
  TempDir ohne;
  // Needs a folder of its own, because making the same plant twice in one folder is refused.
  // fs::is_empty throws if the path does not exist, so the check below also shows that the report
  // folder is created when nothing goes into it.
  DemoOptions options = Options(ohne);
  options.ergebnisse = false;
  ASSERT_TRUE(MakeDemoData(options, error)) << error;
  EXPECT_TRUE(fs::is_empty(ohne / "#daten/#zeugnisse"));
}

// Keys are paths relative to the root, so that trees in two different temporary directories can be
// compared as maps. Directories are left out; one that is empty does not show up in the result.
std::map<std::string, std::string> AllFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  return files;
}

// Every file the programs write ends with a line end after its last block:
// what a reader takes for a file cut short never comes from them.
TEST(DemoData, EveryLabNumberAndReportFileIsWhole) {
  TempDir dir;
  std::string error;
  DemoOptions options = Options(dir, 12);
  options.ergebnisse = true;
  ASSERT_TRUE(MakeDemoData(options, error)) << error;
  size_t labnr = 0, zeugnisse = 0;
  for (const auto& entry : fs::directory_iterator(dir / "#daten/#labornummern")) {
    if (entry.path().extension() != ".labnr") continue;
    ++labnr;
    const LaborNrKopf kopf = ReadLaborNrKopf(ReadBytes(entry.path()));
    EXPECT_TRUE(kopf.ganz) << entry.path();
    EXPECT_FALSE(kopf.nummer.empty()) << entry.path();
  }
  for (const auto& entry : fs::directory_iterator(dir / "#daten/#zeugnisse")) {
    ++zeugnisse;
    const std::string bytes = ReadBytes(entry.path());
    EXPECT_TRUE(EndsWithEmptyLine(bytes)) << entry.path();
  }
  // Without these counts the loops above would pass on empty folders.
  EXPECT_EQ(labnr, 12u);
  EXPECT_EQ(zeugnisse, 1u);
}

// Equal maps mean the same relative names and the same contents. A clock time or a random value
// that got into any file would break this.
TEST(DemoData, TheSameOptionsGiveTheSameBytes) {
  TempDir a, b;
  std::string error;
  ASSERT_TRUE(MakeDemoData(Options(a), error)) << error;
  ASSERT_TRUE(MakeDemoData(Options(b), error)) << error;
  EXPECT_EQ(AllFiles(a.path()), AllFiles(b.path()));
}

TEST(DemoData, FurtherPlantsShareTheFolder) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(MakeDemoData(Options(dir, 3), error)) << error;
  EXPECT_FALSE(MakeDemoData(Options(dir, 3), error)) << "the same plant twice";
  EXPECT_NE(error.find("#230103080000.veri"), std::string::npos);

  DemoOptions second = Options(dir);
  second.plantId = "231230000000";
  // The literal is split after \xFC because a hex escape takes in every hex digit that follows:
  // written in one piece, the "d" would become part of the escape.
  second.plantName =
      "Kieswerk S\xFC"
      "d";
  second.writeIndex = false;
  ASSERT_TRUE(MakeDemoData(second, error)) << error;
  EXPECT_FALSE(fs::exists(LaborNrIndexPath(dir.str(), second.plantId)));

  // Without an index the plant's numbers are found by scanning the folder.
  VorschriftListe katalog = Katalog();
  std::vector<std::string> nummern;
  int others = 0;
  for (const auto& entry : fs::directory_iterator(dir / "#daten/#labornummern")) {
    if (entry.path().extension() != ".labnr") continue;
    CLaborNr record;
    // Load takes the plant's ID and refuses a record of another plant, which is what tells the two
    // apart here: six files load for the second plant, and the three of the first end up in
    // others.
    if (record.Load(entry.path().string(), second.plantId, katalog))
      nummern.push_back(record.GetValue("LABORNUMMER"));
    else
      ++others;
  }
  // directory_iterator gives the files in no defined order, so the numbers are sorted before they
  // are compared.
  std::sort(nummern.begin(), nummern.end());
  EXPECT_EQ(nummern, (std::vector<std::string>{"23-001", "23-002", "23-003", "23-004", "23-005", "24-001"}))
      << "numbered per sampling year";
  EXPECT_EQ(others, 3);
  EXPECT_EQ(LoadVeriMaterialien(dir.str(), second.plantId).size(), 4u);
  EXPECT_EQ(LoadVeriMaterialien(dir.str(), "230103080000").size(), 4u);
}

TEST(DemoData, AMissingCatalogueIsReported) {
  TempDir dir;
  DemoOptions options = Options(dir);
  // This folder is never created, so the catalogue cannot be read and the error has to name it.
  options.systemPath = dir / "leer";
  std::string error;
  EXPECT_FALSE(MakeDemoData(options, error));
  EXPECT_NE(error.find("#vorschriften"), std::string::npos);
}

// The materials carry the categories the shipped category database offers,
// with the categories a result can reach under each specification.
TEST(DemoData, CategoriesAreThoseOfTheCategoryDatabase) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(MakeDemoData(Options(dir, 0), error)) << error;
  std::vector<CMaterial> materials = LoadVeriMaterialien(dir.str(), "230103080000");
  ASSERT_EQ(materials.size(), 4u);
  // Index 1 is the 2/8, following the order 0/2, 2/8, 8/16, 0/32. Likewise materials[0] is the
  // sand and materials[3] the 0/32 mixture.
  const CMaterial& splitt = materials[1];
  EXPECT_EQ(splitt.FindAnforderung("0002", "MAX_FEINANTEILE"),
            "gg|0|f<t>1,5<n>|LE_1.5|[f<t>1,5<n>@LE_1.5][f<t>4<n>@LE_4]|[@@@f<t>1,5<n>@LE_1.5]");
  // Fields count from 0 at each '|'. In the value checked just above, field 2 is f<t>1,5<n> and
  // field 3 is LE_1.5.
  EXPECT_EQ(GetField(splitt.FindAnforderung("0001", "BRUCHFLAECHIGKEIT_KAT"), '|', 3), "- GE_90 LE_1");
  EXPECT_EQ(materials[0].FindAnforderung("0010", "WASSERLOESLICHES_CHLORID"), "|1||LE_0.04||[0.04@@@@LE_XXX]");
  EXPECT_EQ(GetField(materials[3].FindAnforderung("0004", "MAX_FEINANTEILE"), '|', 2), "UF<t>5<n>");
}

TEST(DemoData, AMissingCategoryDatabaseIsReported) {
  TempDir system;
  // Only the catalogue is copied, so MakeDemoData gets past the step that the previous error test
  // stops at and fails on the category database instead.
  std::filesystem::copy_file(kSystem + "/#vorschriften", system / "#vorschriften");
  TempDir dir;
  DemoOptions options = Options(dir);
  options.systemPath = system.str();
  std::string error;
  EXPECT_FALSE(MakeDemoData(options, error));
  EXPECT_NE(error.find("#katsanfs"), std::string::npos) << error;
}

}  // namespace
