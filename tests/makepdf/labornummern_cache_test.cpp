// The report generator finds a report's lab numbers among the files of the
// plant's index; the cache of which file holds which number lets it read only
// the files of the report's numbers, and is never believed over the files.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "makepdf/zeugnis_labornummern.h"
#include "makepdf/zeugnis_quellen.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/system_info.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;

// A plant of eight numbers, 23-001 to 23-008 in the order of its index.
struct Werk {
  PlantFolder ordner;
  std::vector<std::string> names;
  testing_support::TempDir cacheDir;
  std::string cache = cacheDir.str() + "/gravimo";
  bool ok = false;

  Werk() {
    ok = ordner.AddPlant(PlantFolder::kPlantId, "Werk", 8, true) && ReadLaborNrIndex(ordner.LaborNrIndex(), names) &&
         names.size() == 8;
    // Its files are remembered from the first report on.
    if (ok) testing_support::SettleFolder(ordner.LaborNrFolder());
  }
  std::string Datei(size_t i) const { return ordner.LaborNrFolder() + "/" + names[i]; }

  // What is found for each number: "<index place>=<number>", "-" for none.
  std::vector<std::string> Finde(const std::vector<std::string>& nummern, bool mitCache = true) const {
    return Beschreibe(
        LoadZeugnisLaborNummern(ordner.data, PlantFolder::kPlantId, nummern, {}, mitCache ? cache : std::string()));
  }
  std::vector<std::string> Beschreibe(const ZeugnisLaborNummern& gefunden) const {
    std::vector<std::string> found;
    for (const auto& record : gefunden.laborNr) {
      if (!record) {
        found.push_back("-");
        continue;
      }
      const std::string name = LaborNrIndexName(record->GetPath());
      size_t place = 0;
      while (place < names.size() && names[place] != name) ++place;
      found.push_back(std::to_string(place) + "=" + record->GetValue("LABORNUMMER"));
    }
    return found;
  }

  // The file at the place of the index is given another number.
  void Umnummern(size_t i, const std::string& nummer) const {
    CLaborNr record;
    ASSERT_TRUE(record.Load(Datei(i), PlantFolder::kPlantId, {}));
    record.SetValue("LABORNUMMER", nummer);
    ASSERT_TRUE(record.Save());
  }

  std::string CachePfad() const { return CLaborNrCache(cache, ordner.LaborNrIndex()).Path(); }
};

TEST(ZeugnisLaborNummern, FoundAlikeWithoutCacheWithANewOneAndWithOneThatKnowsEveryFile) {
  Werk werk;
  ASSERT_TRUE(werk.ok);
  const std::vector<std::string> nummern = {"23-008", "23-001", "99-999", "23-008"};
  const std::vector<std::string> erwartet = {"7=23-008", "0=23-001", "-", "7=23-008"};
  EXPECT_EQ(werk.Finde(nummern, false), erwartet);
  EXPECT_FALSE(fs::exists(werk.cache)) << "no cache without its folder";

  EXPECT_EQ(werk.Finde(nummern), erwartet) << "a new cache";
  // It learnt every file of the index: its number in the folder, plant and
  // lab number.
  CLaborNrCache gelernt(werk.cache, werk.ordner.LaborNrIndex());
  gelernt.Load();
  std::vector<std::string> files;
  ASSERT_TRUE(platform::ListFolderFiles(werk.ordner.LaborNrFolder(), files));
  size_t bekannt = 0;
  for (const std::string& file : files) {
    const std::optional<platform::FileStamp> stamp = testing_support::StampOf(werk.ordner.LaborNrFolder() + "/" + file);
    const std::optional<LaborNrKopf> kopf = stamp ? gelernt.Find(file, *stamp) : std::nullopt;
    if (!kopf) continue;
    ++bekannt;
    const size_t place = std::find(werk.names.begin(), werk.names.end(), file) - werk.names.begin();
    EXPECT_EQ(*kopf, (LaborNrKopf{PlantFolder::kPlantId, "23-00" + std::to_string(place + 1)})) << file;
  }
  EXPECT_EQ(bekannt, werk.names.size());

  EXPECT_EQ(werk.Finde(nummern), erwartet) << "a cache that knows every file";
  EXPECT_EQ(werk.Finde({"23-004"}), std::vector<std::string>{"3=23-004"});
}

TEST(ZeugnisLaborNummern, TheCacheIsNeverBelievedOverTheFiles) {
  struct {
    const char* what;
    std::function<void(Werk&)> change;
    std::vector<std::string> nummern;
    std::vector<std::string> erwartet;
  } cases[] = {
      {"the number's file is gone, another file holds the number now",
       [](Werk& w) {
         w.Umnummern(5, "23-003");
         platform::RemoveFile(w.Datei(2));
       },
       {"23-003"},
       {"5=23-003"}},
      {"the number's file holds another number now",
       [](Werk& w) { w.Umnummern(2, "23-099"); },
       {"23-003", "23-099"},
       {"-", "2=23-099"}},
      {"a number added to the index after the cache was made",
       [](Werk& w) {
         const std::string name = "#240101000000.labnr";
         fs::copy_file(w.Datei(0), w.ordner.LaborNrFolder() + "/" + name);
         w.names.push_back(name);
         ASSERT_TRUE(WriteLaborNrIndex(w.ordner.LaborNrIndex(), w.names));
         w.Umnummern(8, "24-001");
       },
       {"24-001", "23-001"},
       {"8=24-001", "0=23-001"}},
      {"the cache of another index",
       [](Werk& w) {
         w.Umnummern(2, "23-099");
         w.Umnummern(5, "23-003");
         std::string text;
         ASSERT_TRUE(platform::ReadTextFile(w.CachePfad(), text));
         const std::string index = w.ordner.LaborNrIndex();
         text.replace(text.find(index), index.size(), index + "x");
         ASSERT_TRUE(platform::WriteTextFileAtomically(w.CachePfad(), text));
       },
       {"23-003"},
       {"5=23-003"}},
      {"a cache cut off",
       [](Werk& w) {
         w.Umnummern(2, "23-099");
         w.Umnummern(5, "23-003");
         std::string bytes;
         ASSERT_TRUE(platform::ReadFileBytes(w.CachePfad(), bytes));
         ASSERT_TRUE(platform::WriteFileAtomically(w.CachePfad(), bytes.substr(0, bytes.size() - 1)));
       },
       {"23-003"},
       {"5=23-003"}},
  };
  for (const auto& c : cases) {
    Werk werk;
    ASSERT_TRUE(werk.ok);
    ASSERT_EQ(werk.Finde({"23-003"}), std::vector<std::string>{"2=23-003"}) << "cache made";
    c.change(werk);
    EXPECT_EQ(werk.Finde(c.nummern), c.erwartet) << c.what;
    EXPECT_EQ(werk.Finde(c.nummern), c.erwartet) << c.what << ": the cache learnt it";
    EXPECT_EQ(werk.Finde(c.nummern, false), c.erwartet) << c.what << ": as without a cache";
  }
}

TEST(ZeugnisLaborNummern, AFileWrittenAnewIsReadAgainAndTheFirstFileOfANumberWinsAsInVeri) {
  Werk werk;
  ASSERT_TRUE(werk.ok);
  ASSERT_EQ(werk.Finde({"23-005"}), std::vector<std::string>{"4=23-005"});
  // A number copied by hand into an earlier file of the index: `veri` shows
  // the earlier file; the cache knew it under another number, but the file
  // is another one now.
  werk.Umnummern(0, "23-005");
  EXPECT_EQ(werk.Finde({"23-005"}, false), std::vector<std::string>{"0=23-005"});
  EXPECT_EQ(werk.Finde({"23-005"}), std::vector<std::string>{"0=23-005"});
  EXPECT_EQ(werk.Finde({"23-005"}), std::vector<std::string>{"0=23-005"}) << "as learnt";
}

TEST(ZeugnisLaborNummern, WithoutAWholeIndexTheFolderIsSearchedAlikeWithWhatWasLearnt) {
  for (bool damaged : {false, true}) {
    Werk werk;
    ASSERT_TRUE(werk.ok);
    if (damaged)
      ASSERT_TRUE(platform::WriteFileAtomically(werk.ordner.LaborNrIndex(), "v0\r\n" + werk.names[0]));
    else
      ASSERT_TRUE(platform::RemoveFile(werk.ordner.LaborNrIndex()));
    EXPECT_EQ(werk.Finde({"23-006", "99-999"}), (std::vector<std::string>{"5=23-006", "-"})) << damaged;
    EXPECT_EQ(werk.Finde({"23-006", "99-999"}), (std::vector<std::string>{"5=23-006", "-"})) << damaged << ", learnt";
    EXPECT_EQ(werk.Finde({"23-006", "99-999"}, false), (std::vector<std::string>{"5=23-006", "-"})) << damaged;
  }
}

// A report takes its numbers where the cache expects them and lays out its
// PDF meanwhile; they count only once going through the plant's files finds
// them there.
TEST(ZeugnisLaborNummern, TheNumbersExpectedCountOnlyOnceTheFolderConfirmsThem) {
  struct {
    const char* what;
    std::function<void(Werk&)> change;
    bool erwartet;         // the cache still expects the number's file
    std::string gefunden;  // where the number is found, "-" nowhere
  } cases[] = {
      {"nothing changed", [](Werk&) {}, true, "4=23-005"},
      {"an earlier file written in place to hold the number too",
       [](Werk& w) {
         testing_support::WaitPastChangeTime(w.Datei(1));
         std::string bytes = testing_support::ReadBytes(w.Datei(1));
         bytes.replace(bytes.find("LABORNUMMER=23-002"), 18, "LABORNUMMER=23-005");
         testing_support::WriteBytes(w.Datei(1), bytes);
       },
       true, "1=23-005"},
      {"the file written anew with another number", [](Werk& w) { w.Umnummern(4, "23-095"); }, false, "-"},
  };
  for (const auto& c : cases) {
    Werk werk;
    ASSERT_TRUE(werk.ok);
    ASSERT_EQ(werk.Finde({"23-008"}), std::vector<std::string>{"7=23-008"}) << "every file learnt";
    c.change(werk);
    ZeugnisLaborNrSuche suche(werk.ordner.data, PlantFolder::kPlantId, {"23-005"}, {}, werk.cache);
    EXPECT_EQ(suche.HatErwartete(), c.erwartet) << c.what;
    ZeugnisLaborNummern found = c.erwartet ? suche.Erwartete() : suche.Ergebnis();
    if (c.erwartet) {
      ASSERT_TRUE(found.laborNr[0]);
      EXPECT_EQ(LaborNrIndexName(found.laborNr[0]->GetPath()), werk.names[4]) << c.what;
      EXPECT_EQ(suche.Bestaetige(found), c.gefunden == "4=23-005") << c.what;
    }
    EXPECT_EQ(werk.Beschreibe(found), std::vector<std::string>{c.gefunden}) << c.what;
  }
}

// A number whose file the report cannot take is named with why, as the
// file is now: its plant field, what stands at its name instead, cut short;
// the number of a file that cannot be read is the one it held when it was
// read (a report read it before).
TEST(ZeugnisLaborNummern, ANumberWhoseFileCannotBeTakenIsNamedWithWhy) {
  struct {
    const char* what;
    std::function<void(Werk&, const std::string& datei)> change;
    std::string grund;  // after "... ihre Datei \"<name>\" "
  } cases[] = {
      {"a whole file of a plant the folder does not know",
       [](Werk&, const std::string& datei) {
         std::string bytes = testing_support::ReadBytes(datei);
         bytes.replace(bytes.find("VERI_ID=") + 8, 12, "991231235959");
         testing_support::WriteBytes(datei, bytes);
       },
       "gehört nach ihrer Werkskennung (VERI_ID) \"991231235959\" zu einem anderen Werk"_cp},
      {"a file without its plant field",
       [](Werk&, const std::string& datei) {
         std::string bytes = testing_support::ReadBytes(datei);
         bytes.replace(bytes.find("VERI_ID="), 8, "VERI-ID=");
         testing_support::WriteBytes(datei, bytes);
       },
       "ist beschädigt: sie hat keine Werkskennung (VERI_ID)"_cp},
      {"a file cut short",
       [](Werk&, const std::string& datei) {
         const std::string bytes = testing_support::ReadBytes(datei);
         testing_support::WriteBytes(datei, bytes.substr(0, bytes.size() - 30));
       },
       UnvollstaendigGrund()},
      {"a link in its place",
       [](Werk& w, const std::string& datei) {
         fs::rename(datei, w.cacheDir / "woanders.labnr");
         fs::create_symlink(w.cacheDir / "woanders.labnr", datei);
       },
       "ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei; sie wird weder gelesen noch verändert"_cp},
      {"a folder in its place",
       [](Werk&, const std::string& datei) {
         fs::remove(datei);
         fs::create_directory(datei);
       },
       "ist ein Ordner, keine Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Werk werk;
    ASSERT_TRUE(werk.ok);
    ASSERT_EQ(werk.Finde({"23-004"}), std::vector<std::string>{"3=23-004"}) << "a report read it";
    c.change(werk, werk.Datei(3));
    for (bool mitCache : {true, false}) {
      const ZeugnisLaborNummern found = LoadZeugnisLaborNummern(werk.ordner.data, PlantFolder::kPlantId, {"23-004"}, {},
                                                                mitCache ? werk.cache : std::string());
      ASSERT_EQ(found.fehlt.size(), 1u);
      EXPECT_FALSE(found.laborNr[0]);
      const std::string seine =
          "Die Labornummer konnte nicht gelesen werden: ihre Datei \"" + werk.names[3] + "\" " + c.grund + ".";
      // Without what was remembered, a file that cannot be read tells no
      // number: it is named once, below the numbers, as one that may hold
      // it.
      const bool unbekannt = !mitCache && (fs::is_symlink(werk.Datei(3)) || fs::is_directory(werk.Datei(3)));
      EXPECT_EQ(found.fehlt[0], unbekannt ? "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht "
                                            "die unten genannte Datei, die nicht gelesen werden kann."
                                          : seine)
          << (mitCache ? "with" : "without") << " the cache";
      EXPECT_EQ(found.nichtGelesen, unbekannt ? "Nicht gelesen werden kann diese Datei der Labornummern, deren "
                                                "Labornummer unbekannt ist: \"" +
                                                    werk.names[3] + "\" " + c.grund + "."
                                              : "");
    }
  }
}

// Many files no index names whose plant and number nobody can tell (empty),
// and a report of many numbers the plant does not have: each number says
// its file may be one of them, and the files are named once, below the
// numbers, at most ten of them. That list, and the files of each number,
// are sorted out once per report, not once per number, and the list naming
// them is made once: both counted, so that a report that goes through the
// files again, or names them again, for each number fails however fast the
// machine.
TEST(ZeugnisLaborNummern, TheFilesOfUnknownNumbersAreNamedOncePerReport) {
  Werk werk;
  ASSERT_TRUE(werk.ok);
  constexpr int kDateien = 40, kNummern = 1000;
  for (int k = 0; k < kDateien; ++k) {
    const std::string digits = std::to_string(k);
    testing_support::WriteBytes(
        werk.ordner.LaborNrFolder() + "/#25" + std::string(10 - digits.size(), '0') + digits + ".labnr", "");
  }
  std::vector<std::string> nummern;
  for (int k = 0; k < kNummern; ++k) nummern.push_back("F-" + std::to_string(k));
  const std::string vielleicht =
      "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht eine der unten genannten Dateien, die "
      "nicht gelesen werden können."_cp;
  const std::string liste =
      "Nicht gelesen werden können diese Dateien der Labornummern, deren Labornummern "
      "unbekannt sind: \"#250000000000.labnr\" "_cp +
      UnvollstaendigGrund();
  for (const std::vector<std::string>& gefragt : {std::vector<std::string>{nummern[0]}, nummern}) {
    SCOPED_TRACE(std::to_string(gefragt.size()) + " numbers");
    const ZeugnisLaborNummern found = LoadZeugnisLaborNummern(werk.ordner.data, PlantFolder::kPlantId, gefragt, {});
    EXPECT_EQ(found.fehlt, std::vector<std::string>(gefragt.size(), vielleicht));
    EXPECT_EQ(found.nichtGelesen.rfind(liste, 0), 0u) << found.nichtGelesen;
    EXPECT_EQ(found.nichtGelesen.find(liste, 1), std::string::npos) << "named once";
    EXPECT_TRUE(found.nichtGelesen.ends_with("; und " + std::to_string(kDateien - 10) + " weitere."))
        << found.nichtGelesen;
    EXPECT_EQ(found.unlesbareDurchgesehen, 1) << "the files gone through once per report";
    EXPECT_EQ(found.dateilistenGemacht, 1) << "the files named once per report";
  }
}

// The stamp of a file last changed long ago (its inode and size given).
platform::FileStamp Alt(unsigned long long inode, unsigned long long size = 100) {
  return {inode, size, 1600000000LL * 1000000000LL + static_cast<long long>(inode)};
}

std::string Zeile(const std::string& name, const platform::FileStamp& stamp, const std::string& rest) {
  return name + "\t" + std::to_string(stamp.inode) + "\t" + std::to_string(stamp.size) + "\t" +
         std::to_string(stamp.ctimeNs) + "\t" + rest + "\r\n";
}

TEST(LaborNrCache, KeepsWhatItCanWriteBackForTheFilesTheFolderStillHas) {
  const std::string index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  // The file system's clock has passed what changed before this moment.
  const long long jetzt = static_cast<long long>(platform::Now()) * 1000000000LL;
  CLaborNrCache cache("/nirgends", index, jetzt);
  cache.Merke("#1.labnr", Alt(11), {"1", "23-001"});
  cache.Merke("#2.labnr", Alt(12), {"1", ""});           // a file without a number
  cache.Merke("#3.labnr", Alt(13), {"1", "23\t003"});    // a tab cannot stand in a line
  cache.Merke("#4\tx.labnr", Alt(14), {"1", "23-004"});  // nor in a name
  cache.Merke("#5.labnr", Alt(15), {"2", "23-005"});
  cache.Merke("#6.labnr", {0, 100, Alt(16).ctimeNs}, {"1", "23-006"});  // no inode: nothing tells the file
  cache.Merke("#7.labnr", Alt(17), {"1", "23-007"});
  // Changed a moment ago: a change within the same tick would keep its
  // stamp.
  cache.Merke("#8.labnr", {18, 100, jetzt}, {"1", "23-008"});
  cache.Merke("#10.labnr", Alt(20), {"1", "23-010", false});  // cut short: never remembered
  // The folder as it is now: #7 was written anew, #9 is new.
  const std::vector<platform::FolderFile> folder = {{"#5.labnr", 15}, {"#1.labnr", 11},    {"#2.labnr", 12},
                                                    {"#3.labnr", 13}, {"#4\tx.labnr", 14}, {"#6.labnr", 16},
                                                    {"#7.labnr", 99}, {"#8.labnr", 18},    {"#9.labnr", 19}};
  const std::string text = cache.Format([&](std::string_view name, const platform::FileStamp& stamp) {
    return std::ranges::any_of(folder,
                               [&](const platform::FolderFile& f) { return f.name == name && f.id == stamp.inode; });
  });
  const std::string body = "gravimo-labornummern v3\r\n" + index + "\r\n" + Zeile("#1.labnr", Alt(11), "1\t23-001") +
                           Zeile("#2.labnr", Alt(12), "1\t") + Zeile("#5.labnr", Alt(15), "2\t23-005");
  EXPECT_EQ(text.substr(0, body.size()), body) << "only files still there as they were";
  EXPECT_EQ(text.size(), body.size() + 23) << "and its check sum: \"ende \", 16 hex digits\n" << text;
  EXPECT_EQ(text.substr(body.size(), 5), "ende ");

  CLaborNrCache read("/nirgends", index);
  read.Parse(text);
  ASSERT_TRUE(read.Find("#1.labnr", Alt(11)));
  EXPECT_EQ(*read.Find("#1.labnr", Alt(11)), (LaborNrKopf{"1", "23-001"}));
  // Anything else of the stamp changed: other bytes.
  for (const platform::FileStamp& other : {Alt(12), Alt(11, 101), platform::FileStamp{11, 100, Alt(11).ctimeNs + 1},
                                           platform::FileStamp{0, 100, Alt(11).ctimeNs}})
    EXPECT_FALSE(read.Find("#1.labnr", other)) << other.inode << " " << other.size << " " << other.ctimeNs;
  ASSERT_TRUE(read.Find("#2.labnr", Alt(12)));
  EXPECT_EQ(read.Find("#2.labnr", Alt(12))->nummer, "");
  EXPECT_TRUE(read.NichtDesWerks("#5.labnr", Alt(15), "1"));
  EXPECT_FALSE(read.NichtDesWerks("#5.labnr", Alt(15), "2"));
  EXPECT_FALSE(read.NichtDesWerks("#5.labnr", Alt(16), "1")) << "another file";
  EXPECT_FALSE(read.Find("#9.labnr", Alt(19)));

  // A cache not exactly as its writer wrote it is none: cut off, of another
  // version or index, a line added by hand (one with carriage returns inside
  // could not even be written back as read), an entry changed by hand.
  const size_t ende = text.rfind("ende ");
  const std::string fremd = Zeile("#9.labnr", Alt(19), "2\t23-009");
  std::string umgeschrieben = text;
  umgeschrieben.replace(umgeschrieben.find("\t2\t23-005"), 9, "\t1\t23-005");
  for (const std::string& damaged :
       {text.substr(0, text.size() - 1), "gravimo-labornummern v2" + text.substr(text.find('\r')),
        "gravimo-labornummern v3\r\n" + index + "x" + text.substr(text.find("\r\n#")),
        text.substr(0, ende) + fremd + text.substr(ende),
        text.substr(0, ende) + "#8.labnr\t18\t100\t1\t1\t23-008\r\r\r\n" + text.substr(ende), umgeschrieben}) {
    CLaborNrCache none("/nirgends", index);
    none.Parse(damaged);
    EXPECT_FALSE(none.Find("#1.labnr", Alt(11))) << damaged;
    EXPECT_FALSE(none.Find("#9.labnr", Alt(19))) << damaged;
    EXPECT_FALSE(none.NichtDesWerks("#5.labnr", Alt(15), "1")) << damaged;
  }
}

// Only the user's own programs may tell what the files hold: a cache file
// that another user owns or may write into, or a link, is as none. The
// programs write theirs to the user alone.
TEST(LaborNrCache, IsBelievedOnlyWhenItIsTheUsersAlone) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  auto write = [&] {
    CLaborNrCache cache(folder, index, Alt(11).ctimeNs + 1);
    cache.Merke("#1.labnr", Alt(11), {"2", "23-001"});
    cache.SaveIfChanged([](std::string_view, const platform::FileStamp&) { return true; });
    return cache.Path();
  };
  const std::string path = write();
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  struct {
    const char* what;
    std::function<bool()> change;  // false: cannot be made here
  } cases[] = {
      {"as written", [] { return true; }},
      {"the group may write it", [&] { return chmod(path.c_str(), 0620) == 0; }},
      {"others may write it", [&] { return chmod(path.c_str(), 0602) == 0; }},
      {"another user's", [&] { return geteuid() == 0 && chown(path.c_str(), 65534, 65534) == 0; }},
      {"a link to the cache written",
       [&] {
         fs::rename(path, path + ".echt");
         fs::create_symlink(path + ".echt", path);
         return true;
       }},
  };
  for (const auto& c : cases) {
    fs::remove(path + ".echt");
    fs::remove(path);
    ASSERT_EQ(write(), path);
    if (!c.change()) continue;
    CLaborNrCache read(folder, index);
    read.Load();
    EXPECT_EQ(read.NichtDesWerks("#1.labnr", Alt(11), "1"), &c == &cases[0]) << c.what;
  }
}

// The cache file keeps the plant's own files apart from the others' (other
// plants', nobody's), each part with its check sum: a report takes only its
// own part and writes the others' back as they were; a part changed by
// anyone but its writer is as none, the file cut, lengthened or of another
// index is none at all.
TEST(LaborNrCache, KeepsThePlantsOwnFilesApartAndChecksEachPart) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  const auto all = [](std::string_view, const platform::FileStamp&) { return true; };
  const LaborNrKopf eigen{"1", "23-011"}, fremd{"2", "23-001"}, niemand{"", ""};
  {
    CLaborNrCache cache(folder, index, Alt(30).ctimeNs);
    cache.Merke("#230101000001.labnr", Alt(11), eigen);
    cache.Merke("#230101000002.labnr", Alt(12), fremd);
    cache.Merke("kopie von #230101000001.labnr", Alt(13), niemand);
    cache.SaveIfChanged(all);
  }
  const std::string path = CLaborNrCache(folder, index).Path();
  const std::string bytes = testing_support::ReadBytes(path);
  ASSERT_NE(bytes.find("23-011"), std::string::npos);
  CLaborNrCache alle(folder, index);
  alle.Load();
  const std::string text = alle.Format(all);
  // What a load finds: own, other plant's, nobody's.
  auto found = [&](bool nurEigene) {
    CLaborNrCache read(folder, index);
    read.Load(nurEigene);
    return std::vector<bool>{read.Find("#230101000001.labnr", Alt(11)) == eigen,
                             read.Find("#230101000002.labnr", Alt(12)) == fremd,
                             read.Find("kopie von #230101000001.labnr", Alt(13)) == niemand};
  };
  EXPECT_EQ(found(false), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(found(true), (std::vector<bool>{true, false, false})) << "a report's load";

  // A report learns a file of its own and writes the cache: the others'
  // part, which it did not take, is kept.
  {
    CLaborNrCache bericht(folder, index, Alt(30).ctimeNs);
    bericht.Load(true);
    bericht.Merke("#230101000003.labnr", Alt(14), {"1", "23-003"});
    bericht.SaveIfChanged([](std::string_view, const platform::FileStamp&) { return false; });
  }
  {
    CLaborNrCache read(folder, index);
    read.Load();
    EXPECT_FALSE(read.Find("#230101000003.labnr", Alt(14))) << "gone from the folder";
    EXPECT_EQ(read.Find("#230101000002.labnr", Alt(12)), fremd) << "the others' part as it was";
  }

  // A byte changed: in the own part (its number), in the others' (the last).
  auto changed = [&](size_t at) {
    std::string other = bytes;
    other[at] = static_cast<char>(other[at] ^ 1);
    return other;
  };
  std::string otherIndex = bytes;
  otherIndex.replace(otherIndex.find(index) + index.size() - 1, 1, "x");
  struct {
    const char* what;
    std::string bytes;
    std::vector<bool> found;
  } cases[] = {
      {"as written", bytes, {true, true, true}},
      {"cut off by a byte", bytes.substr(0, bytes.size() - 1), {false, false, false}},
      {"a byte appended", bytes + "x", {false, false, false}},
      {"of another index", otherIndex, {false, false, false}},
      {"a byte of the own part changed", changed(bytes.find("23-011") + 3), {false, true, true}},
      {"a byte of the others' part changed", changed(bytes.size() - 1), {true, false, false}},
      {"the text form in the file's place", text, {false, false, false}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::WriteFileAtomically(path, c.bytes));
    EXPECT_EQ(found(false), c.found) << c.what;
  }
}

// A file learnt again (written anew since the cache was read, or twice in
// one run) is written back once, with what was learnt last; each file of a
// first run, learnt once, is written as it was learnt.
TEST(LaborNrCache, AFileLearntAgainIsWrittenBackOnceAsLearntLast) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  const auto all = [](std::string_view, const platform::FileStamp&) { return true; };
  const std::string a = "#230101000001.labnr", b = "#230101000002.labnr", c = "#230101000003.labnr";
  auto entries = [&](const CLaborNrCache& cache) {
    std::vector<std::string> found;
    cache.ForEachEintrag([&](const CLaborNrCache::Eintrag& e) {
      found.push_back(std::string(e.name) + " " + std::to_string(e.stamp.inode) + " " + std::string(e.nummer));
    });
    std::sort(found.begin(), found.end());
    return found;
  };
  auto readBack = [&] {
    CLaborNrCache read(folder, index);
    read.Load();
    return entries(read);
  };
  {
    CLaborNrCache first(folder, index, Alt(40).ctimeNs);
    first.Merke(a, Alt(11), {"1", "23-001"});
    first.Merke(b, Alt(12), {"2", "23-002"});
    first.Merke(c, Alt(13), {"", ""});
    first.SaveIfChanged(all);
  }
  EXPECT_EQ(readBack(), (std::vector<std::string>{a + " 11 23-001", b + " 12 23-002", c + " 13 "}));
  {
    CLaborNrCache next(folder, index, Alt(40).ctimeNs);
    next.Load();
    next.Merke(a, Alt(21), {"1", "23-001"});  // own, written anew
    next.Merke(b, Alt(22), {"2", "23-012"});  // another plant's, written anew
    next.Merke(c, Alt(23), {"2", "23-013"});  // nobody's became another plant's
    next.Merke(c, Alt(33), {"", ""});         // and again within the run
    next.SaveIfChanged(all);
  }
  EXPECT_EQ(readBack(), (std::vector<std::string>{a + " 21 23-001", b + " 22 23-012", c + " 33 "}));
}

// A file written anew a moment ago (an editor saving in place, a backup
// copied over it) is not remembered by its stamp, but what the cache said
// it held before does not outlive it: should it not be readable later, its
// number is the one it held last.
TEST(LaborNrCache, WhatAFileHeldBeforeDoesNotOutliveAChangeTooRecentToRemember) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  const auto all = [](std::string_view, const platform::FileStamp&) { return true; };
  const std::string name = "#230101000001.labnr";
  const platform::FileStamp neu{21, 120, Alt(40).ctimeNs + 1};  // after the time it judges by
  {
    CLaborNrCache first(folder, index, Alt(40).ctimeNs);
    first.Merke(name, Alt(11), {"1", "23-001"});
    first.SaveIfChanged(all);
  }
  for (const LaborNrKopf& now : {LaborNrKopf{"1", "23-001"}, LaborNrKopf{"1", "23-009"}, LaborNrKopf{"2", "23-001"}}) {
    SCOPED_TRACE(now.veriId + " " + now.nummer);
    CLaborNrCache next(folder, index, Alt(40).ctimeNs);
    next.Load();
    next.Merke(name, neu, now);
    EXPECT_EQ(next.Zuletzt(name), now);
    EXPECT_FALSE(next.Find(name, neu)) << "not believed by its stamp";
    EXPECT_EQ(next.Find(name, Alt(11)).has_value(), now.nummer == "23-001" && now.veriId == "1");
  }
  CLaborNrCache next(folder, index, Alt(40).ctimeNs);
  next.Load();
  next.Merke(name, neu, {"1", "23-009"});
  next.SaveIfChanged(all);
  CLaborNrCache read(folder, index);
  read.Load();
  EXPECT_EQ(read.Zuletzt(name), (LaborNrKopf{"1", "23-009"}));
  EXPECT_FALSE(read.Find(name, neu));
}

// Each computer keeps its own cache file, named with the computer's name:
// two computers of one user whose home folder lies on a network share
// never read or write each other's (another computer here: a child with a
// computer name of its own, what a name cannot hold in it). The file under
// the earlier name, which named no computer, goes with the first save.
TEST(LaborNrCache, EachComputerKeepsAFileOfItsOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a process a computer name of its own";
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  const auto all = [](std::string_view, const platform::FileStamp&) { return true; };
  auto merke = [&](const std::string& nummer) {
    CLaborNrCache cache(folder, index, Alt(100).ctimeNs);
    cache.Load();
    cache.Merke("#230101000001.labnr", Alt(11), {"2", nummer});
    cache.SaveIfChanged(all);
  };
  auto gelesen = [&](const std::string& path) {
    CLaborNrCache cache(folder, index);
    cache.Parse(testing_support::ReadBytes(path));
    return cache.Find("#230101000001.labnr", Alt(11));
  };
  const std::string hier = CLaborNrCache(folder, index).Path();
  ASSERT_EQ(hier, folder + "/labornummern-" + platform::ComputerName() + hier.substr(hier.size() - 17));
  const std::string frueher = folder + "/labornummern" + hier.substr(hier.size() - 17);
  fs::create_directories(folder);
  testing_support::WriteBytes(frueher, "gravimo-labornummern v4\r\n");
  merke("hier");
  EXPECT_FALSE(fs::exists(frueher));

  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWUTS) != 0 || sethostname("werk/2%", 7) != 0) _exit(2);
    merke("dort");
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no computer name of its own to be had";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string dort = folder + "/labornummern-werk%2F2%25" + hier.substr(hier.size() - 17);
  EXPECT_EQ(gelesen(hier), (LaborNrKopf{"2", "hier"}));
  EXPECT_EQ(gelesen(dort), (LaborNrKopf{"2", "dort"}));
  CLaborNrCache read(folder, index);
  read.Load();
  EXPECT_EQ(read.Find("#230101000001.labnr", Alt(11)), (LaborNrKopf{"2", "hier"}));
}

// The cache file is read, never mapped: one that another program (the
// user's other computer, a hand) cuts short or writes into while a walk
// through the folder reads it is as none from where it no longer holds what
// it held, never a fault; what was taken of it stays true, and what is no
// longer there is read from the files. One replaced by its writer is read on
// as it was opened. A later load finds whatever the file holds then.
TEST(LaborNrCache, AFileCutWrittenIntoOrReplacedWhileItIsReadIsAsNoneFromThereNeverAFault) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo", index = "/daten/#daten/#labornummern/#1.veriLabnrs";
  const auto all = [](std::string_view, const platform::FileStamp&) { return true; };
  // Other plants' files: the others' part spans several pieces of the file.
  constexpr int kDateien = 12000;
  auto name = [](int i) {
    std::string digits = std::to_string(i);
    return "#24" + std::string(10 - digits.size(), '0') + digits + ".labnr";
  };
  auto kopf = [](int i) { return LaborNrKopf{"2", "F-" + std::to_string(i)}; };
  {
    CLaborNrCache cache(folder, index, Alt(100000).ctimeNs);
    for (int i = 0; i < kDateien; ++i) cache.Merke(name(i), Alt(1000 + i), kopf(i));
    cache.SaveIfChanged(all);
  }
  const std::string path = CLaborNrCache(folder, index).Path();
  const std::string bytes = testing_support::ReadBytes(path);
  ASSERT_GT(bytes.size(), 4 * CacheStuecke::kStueck);
  // The entries found, each checked: a walk in the cache's order.
  auto walk = [&](const CLaborNrCache& cache) {
    int found = 0;
    CLaborNrCache::Folge folge;
    for (int i = 0; i < kDateien; ++i) {
      CLaborNrCache::Eintrag eintrag;
      if (!cache.EinEintrag(name(i), eintrag, folge)) continue;
      ++found;
      EXPECT_EQ(eintrag.stamp, Alt(1000 + i)) << name(i);
      EXPECT_EQ((LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)}), kopf(i)) << name(i);
    }
    return found;
  };
  auto inPlace = [&](size_t at, const std::string& other) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.write(other.data(), static_cast<std::streamsize>(other.size()));
  };
  const size_t half = bytes.size() / 2;
  struct {
    const char* what;
    std::function<void()> change;
    bool allFound;        // by the walk that read it before
    bool foundAfterward;  // by a load after the change
  } cases[] = {
      {"left as it is", [] {}, true, true},
      {"replaced by its writer", [&] { ASSERT_TRUE(platform::WriteFileAtomically(path, "gravimo")); }, true, false},
      {"cut to its half", [&] { ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(half)), 0); }, false, false},
      {"cut to nothing", [&] { ASSERT_EQ(truncate(path.c_str(), 0), 0); }, false, false},
      {"written into behind its half", [&] { inPlace(half, std::string(bytes.size() - half, 'x')); }, false, false},
      {"cut and written again as it was",
       [&] {
         ASSERT_EQ(truncate(path.c_str(), 0), 0);
         inPlace(0, bytes);
       },
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    platform::MakeOwnerOnly(path);
    CLaborNrCache read(folder, index);
    read.Load();
    c.change();
    const int found = walk(read);
    if (c.allFound)
      EXPECT_EQ(found, kDateien);
    else
      EXPECT_LT(found, kDateien);
    // What it writes back holds nothing wrong: what it found, or (once the
    // file no longer holds what it held) nothing of the others' part.
    CLaborNrCache back(folder, index);
    back.Parse(read.Datei(all));
    EXPECT_EQ(walk(back), c.allFound ? kDateien : 0);
    CLaborNrCache later(folder, index);
    later.Load();
    EXPECT_EQ(walk(later), c.foundAfterward ? kDateien : 0);
  }
}

// The listing of a folder all plants share: whatever it knows before it
// starts (the other plants' indexes read first, files known not to be the
// plant's), it places the same files.
TEST(LaborNrOrdner, PlacesTheSameFilesWhateverItKnowsBeforehand) {
  Werk werk;
  ASSERT_TRUE(werk.ok);
  PlantFolder& f = werk.ordner;
  const std::string folder = f.LaborNrFolder(), own = LaborNrIndexName(f.LaborNrIndex());
  // A plant with its index; one whose plant file is gone (its index is found
  // only by the listing); one without an index (its files no index names);
  // a copy made by hand.
  ASSERT_TRUE(f.AddPlant("240101000000", "Werk B", 3, true));
  ASSERT_TRUE(f.AddPlant("240201000000", "Werk C", 2, true));
  ASSERT_TRUE(platform::RemoveFile(f.PlantPath("240201000000")));
  std::vector<std::string> before;
  for (const auto& entry : fs::directory_iterator(folder)) before.push_back(entry.path().filename().string());
  ASSERT_TRUE(f.AddPlant("240301000000", "Werk D", 3, false));
  fs::copy_file(werk.Datei(1), folder + "/#kopie.labnr");
  std::vector<std::string> ohneIndex;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".labnr") && std::find(before.begin(), before.end(), name) == before.end())
      ohneIndex.push_back(name);
  }
  std::sort(ohneIndex.begin(), ohneIndex.end());
  ASSERT_EQ(ohneIndex.size(), 4u);

  const std::vector<std::string> bekannt = BekannteLaborNrIndexe(f.data, own);
  EXPECT_EQ(std::set<std::string>(bekannt.begin(), bekannt.end()),
            (std::set<std::string>{"#240101000000.veriLabnrs", "#240301000000.veriLabnrs"}))
      << "the plants of the data folder but the own";
  const LaborNrVorwissen nichts, indexe{bekannt};
  const std::vector<unsigned long long> ids = ReadLaborNrOrdner(folder, own, werk.names).ids;
  for (const LaborNrVorwissen* vorwissen : {(const LaborNrVorwissen*)nullptr, &nichts, &indexe}) {
    SCOPED_TRACE(vorwissen == &indexe ? "indexes" : "nothing");
    LaborNrOrdner ordner = ReadLaborNrOrdner(folder, own, werk.names, vorwissen);
    FindUngelistete(ordner);
    ordner.SortByName(ordner.ungelistet);
    std::vector<std::string> found;
    for (size_t u : ordner.ungelistet) found.push_back(std::string(ordner.Name(u)));
    EXPECT_EQ(found, ohneIndex);
    EXPECT_EQ(ordner.ids, ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0ull), 0) << "every file of the index listed";
    for (size_t u : ordner.ungelistet) {
      EXPECT_TRUE(ordner.Hat(ordner.Name(u)));
    }
    EXPECT_TRUE(ordner.Hat(werk.names[2]));
    EXPECT_FALSE(ordner.Hat("#991231235959.labnr"));
  }
}

// Other plants' indexes of many names take longer to read than the listing
// of a small folder: the files the listing gives meanwhile wait for them,
// and the same files are kept, in the listing's order; also where the
// caller reads them, before the listing or only once it has listed all.
TEST(LaborNrOrdner, FilesListedBeforeTheOtherIndexesAreReadKeepTheirOrder) {
  testing_support::TempDir dir;
  const std::string folder = dir / "labornummern";
  const std::vector<std::string> own = {"#230101000001.labnr", "#230101000002.labnr"};
  std::vector<std::string> andere;  // most of them are not in the folder
  for (int i = 0; i < 40000; ++i) andere.push_back("#24" + std::to_string(1000000 + i) + ".labnr");
  std::vector<std::string> all = own;
  for (int i = 0; i < 40000; i += 400) all.push_back(andere[static_cast<size_t>(i)]);
  for (int i = 0; i < 150; ++i) all.push_back("#ohne" + std::to_string(i) + ".labnr");
  for (const std::string& name : all) testing_support::WriteBytes(folder + "/" + name, "VERI_ID=1\r\n");
  const std::vector<std::string> halbe[2] = {std::vector<std::string>(andere.begin(), andere.begin() + 20000),
                                             std::vector<std::string>(andere.begin() + 20000, andere.end())};
  ASSERT_TRUE(WriteLaborNrIndex(folder + "/#240101000000.veriLabnrs", halbe[0]));
  ASSERT_TRUE(WriteLaborNrIndex(folder + "/#240201000000.veriLabnrs", halbe[1]));
  const LaborNrVorwissen indexe{{"#240101000000.veriLabnrs", "#240201000000.veriLabnrs"}};

  // Read afterwards, the other indexes keep the same files in the same order.
  LaborNrOrdner nachher = ReadLaborNrOrdner(folder, "#1.veriLabnrs", own);
  FindUngelistete(nachher);
  std::vector<std::string> erwartet;
  for (size_t u : nachher.ungelistet) erwartet.push_back(std::string(nachher.Name(u)));
  ASSERT_EQ(erwartet.size(), 150u);
  enum class Leser { EigenerFaden, VorherHier, SpaeterHier };
  for (const Leser leser : {Leser::EigenerFaden, Leser::EigenerFaden, Leser::EigenerFaden, Leser::VorherHier,
                            Leser::SpaeterHier, Leser::SpaeterHier}) {
    SCOPED_TRACE(static_cast<int>(leser));
    LaborNrAndereIndexe andere;
    LaborNrVorwissen vorwissen = indexe;
    if (leser != Leser::EigenerFaden) vorwissen.gelesen = &andere;
    if (leser == Leser::VorherHier) andere.Lies(folder, vorwissen.andereIndexe);
    LaborNrOrdner ordner;
    std::thread liste([&] { ordner = ReadLaborNrOrdner(folder, "#1.veriLabnrs", own, &vorwissen); });
    if (leser == Leser::SpaeterHier) {
      // The folder's few hundred files are listed long before this.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      andere.Lies(folder, vorwissen.andereIndexe);
    }
    liste.join();
    ASSERT_TRUE(ordner.gelesen);
    EXPECT_TRUE(ordner.andereIndexe.empty()) << "both indexes were read beforehand";
    EXPECT_EQ(ordner.ids, nachher.ids);
    EXPECT_EQ(ordner.OhneIndex(), 150u) << "only the files no index names are kept";
    FindUngelistete(ordner);
    std::vector<std::string> found;
    for (size_t u : ordner.ungelistet) found.push_back(std::string(ordner.Name(u)));
    EXPECT_EQ(found, erwartet);
  }
}

// Another plant's index the listing finds but nobody can read (a folder at
// its name) names nothing: the files no index names are all the listing's,
// in its order.
TEST(LaborNrOrdner, AnIndexNobodyCanReadNamesNothing) {
  testing_support::TempDir dir;
  const std::string folder = dir / "labornummern";
  const std::vector<std::string> names = {"#230101000001.labnr"};
  for (const char* name : {"#230101000001.labnr", "#230101000002.labnr", "#240101000001.labnr"})
    testing_support::WriteBytes(folder + "/" + name, "VERI_ID=1\r\n");
  ASSERT_TRUE(fs::create_directory(folder + "/#240101000000.veriLabnrs"));
  LaborNrOrdner ordner = ReadLaborNrOrdner(folder, "#1.veriLabnrs", names);
  ASSERT_TRUE(ordner.gelesen);
  ASSERT_EQ(ordner.andereIndexe, std::vector<std::string>{"#240101000000.veriLabnrs"});
  FindUngelistete(ordner);
  ordner.SortByName(ordner.ungelistet);
  std::vector<std::string> found;
  for (size_t u : ordner.ungelistet) found.push_back(std::string(ordner.Name(u)));
  EXPECT_EQ(found, (std::vector<std::string>{"#230101000002.labnr", "#240101000001.labnr"}));
}

}  // namespace
