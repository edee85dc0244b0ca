// One truth with a cache: what veri lists, what "Neue Labornummer" refuses
// and what a report finds are what reading the folder gives, whatever the
// cache of an earlier start or report remembers, however a file was changed
// since (in place, removed and made anew) and whatever was written into the
// cache by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/unlesbare_datei.h"
#include "makepdf/zeugnis_labornummern.h"
#include "makepdf/zeugnis_quellen.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The plant (23-001 to 23-006 in its index, the first four with results)
// beside another plant of three numbers without its index, whose files no
// index names.
struct Ordner {
  MessageCapture messages;  // veri tells the damaged files it finds
  PlantFolder f;
  std::vector<std::string> names;   // the plant's index
  std::vector<std::string> fremde;  // the other plant's files
  testing_support::TempDir caches;
  std::string cache = caches / "gravimo";
  std::string vorher;  // what a case keeps of a file before it changes it
  bool ok = false;

  Ordner() {
    ok = f.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 6, true, nullptr, true) &&
         f.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, false, nullptr, false) &&
         ReadLaborNrIndex(f.LaborNrIndex(), names) && names.size() == 6;
    for (const auto& entry : fs::directory_iterator(f.LaborNrFolder())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".labnr") && std::find(names.begin(), names.end(), name) == names.end())
        fremde.push_back(name);
    }
    std::sort(fremde.begin(), fremde.end());
    ok = ok && fremde.size() == 3;
    // The files count as settled from the first run on.
    if (ok) testing_support::SettleFolder(f.LaborNrFolder());
  }

  std::string Datei(const std::string& name) const { return f.LaborNrFolder() + "/" + name; }
  // The bytes of the file at the index's place, holding another number.
  std::string Bytes(const std::string& nummer, size_t place = 0) const {
    std::string bytes = ReadBytes(Datei(names[place]));
    const size_t at = bytes.find("LABORNUMMER=") + 12;
    bytes.replace(at, bytes.find('\r', at) - at, nummer);
    return bytes;
  }
  // Written in place: the same file (inode), as `cat good > file` writes.
  void InPlace(const std::string& name, const std::string& bytes) const { WriteBytes(Datei(name), bytes); }

  // veri's list (sorted); every number listed is refused as a new one.
  std::vector<std::string> Liste(const std::string& cacheFolder) const {
    CVeriApp app;
    app.InitPathsFrom(f.install);
    app.cacheFolder = cacheFolder;
    EXPECT_TRUE(app.OpenPlant(f.PlantPath()));
    std::vector<std::string> numbers;
    for (const auto& record : app.laborNummern) numbers.push_back(record->GetValue("LABORNUMMER"));
    std::sort(numbers.begin(), numbers.end());
    for (const std::string& nummer : numbers) {
      CLaborNrNeuModel neu;
      neu.kopie = true;
      neu.nummer = nummer;
      neu.materialText = "0/32 Frostschutz";
      EXPECT_EQ(neu.CheckOk(app.laborNrPfade), "Die Labornummer ist bereits vergeben!") << nummer;
    }
    app.ExitInstance();
    return numbers;
  }

  // What the report finds of each asked number: the name of the file it
  // read it from, whose values it holds, or "-".
  std::vector<std::string> Bericht(const std::vector<std::string>& nummern, const std::string& cacheFolder) const {
    std::string auswahl;
    for (const std::string& nummer : nummern) auswahl += "[" + nummer + "]";
    const std::string zeugnis = f.ZeugnisFolder() + "/#240315101099.zeugn";
    WriteBytes(zeugnis, std::string("VERI_ID=") + PlantFolder::kPlantId +
                            "\r\nNR=1001/12-#/24\r\nV_0004_ZEUGNISODERBEFUND=1\r\nV_0004_LABNUMMERN=" + auswahl +
                            "\r\n\r\n");
    ZeugnisQuellen quellen;
    std::string fehler;
    // As the program takes them: expected ahead, then confirmed; a number
    // not found makes no report.
    const bool gelesen =
        LoadZeugnisQuellen(f.data, f.install + "/#systemdaten", zeugnis, "0004", quellen, fehler, cacheFolder, true);
    if (gelesen && !BestaetigeZeugnisQuellen(quellen)) fehler = LaborNummernFehlen(quellen, f.data);
    const bool fehlt = std::any_of(quellen.laborNr.begin(), quellen.laborNr.end(), [](const auto& r) { return !r; });
    EXPECT_EQ(fehler.empty(), !fehlt) << fehler;
    std::vector<std::string> found;
    for (const auto& record : quellen.laborNr) {
      if (!record) {
        found.push_back("-");
        continue;
      }
      CLaborNr file;
      EXPECT_TRUE(file.Load(record->GetPath(), PlantFolder::kPlantId, {}));
      EXPECT_EQ(record->GetValues(), file.GetValues()) << record->GetPath();
      found.push_back(LaborNrIndexName(record->GetPath()));
    }
    return found;
  }
};

// A line of a cache file as its writer writes it.
std::string CacheZeile(const std::string& name, const platform::FileStamp& stamp, const std::string& veriId,
                       const std::string& nummer) {
  return name + "\t" + std::to_string(stamp.inode) + "\t" + std::to_string(stamp.size) + "\t" +
         std::to_string(stamp.ctimeNs) + "\t" + veriId + "\t" + nummer + "\r\n";
}

// Where the earlier cache came from.
enum class Vorher { KeinCache, Start, Bericht };

struct Fall {
  const char* name;
  const char* what;
  std::function<void(Ordner&)> vorher;                             // the folder before the earlier run
  std::function<void(Ordner&)> aendern;                            // the change after it
  std::function<std::vector<std::string>(const Ordner&)> liste;    // the numbers veri lists
  std::vector<std::string> gefragt;                                // the report's numbers
  std::function<std::vector<std::string>(const Ordner&)> bericht;  // the file of each, "-" none

  friend void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.what; }
};

const std::vector<std::string> kEigene = {"23-001", "23-002", "23-003", "23-004", "23-005", "23-006"};

std::vector<std::string> Mit(std::vector<std::string> numbers, const std::string& dazu, const std::string& ohne = "") {
  if (!dazu.empty()) numbers.push_back(dazu);
  std::erase(numbers, ohne);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

constexpr const char* kUngelistet = "#240101000001.labnr";

std::vector<Fall> Faelle() {
  return {
      {"UnlistedEmptyCompletedInPlace",
       "an unlisted file empty, then completed in place",
       [](Ordner& o) { o.InPlace(kUngelistet, ""); },
       [](Ordner& o) { o.InPlace(kUngelistet, o.Bytes("23-101")); },
       [](const Ordner&) { return Mit(kEigene, "23-101"); },
       {"23-101", "23-002"},
       [](const Ordner& o) {
         return std::vector<std::string>{kUngelistet, o.names[1]};
       }},
      {"UnlistedMisspeltRepairedInPlace",
       "an unlisted file with a misspelt plant field, repaired in place",
       [](Ordner& o) {
         std::string bytes = o.Bytes("23-102");
         bytes.replace(bytes.find("VERI_ID="), 8, "VERI-ID=");
         o.InPlace(kUngelistet, bytes);
       },
       [](Ordner& o) {
         // The same size: only the change time tells.
         testing_support::WaitPastChangeTime(o.Datei(kUngelistet));
         o.InPlace(kUngelistet, o.Bytes("23-102"));
       },
       [](const Ordner&) { return Mit(kEigene, "23-102"); },
       {"23-102"},
       [](const Ordner&) { return std::vector<std::string>{kUngelistet}; }},
      {"ListedEmptyCompletedInPlace",
       "a listed file empty while the earlier run read it, then completed in place",
       [](Ordner& o) {
         o.vorher = ReadBytes(o.Datei(o.names[2]));
         o.InPlace(o.names[2], "");
       },
       [](Ordner& o) { o.InPlace(o.names[2], o.vorher); },
       [](const Ordner&) { return kEigene; },
       {"23-003"},
       [](const Ordner& o) { return std::vector<std::string>{o.names[2]}; }},
      {"ListedRenumberedInPlace",
       "a listed file rewritten in place to another number",
       [](Ordner&) {},
       [](Ordner& o) {
         testing_support::WaitPastChangeTime(o.Datei(o.names[3]));
         o.InPlace(o.names[3], o.Bytes("23-104", 3));
       },
       [](const Ordner&) { return Mit(kEigene, "23-104", "23-004"); },
       {"23-104"},
       [](const Ordner& o) { return std::vector<std::string>{o.names[3]}; }},
      {"RemovedAndMadeAnewWithItsInode",
       "a file removed and a new one made under its name with its inode",
       [](Ordner&) {},
       [](Ordner& o) {
         // The other plant's file becomes a number of the plant. Should the
         // new file get the removed one's inode, the entry of the removed
         // file names the new one's inode: written so through the cache.
         const std::string name = o.fremde[0];
         const std::optional<platform::FileStamp> alt = testing_support::StampOf(o.Datei(name));
         ASSERT_TRUE(alt);
         const LaborNrKopf kopf = ReadLaborNrKopf(ReadBytes(o.Datei(name)));
         ASSERT_TRUE(platform::RemoveFile(o.Datei(name)));
         WriteBytes(o.Datei(name), o.Bytes("23-105"));
         const std::optional<platform::FileStamp> neu = testing_support::StampOf(o.Datei(name));
         ASSERT_TRUE(neu);
         CLaborNrCache cache(o.cache, o.f.LaborNrIndex());
         cache.Load();
         cache.Merke(name, {neu->inode, alt->size, alt->ctimeNs}, kopf);
         cache.SaveIfChanged([](std::string_view, const platform::FileStamp&) { return true; });
       },
       [](const Ordner&) { return Mit(kEigene, "23-105"); },
       {"23-105"},
       [](const Ordner& o) { return std::vector<std::string>{o.fremde[0]}; }},
      {"EntryWrittenByHand",
       "a cache entry written by hand naming files of the plant another plant's",
       [](Ordner& o) { o.InPlace(kUngelistet, o.Bytes("23-106")); },
       [](Ordner& o) {
         std::string text = ReadBytes(CLaborNrCache(o.cache, o.f.LaborNrIndex()).Path());
         if (text.empty()) text = "gravimo-labornummern v3\r\n" + o.f.LaborNrIndex() + "\r\n";
         const size_t ende = std::min(text.rfind("ende "), text.size());
         std::string zeilen;
         for (const std::string& name : {std::string(kUngelistet), o.names[5]})
           zeilen += CacheZeile(name, *testing_support::StampOf(o.Datei(name)), PlantFolder::kOtherPlantId, "23-001");
         text.insert(ende, zeilen);
         fs::create_directories(o.cache);
         WriteBytes(CLaborNrCache(o.cache, o.f.LaborNrIndex()).Path(), text);
       },
       [](const Ordner&) { return Mit(kEigene, "23-106"); },
       {"23-106", "23-006"},
       [](const Ordner& o) {
         return std::vector<std::string>{kUngelistet, o.names[5]};
       }},
  };
}

class LaborNummernStand : public ::testing::TestWithParam<Fall> {};

TEST_P(LaborNummernStand, VeriTheNewNumberAndTheReportSeeWhatTheFolderHoldsWhateverTheCacheRemembers) {
  const Fall& fall = GetParam();
  for (Vorher vorher : {Vorher::KeinCache, Vorher::Start, Vorher::Bericht}) {
    SCOPED_TRACE(vorher == Vorher::KeinCache ? "no cache"
                 : vorher == Vorher::Start   ? "the cache of an earlier start"
                                             : "the cache of an earlier report");
    Ordner o;
    ASSERT_TRUE(o.ok);
    fall.vorher(o);
    if (vorher == Vorher::Start) o.Liste(o.cache);
    if (vorher == Vorher::Bericht) o.Bericht(fall.gefragt, o.cache);
    fall.aendern(o);
    if (HasFatalFailure()) return;
    // The report and veri each find the cache as it was after the change.
    const testing_support::TempDir sicherung;
    const bool cache = fs::exists(o.cache);
    if (cache) fs::copy(o.cache, sicherung.path(), fs::copy_options::recursive);
    EXPECT_EQ(o.Bericht(fall.gefragt, o.cache), fall.bericht(o)) << "the report";
    fs::remove_all(o.cache);
    if (cache) fs::copy(sicherung.path(), o.cache, fs::copy_options::recursive);
    EXPECT_EQ(o.Liste(o.cache), fall.liste(o)) << "veri's list";
    EXPECT_EQ(o.Liste(""), fall.liste(o)) << "veri's list without a cache";
    EXPECT_EQ(o.Bericht(fall.gefragt, o.cache), fall.bericht(o)) << "the report after veri's start";
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, LaborNummernStand, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file no index names whose plant field was cut (in place: the same
// inode) is taken alike by veri and the report: the plant's where the cache
// of an earlier report knew it as the plant's, its number taken; else,
// also where the cache knew it as another plant's, nobody can tell whose it
// is. veri then refuses the number it may hold and the report names it for
// that number, or, where even its number was cut, veri refuses every number
// and the report names it below the numbers.
TEST(LaborNummernUngelistet, VeriAndTheReportTakeAFileWhosePlantFieldWasCutAlike) {
  struct Case {
    const char* what;
    bool fremde;         // the other plant's file, else the plant's
    bool vorherBericht;  // an earlier report taught the cache the file
    bool nachDerNummer;  // cut after its number, else before it
    const char* nummer;  // the number it holds whole, which the report asks
    bool desWerks;       // the plant's, else nobody can tell
    bool nummerBekannt;  // the number is taken, else every number refused
  } cases[] = {
      {"the plant's, known to the cache", false, true, false, "23-201", true, true},
      {"the plant's, unknown to the cache", false, false, false, "23-201", false, false},
      {"another plant's, known to the cache, its number left", true, true, true, "OST-7", false, true},
      {"another plant's, known to the cache, cut before its number", true, true, false, "OST-7", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ordner o;
    ASSERT_TRUE(o.ok);
    const std::string name = c.fremde ? o.fremde[0] : kUngelistet;
    std::string whole = c.fremde ? ReadBytes(o.Datei(name)) : o.Bytes(c.nummer);
    const size_t at = whole.find("LABORNUMMER=") + 12;
    whole.replace(at, whole.find('\r', at) - at, c.nummer);
    ASSERT_LT(at, whole.find("VERI_ID="));
    o.InPlace(name, whole);
    testing_support::SettleFolder(o.f.LaborNrFolder());
    if (c.vorherBericht) {
      ASSERT_EQ(o.Bericht({c.nummer}, o.cache), std::vector<std::string>{c.fremde ? "-" : name}) << "read whole";
    }
    ASSERT_EQ(c.vorherBericht, fs::exists(o.cache));
    testing_support::WaitPastChangeTime(o.Datei(name));
    fs::resize_file(o.Datei(name), c.nachDerNummer ? whole.find("\r\n", at) + 2 : at - 12);

    const std::string gesichert = o.caches / "gesichert";
    if (c.vorherBericht) fs::copy(o.cache, gesichert, fs::copy_options::recursive);
    const ZeugnisLaborNummern bericht =
        LoadZeugnisLaborNummern(o.f.data, PlantFolder::kPlantId, {c.nummer}, {}, o.cache);
    ASSERT_EQ(bericht.fehlt.size(), 1u);
    const std::string grund = "\"" + name + "\" " + UnvollstaendigGrund();
    if (c.nummerBekannt) {
      EXPECT_EQ(bericht.fehlt[0], "Die Labornummer konnte nicht gelesen werden: ihre Datei " + grund + ".");
      EXPECT_EQ(bericht.nichtGelesen, "");
    } else {
      EXPECT_EQ(bericht.fehlt[0],
                "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht die unten genannte Datei, die "
                "nicht gelesen werden kann.");
      EXPECT_EQ(
          bericht.nichtGelesen,
          "Nicht gelesen werden kann diese Datei der Labornummern, deren Labornummer unbekannt ist: " + grund + ".");
    }

    fs::remove_all(o.cache);
    if (c.vorherBericht) fs::copy(gesichert, o.cache, fs::copy_options::recursive);
    const MessageCapture messages;
    CVeriApp app;
    app.InitPathsFrom(o.f.install);
    app.cacheFolder = o.cache;
    ASSERT_TRUE(app.OpenPlant(o.f.PlantPath()));
    EXPECT_EQ(app.laborNummern.size(), 6u);
    const std::string path = o.Datei(name);
    EXPECT_EQ(app.laborNrPfade.contains(c.nummer) && app.laborNrPfade.at(c.nummer) == path, c.nummerBekannt);
    EXPECT_EQ(app.laborNrNummerUnbekannt,
              c.nummerBekannt ? std::vector<std::string>{} : std::vector<std::string>{name});
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string zeile =
        "   \"" + name + "\"" + (c.nummerBekannt ? " (" + std::string(c.nummer) + ")" : " (sperrt neue Labornummern)");
    const std::string teil = c.desWerks ? "abgeschnitten):\n" + zeile + "\n"
                                        : "also vielleicht eine Labornummer dieses Werks:\n" + zeile + " ist unvollst";
    EXPECT_NE(messages.Texts()[0].find(teil), std::string::npos) << messages.Texts()[0];
    app.ExitInstance();
  }
}

// The files lie on a file server whose clock gives whole seconds and lags
// five seconds behind this computer's. A file rewritten in place at the same
// size within the second an earlier run read it keeps its stamp: veri and
// the report read it again all the same, as what is remembered is judged by
// the file server's clock.
TEST(LaborNummernUhr, AFileRewrittenInPlaceWithinTheSecondIsReadAgainByVeriAndTheReport) {
  Ordner o;
  ASSERT_TRUE(o.ok);
  const testing_support::ClockAhead vorgestellt(5);
  const testing_support::FileSystemSecondStandsStill server;
  auto stamp = [&](const std::string& name) { return testing_support::StampOf(o.Datei(name)); };

  // veri: a file no index names, nobody's for its misspelt plant field,
  // repaired.
  std::string falsch = o.Bytes("23-102");
  falsch.replace(falsch.find("VERI_ID="), 8, "VERI-ID=");
  o.InPlace(kUngelistet, falsch);
  EXPECT_EQ(o.Liste(o.cache), kEigene);
  const auto vorher = stamp(kUngelistet);
  o.InPlace(kUngelistet, o.Bytes("23-102"));
  ASSERT_EQ(stamp(kUngelistet), vorher) << "the same stamp: the file server cannot tell the change";
  EXPECT_EQ(o.Liste(o.cache), Mit(kEigene, "23-102"));

  // The report: a file of the index given another number.
  o.InPlace(o.names[3], ReadBytes(o.Datei(o.names[3])));
  EXPECT_EQ(o.Bericht({"23-004"}, o.cache), std::vector<std::string>{o.names[3]});
  const auto gelesen = stamp(o.names[3]);
  o.InPlace(o.names[3], o.Bytes("23-104", 3));
  ASSERT_EQ(stamp(o.names[3]), gelesen);
  EXPECT_EQ(o.Bericht({"23-104"}, o.cache), std::vector<std::string>{o.names[3]});
}

// The same on a file server whose clock stood an hour ahead and was set
// back: the folder's change time lies ahead of the changes made now. What is
// read at a start is then remembered by neither veri nor the report, so a
// file rewritten in place at the same size within the second is read again.
// (Each on a data folder of its own: a start writes into the folder, which
// then has a change time of the clock set back.)
TEST(LaborNummernUhr, AFolderChangedAheadOfTheFileServersClockLetsNothingBeRemembered) {
  Ordner o, p;
  ASSERT_TRUE(o.ok && p.ok);
  // Made while the clock stood ahead; changed in place (the folder keeps
  // its change time) once it was set back.
  o.InPlace(kUngelistet, "");
  testing_support::SettleFolder(o.f.LaborNrFolder());
  const testing_support::FileSystemClockSetBack server;
  for (const Ordner* ordner : {&o, &p})
    ASSERT_GT(*platform::FolderChangeTime(ordner->f.LaborNrFolder()), server.Second() + 1000000000LL)
        << "the folder's change time lies ahead";

  // veri, which takes the time of its plant lock: a file no index names,
  // nobody's for its misspelt plant field, repaired.
  std::string falsch = o.Bytes("23-102");
  falsch.replace(falsch.find("VERI_ID="), 8, "VERI-ID=");
  o.InPlace(kUngelistet, falsch);
  EXPECT_EQ(o.Liste(o.cache), kEigene);
  const auto vorher = testing_support::StampOf(o.Datei(kUngelistet));
  o.InPlace(kUngelistet, o.Bytes("23-102"));
  ASSERT_EQ(testing_support::StampOf(o.Datei(kUngelistet)), vorher)
      << "the same stamp: the file server cannot tell the change";
  EXPECT_EQ(o.Liste(o.cache), Mit(kEigene, "23-102"));

  // The report, which makes a file for the time: a file of the index given
  // another number.
  p.InPlace(p.names[3], ReadBytes(p.Datei(p.names[3])));
  EXPECT_EQ(p.Bericht({"23-004"}, p.cache), std::vector<std::string>{p.names[3]});
  const auto gelesen = testing_support::StampOf(p.Datei(p.names[3]));
  p.InPlace(p.names[3], p.Bytes("23-104", 3));
  ASSERT_EQ(testing_support::StampOf(p.Datei(p.names[3])), gelesen);
  EXPECT_EQ(p.Bericht({"23-104"}, p.cache), std::vector<std::string>{p.names[3]});
}

}  // namespace
