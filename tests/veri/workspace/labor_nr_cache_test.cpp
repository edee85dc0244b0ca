// The others' part of the lab-number cache (the files of other plants that no
// index names, hundreds of thousands beside plants without their indexes) is
// read where a walk through the folder asks it, each piece checked as it is
// read: nothing goes through the part ahead of the walk but the next piece.
// A cache file of the earlier form is as none.
#include "veri/workspace/labor_nr_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/parallel.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/labor_nr_gang.h"

namespace {

const std::string kIndex = "/daten/#daten/#labornummern/#1.veriLabnrs";

// The stamp of a file last changed long ago (its inode given).
platform::FileStamp Alt(unsigned long long inode) {
  return {inode, 100, 1600000000LL * 1000000000LL + static_cast<long long>(inode)};
}

// Another plant's files, in the order a listing gave them.
std::string Name(int i) {
  const std::string digits = std::to_string(i);
  return "#24" + std::string(10 - digits.size(), '0') + digits + ".labnr";
}

LaborNrKopf Kopf(int i) {
  return {"2", "F-" + std::to_string(i)};
}

bool Alle(std::string_view, const platform::FileStamp&) {
  return true;
}

struct Gang {
  const char* name;
  unsigned threads;
  int ganzBis;  // the files found whatever the threads do
};

void PrintTo(const Gang& gang, std::ostream* out) {
  *out << gang.name;
}

class StueckeWieDerGangSieFragt : public testing::TestWithParam<Gang> {};

// A start walks the files no index names a stretch at a time, each on
// threads of its own, in the order the cache keeps them. Where a piece near
// the end no longer holds what the file's table says (written into by hand,
// or by the user's other computer), the walk takes every entry of the pieces
// before it, checked as they are read: the part was not gone through ahead
// of the walk. From the changed piece on the part is as none, and what is
// written back holds none of it.
TEST_P(StueckeWieDerGangSieFragt, AWalkTakesThePiecesBeforeAChangedOneAndNoneFromThere) {
  const Gang& gang = GetParam();
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo";
  constexpr int kDateien = 12000, kStrecke = 2000;
  {
    CLaborNrCache cache(folder, kIndex, Alt(100000).ctimeNs);
    for (int i = 0; i < kDateien; ++i) cache.Merke(Name(i), Alt(1000 + i), Kopf(i));
    cache.SaveIfChanged(Alle);
  }
  const std::string path = CLaborNrCache(folder, kIndex).Path();
  std::string bytes = testing_support::ReadBytes(path);
  ASSERT_GT(bytes.size(), 4 * CacheStuecke::kStueck) << "the part spans several pieces";
  const size_t last = bytes.rfind("F-" + std::to_string(kDateien - 1));
  ASSERT_NE(last, std::string::npos);
  bytes[last] = 'G';
  ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
  platform::MakeOwnerOnly(path);

  CLaborNrCache read(folder, kIndex);
  read.Load();
  std::vector<char> found(kDateien);
  for (int from = 0; from < kDateien; from += kStrecke) {
    platform::ForEachIndex(kStrecke, gang.threads, [&](size_t k) {
      thread_local CLaborNrCache::Folge folge;
      const int i = from + static_cast<int>(k);
      CLaborNrCache::Eintrag eintrag;
      if (!read.EinEintrag(Name(i), eintrag, folge)) return;
      found[static_cast<size_t>(i)] = 1;
      EXPECT_EQ(eintrag.stamp, Alt(1000 + i)) << i;
      EXPECT_EQ((LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)}), Kopf(i)) << i;
    });
    read.ReleaseFremde();
  }
  int vorher = 0;
  while (vorher < kDateien && found[static_cast<size_t>(vorher)]) ++vorher;
  EXPECT_GE(vorher, gang.ganzBis) << "every file of the pieces before the changed one";
  EXPECT_LT(vorher, kDateien);
  if (gang.threads == 1) {
    for (int i = vorher; i < kDateien; ++i) EXPECT_FALSE(found[static_cast<size_t>(i)]) << "from the changed piece on";
  }
  EXPECT_FALSE(found[kDateien - 1]);

  CLaborNrCache back(folder, kIndex);
  back.Parse(read.Datei(Alle));
  EXPECT_FALSE(back.Find(Name(0), Alt(1000)));
}

// One thread goes through the pieces in order: it takes each entry up to the
// changed piece. On three, a thread may reach the changed piece while another
// is still in the piece before: the stretches whose pieces end two pieces
// before it are whole (a piece holds some 2,400 of these entries, the last
// of five holds the changed one).
INSTANTIATE_TEST_SUITE_P(Gaenge, StueckeWieDerGangSieFragt,
                         testing::Values(Gang{"OneThread", 1, 9600}, Gang{"ThreeThreads", 3, 6000}),
                         [](const testing::TestParamInfo<Gang>& info) { return info.param.name; });

// The pieces as a walk asks them, in order: the one after the piece the
// walk came to is read ahead (once), and does not count as where the walk
// came. One read ahead that does not hold what the table says costs
// nothing of the piece before it: the part is as none once the walk comes
// to it. The pieces let go behind the walk are read again, ahead as before.
TEST(CacheStuecke, ReadsThePieceAfterTheWalksAheadAndLosesNothingBeforeAChangedOne) {
  constexpr size_t kLaenge = 1000;
  std::string teil;
  std::vector<CacheStuecke::Kopf> tafel;
  for (const char c : {'a', 'b', 'c', 'd'}) {
    const std::string stueck(kLaenge, c);
    tafel.push_back({static_cast<uint32_t>(kLaenge), Pruefsumme(stueck)});
    teil += stueck;
  }
  std::vector<size_t> gelesen;  // the pieces read, in their turn
  bool geaendert = false;       // the third piece written into since
  CacheStuecke stuecke;
  ASSERT_TRUE(stuecke.Setze(
      [&](uint64_t at, size_t laenge, char* ziel) {
        gelesen.push_back(static_cast<size_t>(at / kLaenge));
        teil.copy(ziel, laenge, static_cast<size_t>(at));
        if (geaendert && at == 2 * kLaenge) ziel[7] = 'x';
        return true;
      },
      tafel, teil.size()));
  const std::string_view alle = teil;

  EXPECT_EQ(stuecke.Ab(10), alle.substr(10, kLaenge - 10));
  EXPECT_EQ(gelesen, (std::vector<size_t>{0, 1}));
  EXPECT_EQ(stuecke.Vorne(), 0u);
  for (uint64_t at = 0; at < teil.size(); at += 100) EXPECT_EQ(stuecke.Ab(at)[0], teil[at]) << at;
  EXPECT_EQ(gelesen, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(stuecke.Vorne(), 3 * kLaenge);

  stuecke.LassLos();
  gelesen.clear();
  geaendert = true;
  EXPECT_EQ(stuecke.Ab(kLaenge + 500), alle.substr(kLaenge + 500, 500));
  EXPECT_EQ(stuecke.Ab(2 * kLaenge - 1), alle.substr(2 * kLaenge - 1, 1));
  EXPECT_EQ(gelesen, (std::vector<size_t>{1, 2}));
  EXPECT_TRUE(stuecke.Ab(2 * kLaenge).empty());
  EXPECT_TRUE(stuecke.Ab(kLaenge).empty()) << "as none from the changed piece on";
  EXPECT_EQ(gelesen, (std::vector<size_t>{1, 2, 2}));
}

// An entry asked far ahead of the walk (looked up by name) reads the piece
// after it ahead; the walk going on in order still finds its next piece
// read ahead.
TEST(CacheStuecke, AnEntryAskedFarAheadLeavesTheWalksNextPieceReadAhead) {
  constexpr size_t kLaenge = 1000;
  std::string teil;
  std::vector<CacheStuecke::Kopf> tafel;
  for (const char c : {'a', 'b', 'c', 'd', 'e'}) {
    const std::string stueck(kLaenge, c);
    tafel.push_back({static_cast<uint32_t>(kLaenge), Pruefsumme(stueck)});
    teil += stueck;
  }
  std::vector<size_t> gelesen;
  CacheStuecke stuecke;
  ASSERT_TRUE(stuecke.Setze(
      [&](uint64_t at, size_t laenge, char* ziel) {
        gelesen.push_back(static_cast<size_t>(at / kLaenge));
        teil.copy(ziel, laenge, static_cast<size_t>(at));
        return true;
      },
      tafel, teil.size()));
  EXPECT_EQ(stuecke.Ab(3 * kLaenge + 5)[0], 'd');
  EXPECT_EQ(stuecke.Ab(5)[0], 'a');
  EXPECT_EQ(gelesen, (std::vector<size_t>{3, 4, 0, 1}));
}

// Another plant's files in a folder, settled (the cache remembers them),
// a cache folder beside it, and a start's walk through them a stretch at a
// time (SchaueAn; a file of the plant's, "1", is read for its record).
struct FremderOrdner {
  static constexpr int kDateien = 6000, kStrecke = 2000;
  testing_support::TempDir dir;
  const std::string folder = dir / "labornummern", cacheFolder = dir / "gravimo";
  long long settled = 0;
  std::optional<platform::OpenFolder> offen;

  FremderOrdner() {
    for (int i = 0; i < kDateien; ++i) testing_support::WriteBytes(folder + "/" + Name(i), std::to_string(i));
    testing_support::SettleFolder(folder);
    settled = *platform::FolderChangeTime(folder);
    offen.emplace(folder);
  }
  platform::FileStamp Stamp(int i) const { return *offen->StampOf(Name(i)); }

  // The files the walk read, in their order; `gelesen` is told them after
  // each stretch, as veri's start learns what it read.
  std::vector<int> Gang(const CLaborNrCache& cache, unsigned threads,
                        const std::function<void(const std::vector<int>&)>& gelesen = {}) const {
    std::vector<int> alle;
    CLaborNrCache::Folge folge;
    platform::ThreadTeam team;
    for (int from = 0; from < kDateien; from += kStrecke) {
      std::vector<char> lies(kStrecke);
      SchaueAn(
          cache, *offen, kStrecke, team, threads, folge, [&](size_t k) { return Name(from + static_cast<int>(k)); },
          [](const CLaborNrCache::Eintrag& e) { return e.veriId != "1"; }, [&](size_t k) { lies[k] = 1; });
      cache.ReleaseFremde();
      std::vector<int> strecke;
      for (int k = 0; k < kStrecke; ++k)
        if (lies[static_cast<size_t>(k)]) strecke.push_back(from + k);
      if (gelesen) gelesen(strecke);
      alle.insert(alle.end(), strecke.begin(), strecke.end());
    }
    return alle;
  }
};

// The walk through a folder a stretch at a time (SchaueAn): a file whose
// entry is enough and whose stamp is still the entry's is passed over, every
// other is read: one written anew since, one the cache has no entry of, one
// whose entry is not enough; on one thread and on three, the runs of each
// thread going on where the run before them ended.
TEST(LaborNrCache, AWalkReadsEveryFileTheCacheDoesNotKnowAsItIsNow) {
  const FremderOrdner ordner;
  constexpr int kDateien = FremderOrdner::kDateien;
  {
    CLaborNrCache cache(ordner.cacheFolder, kIndex, ordner.settled);
    // Every file but a few the cache never learnt; those of the plant's
    // (their entry is not enough: they are read for their records).
    for (int i = 0; i < kDateien; ++i)
      if (i % 997 != 5) cache.Merke(Name(i), ordner.Stamp(i), i % 1009 == 7 ? LaborNrKopf{"1", "E"} : Kopf(i));
    cache.SaveIfChanged(Alle);
  }
  // Written anew since: another stamp.
  for (int i = 11; i < kDateien; i += 613)
    ASSERT_TRUE(platform::WriteFileAtomically(ordner.folder + "/" + Name(i), "neu " + std::to_string(i)));
  std::vector<int> zuLesen;
  for (int i = 0; i < kDateien; ++i)
    if (i % 997 == 5 || i % 1009 == 7 || (i >= 11 && (i - 11) % 613 == 0)) zuLesen.push_back(i);
  ASSERT_GT(zuLesen.size(), 20u);

  for (unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    CLaborNrCache cache(ordner.cacheFolder, kIndex, ordner.settled);
    cache.Load();
    EXPECT_EQ(ordner.Gang(cache, threads), zuLesen);
  }
}

struct Nachgelernt {
  const char* name;
  bool inReihe;  // written by a start (in the walk's order), else by an earlier writer
};

void PrintTo(const Nachgelernt& fall, std::ostream* out) {
  *out << fall.name;
}

class NachgelernteEintraege : public testing::TestWithParam<Nachgelernt> {};

// The others' part keeps the order a start's walk takes their files, and the
// walk looks for an entry on from where it found the last one. Files learnt
// after the part was written (a neighbour's new files, a report's look)
// are written where the walk takes them: the next start reads none of them.
// A cache that holds them at the part's end (written by an earlier writer)
// has its walk read them, once: the part is then written in the walk's
// order. Nothing is lost on the way.
TEST_P(NachgelernteEintraege, TheNextStartFindsThemWhereItLooks) {
  const FremderOrdner ordner;
  constexpr int kDateien = FremderOrdner::kDateien;
  // The walk takes the files in the order of their numbers.
  const CLaborNrCache::Reihe reihe = [](std::string_view name) {
    return static_cast<size_t>(std::stoi(std::string(name.substr(3, 10))));
  };
  auto spaeter = [](int i) { return i % 997 == 5; };
  {
    CLaborNrCache cache(ordner.cacheFolder, kIndex, ordner.settled);
    for (int i = 0; i < kDateien; ++i)
      if (!spaeter(i)) cache.Merke(Name(i), ordner.Stamp(i), Kopf(i));
    cache.SaveIfChanged(Alle, reihe);
  }
  {
    CLaborNrCache cache(ordner.cacheFolder, kIndex, ordner.settled);
    cache.Load();
    for (int i = 0; i < kDateien; ++i)
      if (spaeter(i)) cache.Merke(Name(i), ordner.Stamp(i), Kopf(i));
    cache.SaveIfChanged(Alle, GetParam().inReihe ? reihe : CLaborNrCache::Reihe());
  }
  // A start: the files it read, each learnt as veri's start learns it.
  auto start = [&] {
    CLaborNrCache cache(ordner.cacheFolder, kIndex, ordner.settled);
    cache.Load();
    const std::vector<int> gelesen = ordner.Gang(cache, 1, [&](const std::vector<int>& strecke) {
      for (int i : strecke) cache.MerkeAusGang(Name(i), ordner.Stamp(i), Kopf(i));
    });
    cache.SaveIfChanged(Alle, reihe);
    return gelesen;
  };
  if (!GetParam().inReihe) {
    ASSERT_FALSE(start().empty()) << "the walk looks for them in vain";
  }
  EXPECT_EQ(start(), std::vector<int>());
  EXPECT_EQ(start(), std::vector<int>());

  CLaborNrCache cache(ordner.cacheFolder, kIndex);
  cache.Load();
  int eintraege = 0;
  cache.ForEachEintrag([&](const CLaborNrCache::Eintrag&) { ++eintraege; });
  EXPECT_EQ(eintraege, kDateien);
  for (int i = 0; i < kDateien; ++i) EXPECT_EQ(cache.Find(Name(i), ordner.Stamp(i)), Kopf(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(Caches, NachgelernteEintraege,
                         testing::Values(Nachgelernt{"WrittenInTheWalksOrder", true},
                                         Nachgelernt{"WrittenAtThePartsEnd", false}),
                         [](const testing::TestParamInfo<Nachgelernt>& info) { return info.param.name; });

// A walk that takes each run's files in their order as soon as they were
// looked at (a report's, which ends once it found its numbers) gives every
// run to `fertig` in order, each file given to be read before, and looks at
// no run beyond those handed out before it stopped: on one thread none
// after it, on three at most the runs let run ahead.
TEST(LaborNrCache, AWalkThatStopsLooksAtLittleMoreThanTheFilesUpToThere) {
  testing_support::TempDir dir;
  const std::string folder = dir / "labornummern";
  constexpr int kDateien = 6000, kHalt = 1000;
  for (int i = 0; i < kDateien; ++i) testing_support::WriteBytes(folder + "/" + Name(i), std::to_string(i));
  const platform::OpenFolder offen(folder);
  // No cache: every file is read.
  const CLaborNrCache cache({}, kIndex);
  for (unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> gelesen(kDateien);
    size_t weiter = 0;
    CLaborNrCache::Folge folge;
    SchaueAn(
        cache, offen, kDateien, threads, folge, [&](size_t k) { return Name(static_cast<int>(k)); },
        [](const CLaborNrCache::Eintrag&) { return true; }, [&](size_t k) { ++gelesen[k]; },
        [&](size_t from, size_t to) {
          EXPECT_EQ(from, weiter);
          for (size_t k = from; k < to; ++k) EXPECT_EQ(gelesen[k].load(), 1) << k;
          weiter = to;
          return to < kHalt;
        });
    EXPECT_EQ(weiter, static_cast<size_t>(kHalt) + platform::kRun - kHalt % platform::kRun);
    size_t angesehen = 0;
    for (const auto& k : gelesen) angesehen += static_cast<size_t>(k.load());
    EXPECT_GE(angesehen, weiter);
    EXPECT_LE(angesehen, weiter + (threads == 1 ? 0 : platform::RunsAhead(threads) * platform::kRun));
  }
}

// The numbers looked for are told from all others, however many share
// their length and last bytes.
TEST(GesuchteNummern, TellsTheNumbersLookedForFromEveryOther) {
  const std::vector<std::string> nummern = {"23-101", "23-097", "", "24-1", "X"};
  const GesuchteNummern gesucht(nummern);
  for (int i = 0; i < 3000; ++i) {
    for (const std::string& nummer :
         {std::to_string(i), "23-" + std::to_string(i), "24-" + std::to_string(i % 10), std::string(i % 5, 'X')})
      EXPECT_EQ(gesucht.Hat(nummer), std::find(nummern.begin(), nummern.end(), nummer) != nummern.end()) << nummer;
  }
  EXPECT_FALSE(GesuchteNummern({}).Hat(""));
}

// The entries of a few numbers looked for (a report's) are kept aside while
// the own part is checked as it is read: those of the plant's files in the
// part's order, only while in force, none from a part that is not whole.
TEST(LaborNrCache, KeepsAsideTheEntriesOfTheNumbersLookedForAsItReadsTheOwnPart) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo";
  {
    CLaborNrCache cache(folder, kIndex, Alt(100).ctimeNs);
    for (int i = 0; i < 40; ++i)
      cache.Merke(Name(i), Alt(static_cast<unsigned long long>(i + 1)), {"1", "N-" + std::to_string(i % 20)});
    cache.Merke(Name(50), Alt(60), {"2", "N-3"});  // another plant's
    cache.SaveIfChanged(Alle);
  }
  const GesuchteNummern gesucht({"N-3", "N-17", "N-99"});
  auto gesuchte = [&](CLaborNrCache& cache) {
    std::vector<std::string> found;
    cache.ForEachGesuchte([&](const CLaborNrCache::Eintrag& e) {
      found.push_back(std::string(e.name) + "=" + std::string(e.nummer) + "@" + std::to_string(e.stamp.inode));
    });
    return found;
  };
  CLaborNrCache cache(folder, kIndex, Alt(100).ctimeNs);
  cache.SucheNummern(&gesucht);
  cache.Load(true);
  const std::vector<std::string> erwartet = {Name(3) + "=N-3@4", Name(17) + "=N-17@18", Name(23) + "=N-3@24",
                                             Name(37) + "=N-17@38"};
  EXPECT_EQ(gesuchte(cache), erwartet);
  // Learnt anew since: the part's entry of the name is out of force.
  cache.Merke(Name(17), Alt(90), {"1", "N-5"});
  EXPECT_EQ(gesuchte(cache), (std::vector<std::string>{erwartet[0], erwartet[2], erwartet[3]}));

  // A part changed by anyone but its writer is as none.
  std::string bytes = testing_support::ReadBytes(cache.Path());
  bytes[bytes.find("N-17")] = 'M';
  CLaborNrCache damaged(folder, kIndex, Alt(100).ctimeNs);
  damaged.SucheNummern(&gesucht);
  damaged.Parse(bytes, true);
  EXPECT_TRUE(gesuchte(damaged).empty());
}

// The cache file of the earlier form ("v4": the others' part with one check
// sum, no table of pieces) is as none: its files are read once, and what is
// learnt is written in the current form.
TEST(LaborNrCache, AFileOfTheEarlierFormIsAsNone) {
  testing_support::TempDir dir;
  const std::string folder = dir / "gravimo";
  const std::string eigene = "#230101000001.labnr", fremde = "#230101000002.labnr";
  auto u64 = [](std::string& to, uint64_t value) {
    for (int k = 0; k < 8; ++k) to += static_cast<char>(value >> (8 * k));
  };
  // An entry: the name's twelve digits as five bytes, plant and number, the
  // inode and size as 7-bit bytes, the change time.
  auto entry = [&](uint64_t digits, const LaborNrKopf& kopf, const platform::FileStamp& stamp) {
    std::string bytes(1, static_cast<char>(255));
    for (int k = 0; k < 5; ++k) bytes += static_cast<char>(digits >> (8 * k));
    for (const std::string& text : {kopf.veriId, kopf.nummer}) bytes += static_cast<char>(text.size()) + text;
    for (unsigned long long value : {stamp.inode, stamp.size}) {
      for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7F) | 0x80);
      bytes += static_cast<char>(value);
    }
    u64(bytes, static_cast<uint64_t>(stamp.ctimeNs));
    return bytes;
  };
  const std::string own = entry(230101000001, {"1", "23-001"}, Alt(11));
  const std::string others = entry(230101000002, {"2", "23-002"}, Alt(12));
  std::string v4 = "gravimo-labornummern v4\r\n" + kIndex + "\r\n";
  for (const std::string* part : {&own, &others}) {
    u64(v4, 1);
    u64(v4, part->size());
    u64(v4, Pruefsumme(*part));
  }
  u64(v4, Pruefsumme(v4));
  v4 += own + others;
  const std::string path = CLaborNrCache(folder, kIndex).Path();
  ASSERT_TRUE(platform::EnsureFolders(folder));
  ASSERT_TRUE(platform::WriteFileAtomically(path, v4));
  platform::MakeOwnerOnly(path);
  {
    CLaborNrCache read(folder, kIndex, Alt(100).ctimeNs);
    read.Load();
    EXPECT_FALSE(read.Find(eigene, Alt(11)));
    EXPECT_FALSE(read.Find(fremde, Alt(12)));
    read.Merke(eigene, Alt(11), {"1", "23-001"});
    read.Merke(fremde, Alt(12), {"2", "23-002"});
    read.SaveIfChanged(Alle);
  }
  EXPECT_NE(testing_support::ReadBytes(path), v4);
  CLaborNrCache read(folder, kIndex);
  read.Load();
  EXPECT_EQ(read.Find(eigene, Alt(11)), (LaborNrKopf{"1", "23-001"}));
  EXPECT_EQ(read.Find(fremde, Alt(12)), (LaborNrKopf{"2", "23-002"}));
}

}  // namespace
