#include "makepdf/zeugnis_labornummern.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "platform/parallel.h"
#include "veri/workspace/gesuchte_nummern.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/labor_nr_gang.h"
#include "veri/workspace/workspace_files.h"

namespace {

// A file of the plant (or one that may be the plant's) that holds no number
// the report can take, and why.
struct NichtGelesen {
  std::string name;
  std::string nummer;  // the number it holds, as far as known
  std::string grund;   // the rest of a sentence naming it
};

// The files named with why, at most `hoechstens` (the rest counted); each
// list made is counted in `gemacht`.
std::string Dateien(const std::vector<const NichtGelesen*>& files, size_t hoechstens, int& gemacht) {
  ++gemacht;
  std::string text;
  for (size_t i = 0; i < files.size() && i < hoechstens; ++i)
    text += (i ? "; " : "") + QuotedPath(files[i]->name) + " " + files[i]->grund;
  if (files.size() > hoechstens) text += "; und " + std::to_string(files.size() - hoechstens) + " weitere";
  return text;
}

// Why a damaged file the plant's index names is not the number's: what
// its plant field says (none, or of a plant the data folder does not know).
std::string WerkGrund(const std::string& veriId) {
  if (veriId.empty()) return "ist beschädigt: sie hat keine Werkskennung (VERI_ID)"_cp;
  return "gehört nach ihrer Werkskennung (VERI_ID) \""_cp + ShownText(veriId) + "\" zu einem anderen Werk"_cp;
}

// A file of the lab-number folder as it was read.
struct Gelesen {
  platform::FileStamp stamp;
  LaborNrKopf kopf;
  std::string bytes;     // of a file of the plant holding a number looked for
  bool zuGross = false;  // too large to be read whole: `kopf` of its beginning
};

// One look at a file, taken side by side with the looks at the files around
// it; small, since most files are only asked after.
struct Blick {
  // The cache knows it not to hold a number looked for: a file not given to
  // be read.
  bool bekannt = true;
  std::unique_ptr<Gelesen> gelesen;
};

// The wanted numbers and their places among them.
using OffeneNummern = std::map<std::string, std::vector<size_t>, std::less<>>;
OffeneNummern Offen(const std::vector<std::string>& wanted) {
  OffeneNummern open;
  for (size_t i = 0; i < wanted.size(); ++i) open[wanted[i]].push_back(i);
  return open;
}

// The files that gave no number, sorted out for the numbers not found
// (`open`): those whose number is not known, and those of each number.
struct Aussortiert {
  std::vector<const NichtGelesen*> unbekannte;
  std::map<std::string_view, std::vector<const NichtGelesen*>> seine;
};
Aussortiert SortiereAus(const std::vector<NichtGelesen>& unlesbar, const OffeneNummern& open,
                        ZeugnisLaborNummern& found) {
  ++found.unlesbareDurchgesehen;
  Aussortiert a;
  for (const NichtGelesen& datei : unlesbar) {
    if (datei.nummer.empty())
      a.unbekannte.push_back(&datei);
    else if (open.contains(datei.nummer))
      a.seine[datei.nummer].push_back(&datei);
  }
  return a;
}

}  // namespace

struct ZeugnisLaborNrSuche::Stand {
  Stand(const std::string& dataPath, const std::string& plantId, const std::vector<std::string>& wanted,
        const VorschriftListe& katalog, const std::string& cacheFolder)
      : dataPath(dataPath),
        plantId(plantId),
        wanted(wanted),
        gesucht(wanted),
        katalog(katalog),
        folder(dataPath + "/#daten/#labornummern"),
        indexPath(LaborNrIndexPath(dataPath, plantId)),
        cache(cacheFolder, indexPath) {
    // The entries of the wanted numbers are kept aside as the cache's own
    // part is checked (ErwarteteDateien): no pass of their own. The others'
    // files are wanted only where the index does not lead to every number
    // (LoadFremde). The cache is read while the index is.
    cache.SucheNummern(&gesucht);
    std::thread laden;
    try {
      laden = std::thread([this] { cache.Load(true); });
    } catch (const std::system_error&) {
      // No thread to be had: one after the other.
    }
    if (!ReadLaborNrIndex(indexPath, index, names)) names.clear();
    if (laden.joinable())
      laden.join();
    else
      cache.Load(true);
  }

  const std::string dataPath, plantId;
  const std::vector<std::string> wanted;
  const GesuchteNummern gesucht;
  const VorschriftListe katalog;
  const std::string folder, indexPath;
  std::string index;
  std::vector<std::string_view> names;  // of `index`
  CLaborNrCache cache;
};

namespace {

using Stand = ZeugnisLaborNrSuche::Stand;

ZeugnisLaborNummern Gehe(Stand& s) {
  const std::string& plantId = s.plantId;
  const std::string& folder = s.folder;
  const std::vector<std::string_view>& names = s.names;
  CLaborNrCache& cache = s.cache;
  ZeugnisLaborNummern found;
  found.laborNr.resize(s.wanted.size());
  found.fehlt.resize(s.wanted.size());
  OffeneNummern open = Offen(s.wanted);
  const platform::OpenFolder offen(folder);
  CLaborNrZuordnung zuordnung(plantId, WerkBekannt(s.dataPath));
  // Files of the plant that are there but gave no number, and files no
  // index names whose plant nobody can tell.
  std::vector<NichtGelesen> unlesbar;

  // A look at a file the cache does not know, by the stamp it has now, not
  // to hold a number looked for (SchaueAn). Only reads what it is given, so
  // that the looks run side by side.
  auto lies = [&](std::string_view name, Blick& blick) {
    blick.bekannt = false;
    thread_local std::string bytes;
    platform::FileStamp stamp;
    const platform::ReadOutcome read = offen.ReadInto(name, bytes, stamp, platform::kSharedDataFile);
    if (read == platform::ReadOutcome::Failed) return;
    blick.gelesen = std::make_unique<Gelesen>(Gelesen{stamp, ReadLaborNrKopf(bytes), {}});
    if (read == platform::ReadOutcome::TooLarge) {
      // Never read whole: what its first whole lines say, never whole.
      blick.gelesen->zuGross = true;
      blick.gelesen->kopf.ganz = false;
      return;
    }
    const LaborNrKopf& kopf = blick.gelesen->kopf;
    if (kopf.veriId == plantId && s.gesucht.Hat(kopf.nummer)) blick.gelesen->bytes = bytes;
  };
  // What was read of the files, learnt once the walk that read them ended:
  // the cache learns nothing while the walk's threads ask it.
  struct ZuMerken {
    std::string name;
    platform::FileStamp stamp;
    LaborNrKopf kopf;
  };
  std::vector<ZuMerken> zuMerken;
  // The file next in the plant's order, as `veri` takes it: the first file
  // of a number is the number's. What was read of it is remembered, but
  // never that a file of the index was damaged or without a number (the
  // report tells those as unreadable, and only a reading tells them
  // mended), nor anything of a file whose plant field cannot be read (what
  // the cache knew of it may tell that it is the plant's).
  auto nimm = [&](std::string_view name, const Blick& blick, bool imIndex) {
    if (blick.bekannt) return;
    const std::string path = folder + "/" + std::string(name);
    const Gelesen* gelesen = blick.gelesen.get();
    const LaborNrKopf* kopf = gelesen ? &gelesen->kopf : nullptr;
    LaborNrArt art = zuordnung.Ordne(name, kopf, gelesen && gelesen->zuGross);
    if (art == LaborNrArt::Unlesbar) art = UnlesbarOderFehlt(path);
    if (art == LaborNrArt::Fehlt) {
      // A file of the index gone since it was read: where it held a number
      // looked for, that number is named with it.
      if (const std::optional<LaborNrKopf> zuletzt = imIndex ? cache.Zuletzt(name) : std::nullopt;
          zuletzt && zuletzt->veriId == plantId && s.gesucht.Hat(zuletzt->nummer))
        unlesbar.push_back({std::string(name), zuletzt->nummer, UnlesbarGrund(path)});
      return;
    }
    // Of a file no index names: whose it is, as `veri` takes it.
    const bool werkUnlesbar = !imIndex && IsWerkUnlesbar(kopf);
    UngelisteteDatei ungelistet;
    if (!imIndex) {
      ungelistet =
          OrdneUngelistete(plantId, cache, offen, folder, name, kopf, gelesen ? gelesen->stamp : platform::FileStamp{});
      if (ungelistet.wessen == Wessen::Fehlt) return;
    }
    if (gelesen && !werkUnlesbar &&
        (!imIndex || art == LaborNrArt::Nummer || art == LaborNrArt::Doppelt || art == LaborNrArt::Fremd))
      zuMerken.push_back({std::string(name), gelesen->stamp, gelesen->kopf});
    if (art == LaborNrArt::Nummer && !gelesen->bytes.empty()) {
      auto it = open.find(gelesen->kopf.nummer);
      if (it == open.end()) return;
      auto record = std::make_unique<CLaborNr>();
      if (!record->ParseFileBytes(gelesen->bytes, plantId, s.katalog)) return;
      record->SetPath(path);
      for (size_t k = 0; k < it->second.size(); ++k)
        found.laborNr[it->second[k]] =
            k == 0 ? std::move(record) : std::make_unique<CLaborNr>(*found.laborNr[it->second[0]]);
      open.erase(it);
      return;
    }
    if (art != LaborNrArt::Unlesbar && art != LaborNrArt::ZuGross && art != LaborNrArt::Unvollstaendig &&
        art != LaborNrArt::Beschaedigt)
      return;
    // As `veri` tells it: a file of the plant (its index names it, its plant
    // field or the cache says so), or one whose plant nobody can tell.
    const bool desWerks = imIndex || ungelistet.wessen == Wessen::DesWerks;
    if (!desWerks && ungelistet.wessen != Wessen::Unbekannt) return;
    NichtGelesen datei{std::string(name), kopf ? kopf->nummer : std::string(),
                       art == LaborNrArt::Unlesbar         ? UnlesbarGrund(path)
                       : art == LaborNrArt::ZuGross        ? ZuGrossGrund(path)
                       : art == LaborNrArt::Unvollstaendig ? UnvollstaendigGrund()
                                                           : WerkGrund(kopf->veriId)};
    // Where the file cannot tell its number: the number it held when it
    // was read whole, as the cache remembers it.
    if (datei.nummer.empty() && desWerks && KannNummerHalten(art, kopf ? *kopf : LaborNrKopf{})) {
      if (!imIndex) {
        if (ungelistet.nummer) datei.nummer = *ungelistet.nummer;
      } else if (const std::optional<LaborNrKopf> zuletzt = cache.Zuletzt(name);
                 zuletzt && zuletzt->veriId == plantId) {
        datei.nummer = zuletzt->nummer;
      }
    }
    unlesbar.push_back(std::move(datei));
  };
  // The files in the plant's order, side by side on the program's threads
  // from the first on, each run of them taken in its order as soon as it
  // was looked at: the walk ends once every number is found, so a report of
  // the oldest numbers looks at little more than the first files, one of
  // the newest at all of them. Which files are read does not wait for what
  // was found: a file is read when the cache does not know it not to hold
  // one of the wanted numbers.
  auto gehe = [&](size_t count, auto nameAt, bool imIndex) {
    if (count == 0 || open.empty()) return;
    // Per run, the looks at the files given to be read (a run's own thread
    // adds them, in their order); the others the cache knows as they are.
    std::vector<std::vector<std::pair<size_t, Blick>>> laeufe((count + platform::kRun - 1) / platform::kRun);
    CLaborNrCache::Folge folge;
    SchaueAn(
        cache, offen, count, platform::ThreadsFor(count, 1024), folge, nameAt,
        [&](const CLaborNrCache::Eintrag& e) {
          return !e.veriId.empty() && !(e.veriId == plantId && s.gesucht.Hat(e.nummer));
        },
        [&](size_t k) {
          std::vector<std::pair<size_t, Blick>>& lauf = laeufe[k / platform::kRun];
          lauf.emplace_back(k, Blick{});
          lies(nameAt(k), lauf.back().second);
        },
        [&](size_t from, size_t) {
          for (const auto& [k, blick] : laeufe[from / platform::kRun]) {
            nimm(nameAt(k), blick, imIndex);
            if (open.empty()) return false;
          }
          laeufe[from / platform::kRun] = std::vector<std::pair<size_t, Blick>>();
          return true;
        });
    for (const ZuMerken& datei : zuMerken) cache.Merke(datei.name, datei.stamp, datei.kopf);
    zuMerken.clear();
  };
  gehe(
      names.size(), [&](size_t i) -> std::string_view { return names[i]; }, true);
  // A number the index does not lead to may be in a file no index names
  // (cut off from the index by a crash while `veri` ran): those files are
  // looked at before the number is said to be missing.
  std::vector<std::string> indexNamen;
  std::optional<LaborNrOrdner> ordner;
  // A folder that could not be listed is never taken as listed: a number
  // not found may be in a file no index names.
  bool ungelistet = false;
  if (!open.empty()) {
    indexNamen.assign(names.begin(), names.end());
    const LaborNrVorwissen vorwissen{BekannteLaborNrIndexe(s.dataPath, LaborNrIndexName(s.indexPath))};
    ordner = ReadLaborNrOrdner(folder, LaborNrIndexName(s.indexPath), indexNamen, &vorwissen);
    ungelistet = !ordner->gelesen;
    FindUngelistete(*ordner);
    cache.LoadFremde();
    ordner->SortByName(ordner->ungelistet);
    gehe(
        ordner->ungelistet.size(), [&](size_t j) { return ordner->Name(ordner->ungelistet[j]); }, false);
  }
  // Without a listing every entry may still be of a file there; a name of
  // the index keeps its entry while its file cannot be read.
  // What was learnt of the others' files goes where a start's walk takes
  // them (the order of the listing, not the report's).
  CLaborNrCache::Reihe reihe;
  if (ordner) reihe = [&](std::string_view name) { return ordner->OhneIndexStelle(name); };
  cache.SaveIfChanged([&](std::string_view name,
                          const platform::FileStamp&) { return !ordner || ordner->Hat(name) || ordner->ImIndex(name); },
                      reihe);

  // A number not found is named with the files that hold it and why;
  // where no file tells that it holds it, the files whose number is not
  // known may: they are named once, below the numbers. Both are sorted out
  // once per report, not once per number.
  const auto [unbekannte, seine] = SortiereAus(unlesbar, open, found);
  const std::string vielleicht =
      unbekannte.size() == 1 ? "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht die unten "
                               "genannte Datei, die nicht gelesen werden kann."_cp
                             : "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht eine der unten "
                               "genannten Dateien, die nicht gelesen werden können."_cp;
  bool unbekannteGenannt = false;
  for (const auto& [nummer, places] : open) {
    std::string text;
    if (const auto it = seine.find(nummer); it != seine.end()) {
      text = (it->second.size() == 1 ? "Die Labornummer konnte nicht gelesen werden: ihre Datei "_cp
                                     : "Die Labornummer konnte nicht gelesen werden: ihre Dateien "_cp) +
             Dateien(it->second, 3, found.dateilistenGemacht) + ".";
    } else if (ungelistet) {
      text =
          "Die Labornummer wurde in den Dateien, die das Verzeichnis des Werks nennt, nicht gefunden, und im "
          "Ordner der Labornummern "_cp +
          QuotedPath(folder) +
          " kann nicht nach ihr gesucht werden: er kann nicht aufgelistet werden (es fehlt das Recht, ihn zu "
          "lesen)."_cp;
      if (!unbekannte.empty()) {
        text += unbekannte.size() == 1
                    ? " Ihre Datei ist vielleicht auch die unten genannte Datei, die nicht gelesen werden kann."_cp
                    : " Ihre Datei ist vielleicht auch eine der unten genannten Dateien, die nicht gelesen werden "
                      "können."_cp;
        unbekannteGenannt = true;
      }
    } else if (!unbekannte.empty()) {
      text = vielleicht;
      unbekannteGenannt = true;
    } else {
      text = "Die Labornummer ist im Werk nicht (mehr) vorhanden."_cp;
    }
    for (size_t place : places) found.fehlt[place] = text;
  }
  if (unbekannteGenannt)
    found.nichtGelesen =
        (unbekannte.size() == 1
             ? "Nicht gelesen werden kann diese Datei der Labornummern, deren Labornummer unbekannt ist: "_cp
             : "Nicht gelesen werden können diese Dateien der Labornummern, deren Labornummern unbekannt sind: "_cp) +
        Dateien(unbekannte, 10, found.dateilistenGemacht) + ".";
  return found;
}

// A file where the cache expects a number, with the stamp it knows.
struct Erwartet {
  std::string name;
  platform::FileStamp stamp;
};

// The files where the cache expects the numbers (in the order of Offen):
// per number the first file of the cache's own part that held it (the part
// keeps the plant's files in the order of its index), as kept aside while
// the part was checked; none unless every number has one. A guess the walk
// proves.
std::vector<Erwartet> ErwarteteDateien(const Stand& s) {
  const std::map<std::string, std::vector<size_t>, std::less<>> open = Offen(s.wanted);
  if (open.empty() || !s.cache.Enabled()) return {};
  std::map<std::string, Erwartet, std::less<>> dateiDerNummer;
  s.cache.ForEachGesuchte([&](const CLaborNrCache::Eintrag& eintrag) {
    if (open.contains(eintrag.nummer))
      dateiDerNummer.try_emplace(std::string(eintrag.nummer), Erwartet{std::string(eintrag.name), eintrag.stamp});
  });
  if (dateiDerNummer.size() != open.size()) return {};
  std::vector<Erwartet> dateien;
  for (auto& [nummer, datei] : dateiDerNummer) dateien.push_back(std::move(datei));
  return dateien;
}

// The numbers of those files, each read when it still has the stamp the
// cache knows and holds its number; none unless every one is. Asks nothing
// of the cache: the walk may run meanwhile.
std::vector<std::unique_ptr<CLaborNr>> LiesErwartete(const Stand& s, const std::vector<Erwartet>& dateien) {
  const std::map<std::string, std::vector<size_t>, std::less<>> open = Offen(s.wanted);
  std::vector<std::unique_ptr<CLaborNr>> laborNr(s.wanted.size());
  const platform::OpenFolder offen(s.folder);
  std::string bytes;
  size_t k = 0;
  for (const auto& [nummer, places] : open) {
    const auto& [name, bekannt] = dateien[k++];
    const std::optional<platform::FileStamp> stamp = offen.StampOf(name);
    platform::FileStamp gelesen;
    if (!stamp || stamp->inode == 0 || *stamp != bekannt ||
        offen.ReadInto(name, bytes, gelesen, platform::kSharedDataFile) != platform::ReadOutcome::Read ||
        gelesen != *stamp || ReadLaborNrKopf(bytes) != LaborNrKopf{s.plantId, nummer})
      return {};
    auto record = std::make_unique<CLaborNr>();
    if (!record->ParseFileBytes(bytes, s.plantId, s.katalog)) return {};
    record->SetPath(s.folder + "/" + name);
    for (size_t p = 0; p < places.size(); ++p)
      laborNr[places[p]] = p == 0 ? std::move(record) : std::make_unique<CLaborNr>(*laborNr[places[0]]);
  }
  return laborNr;
}

}  // namespace

ZeugnisLaborNummern LoadZeugnisLaborNummern(const std::string& dataPath, const std::string& plantId,
                                            const std::vector<std::string>& wanted, const VorschriftListe& katalog,
                                            const std::string& cacheFolder) {
  Stand stand(dataPath, plantId, wanted, katalog, cacheFolder);
  return Gehe(stand);
}

ZeugnisLaborNrSuche::ZeugnisLaborNrSuche(const std::string& dataPath, const std::string& plantId,
                                         const std::vector<std::string>& wanted, const VorschriftListe& katalog,
                                         const std::string& cacheFolder)
    : stand_(std::make_unique<Stand>(dataPath, plantId, wanted, katalog, cacheFolder)) {}

void ZeugnisLaborNrSuche::Starte() {
  gegangen_ = true;
  try {
    gang_ = std::thread([this] { ergebnis_ = Gehe(*stand_); });
  } catch (const std::system_error&) {
    // No thread to be had: the search is made here.
    ergebnis_ = Gehe(*stand_);
  }
}

bool ZeugnisLaborNrSuche::HatErwartete() {
  if (!gefragt_) {
    gefragt_ = true;
    const std::vector<Erwartet> dateien = ErwarteteDateien(*stand_);
    if (!dateien.empty()) {
      // The walk starts at once, beside the reading of the expected.
      Starte();
      erwartet_ = LiesErwartete(*stand_, dateien);
    }
  }
  return !erwartet_.empty();
}

ZeugnisLaborNrSuche::~ZeugnisLaborNrSuche() {
  if (gang_.joinable()) gang_.join();
}

ZeugnisLaborNummern ZeugnisLaborNrSuche::Erwartete() {
  HatErwartete();
  ZeugnisLaborNummern erwartete;
  erwartete.fehlt.resize(erwartet_.size());
  erwartete.laborNr = std::move(erwartet_);
  erwartet_.clear();
  return erwartete;
}

void ZeugnisLaborNrSuche::Warte() {
  if (!gegangen_) {
    // Nothing expected: the search is made here, on this thread and its
    // helpers.
    gegangen_ = true;
    ergebnis_ = Gehe(*stand_);
  }
  if (gang_.joinable()) gang_.join();
}

ZeugnisLaborNummern ZeugnisLaborNrSuche::Ergebnis() {
  Warte();
  return std::move(ergebnis_);
}

bool ZeugnisLaborNrSuche::Bestaetige(ZeugnisLaborNummern& gefunden) {
  Warte();
  bool gleich = gefunden.laborNr.size() == ergebnis_.laborNr.size();
  for (size_t k = 0; gleich && k < gefunden.laborNr.size(); ++k) {
    const CLaborNr* a = gefunden.laborNr[k].get();
    const CLaborNr* b = ergebnis_.laborNr[k].get();
    gleich = a && b && a->GetPath() == b->GetPath() && a->GetValues() == b->GetValues();
  }
  if (!gleich) gefunden = std::move(ergebnis_);
  return gleich;
}
