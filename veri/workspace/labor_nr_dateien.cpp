#include "veri/workspace/labor_nr_dateien.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>

#include "common/index_file.h"
#include "common/key_value_file.h"
#include "common/messages.h"
#include "common/ordner_ungelistet.h"
#include "common/plain_file_name.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/folder_names.h"
#include "veri/workspace/labor_nr_cache.h"

std::function<bool(const std::string&)> WerkBekannt(const std::string& dataPath) {
  return [werke = dataPath + "/#daten/#werke/#"](const std::string& id) {
    // The id comes from a file: it becomes part of a path only as a plain name.
    if (!IsPlainFileName("#" + id + ".veri")) return false;
    const std::string plant = werke + platform::Cp1252ToUtf8(id) + ".veri";
    return platform::FileExists(plant) || platform::FileExists(plant + ".archiv") ||
           platform::FileExists(plant + ".DELETED");
  };
}

CLaborNrZuordnung::CLaborNrZuordnung(std::string plantId, std::function<bool(const std::string&)> werkBekannt)
    : plantId_(std::move(plantId)), werkBekannt_(std::move(werkBekannt)) {}

void CLaborNrZuordnung::Reserve(size_t files) {
  erste_.reserve(files);
  nummern_.Reserve(files);
}

LaborNrArt CLaborNrZuordnung::Ordne(std::string_view name, const LaborNrKopf* kopf, bool zuGross) {
  if (!kopf) return LaborNrArt::Unlesbar;
  if (kopf->veriId != plantId_) {
    if (!kopf->veriId.empty()) {
      auto known = werke_.find(kopf->veriId);
      if (known == werke_.end()) known = werke_.emplace(kopf->veriId, werkBekannt_(kopf->veriId)).first;
      if (known->second) return LaborNrArt::Fremd;
    }
    if (zuGross) return LaborNrArt::ZuGross;
    // Cut before its plant field (or after one that names no plant): told
    // as cut, wherever it was cut.
    return kopf->ganz ? LaborNrArt::Beschaedigt : LaborNrArt::Unvollstaendig;
  }
  // Never whole, whatever its beginning holds: it is no number's file.
  if (zuGross) return LaborNrArt::ZuGross;
  if (!kopf->ganz) return LaborNrArt::Unvollstaendig;
  if (kopf->nummer.empty()) return LaborNrArt::OhneNummer;
  const auto nummerOf = [this](size_t i) { return Nummer(i); };
  if (nummern_.Find(kopf->nummer, nummerOf) != NameTable::npos) return LaborNrArt::Doppelt;
  const Erste erste{bytes_.size(), bytes_.size() + kopf->nummer.size(),
                    bytes_.size() + kopf->nummer.size() + name.size()};
  bytes_.append(kopf->nummer).append(name);
  erste_.push_back(erste);
  nummern_.Insert(kopf->nummer, erste_.size() - 1, nummerOf);
  return LaborNrArt::Nummer;
}

std::string_view CLaborNrZuordnung::DateiDerNummer(std::string_view nummer) const {
  const size_t i = nummern_.Find(nummer, [this](size_t k) { return Nummer(k); });
  if (i == NameTable::npos) return {};
  return std::string_view(bytes_).substr(erste_[i].datei, erste_[i].ende - erste_[i].datei);
}

LaborNrArt UnlesbarOderFehlt(const std::string& path) {
  return platform::NameTaken(path) ? LaborNrArt::Unlesbar : LaborNrArt::Fehlt;
}

bool StaysInIndex(LaborNrArt art, bool gelistet) {
  return gelistet ? art != LaborNrArt::Fremd && art != LaborNrArt::Fehlt : art == LaborNrArt::Nummer;
}

bool KannNummerHalten(LaborNrArt art, const LaborNrKopf& kopf) {
  return art == LaborNrArt::Unlesbar || art == LaborNrArt::ZuGross || art == LaborNrArt::Unvollstaendig ||
         (art == LaborNrArt::Beschaedigt && kopf.veriId.empty());
}

bool IsNotThePlants(LaborNrArt art) {
  return art == LaborNrArt::Fremd || art == LaborNrArt::Beschaedigt;
}

bool IsWerkUnlesbar(const LaborNrKopf* kopf) {
  return !kopf || kopf->veriId.empty();
}

std::optional<std::string> NummerLautCache(const CLaborNrCache& cache, const std::string& plantId,
                                           std::string_view name, const std::optional<platform::FileStamp>& stamp) {
  CLaborNrCache::Eintrag eintrag;
  CLaborNrCache::Folge folge;
  if (!stamp || stamp->inode == 0 || !cache.EinEintrag(name, eintrag, folge) || eintrag.stamp.inode != stamp->inode ||
      eintrag.veriId != plantId)
    return std::nullopt;
  return std::string(eintrag.nummer);
}

UngelisteteDatei OrdneUngelistete(const std::string& plantId, const CLaborNrCache& cache,
                                  const platform::OpenFolder& offen, const std::string& folder, std::string_view name,
                                  const LaborNrKopf* kopf, const platform::FileStamp& stamp) {
  UngelisteteDatei datei;
  if (kopf && kopf->veriId == plantId) {
    datei.wessen = Wessen::DesWerks;
    // Cut before its number: what the cache knew of the same file.
    if (!kopf->ganz && kopf->nummer.empty()) datei.nummer = NummerLautCache(cache, plantId, name, stamp);
    return datei;
  }
  if (!IsWerkUnlesbar(kopf)) return datei;
  if (!kopf && UnlesbarOderFehlt(folder + "/" + std::string(name)) == LaborNrArt::Fehlt) {
    datei.wessen = Wessen::Fehlt;
    return datei;
  }
  // Only a claim of the plant's own counts: a file of another plant's that
  // was changed in place may now be anyone's.
  datei.nummer = NummerLautCache(cache, plantId, name, kopf ? std::optional(stamp) : offen.StampOf(name));
  datei.lautCache = datei.nummer.has_value();
  datei.wessen = datei.lautCache ? Wessen::DesWerks : Wessen::Unbekannt;
  return datei;
}

ImIndexNachName::ImIndexNachName(const std::vector<std::string_view>& order) : kleinsteAb_(order) {
  for (size_t i = kleinsteAb_.size(); i-- > 1;) kleinsteAb_[i - 1] = std::min(kleinsteAb_[i - 1], kleinsteAb_[i]);
}

size_t ImIndexNachName::Platz(std::string_view name) const {
  // The smallest names from each place on grow: those before the name are
  // the places up to the last file that sorts before it.
  return static_cast<size_t>(std::lower_bound(kleinsteAb_.begin(), kleinsteAb_.end(), name) - kleinsteAb_.begin());
}

namespace {

// Looks up the names 0 to count - 1 one after another (look(j)), each one's
// memory asked for a few names ahead: prefetch(j, false) the tables' slots
// two steps ahead, prefetch(j, true) the names they point at one step ahead.
template <typename Prefetch, typename Look>
void LookUpAhead(size_t count, Prefetch&& prefetch, Look&& look) {
  constexpr size_t kVoraus = 8;
  for (size_t j = 0; j < count; ++j) {
    if (j + 2 * kVoraus < count) prefetch(j + 2 * kVoraus, false);
    if (j + kVoraus < count) prefetch(j + kVoraus, true);
    look(j);
  }
}

}  // namespace

std::string_view LaborNrAndereIndexe::Ab(size_t at) const {
  const size_t k = static_cast<size_t>(std::upper_bound(anfang_.begin(), anfang_.end(), at) - anfang_.begin()) - 1;
  return std::string_view(indexe_[k]).substr(at - anfang_[k]);
}

void LaborNrAndereIndexe::Lies(const std::string& folder, const std::vector<std::string>& indexes) {
  // A listing waiting for them goes on whatever ends this.
  struct Gelesen {
    std::atomic<bool>& gelesen;
    ~Gelesen() {
      gelesen.store(true, std::memory_order_release);
      gelesen.notify_all();
    }
  } gelesen{gelesen_};
  size_t lines = 0;
  for (const std::string& name : indexes) {
    std::string bytes;
    if (platform::ReadFileBytes(folder + "/" + name, bytes, platform::kSharedDataFile) != platform::ReadOutcome::Read ||
        bytes.empty() || bytes.back() != '\n')
      continue;
    gelesene_.push_back(name);
    lines += static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    anfang_.push_back(anfang_.empty() ? 0 : anfang_.back() + indexe_.back().size());
    indexe_.push_back(std::move(bytes));
  }
  const auto nameAt = [this](size_t at) { return NameAt(at); };
  names_.Reserve(lines);
  for (size_t k = 0; k < indexe_.size(); ++k)
    ForEachIndexName(indexe_[k], [&](std::string_view name) {
      if (!name.empty()) names_.Insert(name, anfang_[k] + static_cast<size_t>(name.data() - indexe_[k].data()), nameAt);
    });
}

std::string_view LaborNrAndereIndexe::NameAt(size_t at) const {
  const std::string_view rest = Ab(at);
  return TrimmedRight(rest.substr(0, rest.find('\n')));
}

bool LaborNrAndereIndexe::Nennt(std::string_view name, uint32_t hash) const {
  return names_.size() > 0 && names_.Find(name, hash, [this](size_t at) { return NameAt(at); }) != NameTable::npos;
}

void LaborNrAndereIndexe::PrefetchName(uint32_t hash) const {
  names_.PrefetchName(hash, [this](size_t at) { return Ab(at).data(); });
}

LaborNrOrdner ReadLaborNrOrdner(const std::string& folder, std::string_view ownIndex,
                                const std::vector<std::string>& names, const LaborNrVorwissen* vorwissen) {
  LaborNrOrdner ordner;
  ordner.folder = folder;
  ordner.indexNamen_ = &names;
  ordner.ids.assign(names.size(), 0);
  // The other plants' indexes are read on a thread of their own while this
  // one makes the table of the plant's names and lists the folder: beside
  // five plants of 50,000 numbers reading them costs more than half as much
  // as the listing, and both on one thread outlasted, on eight cores, the
  // load of the plant's own files they run beside. What the listing finds
  // before they are read waits for them. A caller may read them on a thread
  // of its choice instead (LaborNrVorwissen::gelesen).
  const std::vector<std::string> keine;
  const std::vector<std::string>& indexe = vorwissen ? vorwissen->andereIndexe : keine;
  LaborNrAndereIndexe eigene;
  LaborNrAndereIndexe& andere = vorwissen && vorwissen->gelesen ? *vorwissen->gelesen : eigene;
  std::jthread leser;  // however the listing ends, the reader is waited for
  if (&andere == &eigene) {
    try {
      if (!indexe.empty()) leser = std::jthread([&] { andere.Lies(folder, indexe); });
    } catch (const std::system_error&) {
      // No thread to be had: read here, before the listing.
    }
    if (!leser.joinable()) andere.Lies(folder, indexe);
  }
  ordner.index_.Reserve(names.size());
  auto indexName = [&](size_t i) -> std::string_view { return names[i]; };
  for (size_t i = 0; i < names.size(); ++i) ordner.index_.Insert(names[i], i, indexName);
  // Each file is looked at once, as the listing gives it, a batch at a
  // time: only those the listing cannot place are kept (more than 4 GiB of
  // names are taken for a folder that cannot be listed). A name is hashed
  // once for both tables; the batch's names are hashed first, so that what
  // a lookup reads (the tables' slots, then the names they point at) is on
  // its way while the names before it are looked up.
  struct Gelistet {
    std::string_view name;
    unsigned long long id;
    uint32_t hash;
  };
  std::vector<Gelistet> stapel;
  std::vector<std::string> gefundeneIndexe;  // other plants' indexes the listing found
  // What the listing gives before the other indexes are read waits for
  // them, copied (its buffer is reused) into blocks of the heap's: no large
  // piece grown and moved while the load's threads share the memory map.
  NameBlocks warten;
  std::vector<Gelistet> nachgeholt;
  bool zuViel = false;
  auto behalte = [&](std::string_view name, uint32_t hash) {
    if (!andere.Nennt(name, hash) && !zuViel) zuViel = ordner.namen_.Add(name) == NameBlocks::npos;
  };
  // The names that waited for the other indexes, in the listing's order,
  // before any name after them.
  auto holeNach = [&] {
    andere.Warte();
    auto schaue = [&] {
      LookUpAhead(
          nachgeholt.size(),
          [&](size_t k, bool name) {
            name ? andere.PrefetchName(nachgeholt[k].hash) : andere.Prefetch(nachgeholt[k].hash);
          },
          [&](size_t k) { behalte(nachgeholt[k].name, nachgeholt[k].hash); });
      nachgeholt.clear();
    };
    constexpr size_t kStueck = 1024;
    nachgeholt.reserve(kStueck);
    warten.ForEachPlace([&](uint32_t place) {
      const std::string_view name = warten.Name(place);
      nachgeholt.push_back({name, 0, NameTable::HashOf(name)});
      if (nachgeholt.size() == kStueck) schaue();
    });
    schaue();
    warten.clear();
  };
  auto nimm = [&](std::string_view name, unsigned long long id) {
    if (name.ends_with(".labnr")) {
      stapel.push_back({name, id, NameTable::HashOf(name)});
    } else if (name.ends_with(".veriLabnrs") && name != ownIndex) {
      gefundeneIndexe.emplace_back(name);
    }
  };
  ordner.gelesen = platform::ForEachNameBatch(folder, [&](const platform::NameBatch& batch) {
    stapel.clear();
    batch.ForEach(nimm);
    const bool andereDa = andere.Gelesen();
    if (andereDa && warten.size() > 0) holeNach();
    LookUpAhead(
        stapel.size(),
        [&](size_t j, bool name) {
          const uint32_t hash = stapel[j].hash;
          if (name) {
            ordner.index_.PrefetchName(hash, [&](size_t i) { return &names[i]; });
            if (andereDa) andere.PrefetchName(hash);
          } else {
            ordner.index_.Prefetch(hash);
            if (andereDa) andere.Prefetch(hash);
          }
        },
        [&](size_t j) {
          const Gelistet& datei = stapel[j];
          if (const size_t i = ordner.index_.Find(datei.name, datei.hash, indexName); i != NameTable::npos) {
            ordner.ids[i] = datei.id;
          } else if (andereDa) {
            behalte(datei.name, datei.hash);
          } else if (!zuViel) {
            zuViel = warten.Add(datei.name) == NameBlocks::npos;
          }
        });
  });
  holeNach();
  // An index found that was not read beforehand is read when files no
  // index names are looked for (FindUngelistete).
  for (std::string& name : gefundeneIndexe)
    if (std::find(andere.Namen().begin(), andere.Namen().end(), name) == andere.Namen().end())
      ordner.andereIndexe.push_back(std::move(name));
  if (!ordner.gelesen || zuViel) {
    ordner.gelesen = false;
    ordner.ids.assign(names.size(), 0);
    ordner.namen_.clear();
    ordner.andereIndexe.clear();
  }
  return ordner;
}

std::vector<std::string> BekannteLaborNrIndexe(const std::string& dataPath, std::string_view ownIndex) {
  std::vector<std::string> plants, indexes;
  platform::ListFolderFiles(dataPath + "/#daten/#werke", plants);
  for (const std::string& plant : plants) {
    // "#<id>.veri", also ".archiv" and ".DELETED" after it.
    const size_t veri = plant.rfind(".veri");
    if (plant.empty() || plant[0] != '#' || veri == std::string::npos) continue;
    const std::string_view after = std::string_view(plant).substr(veri + 5);
    if (!after.empty() && after != ".archiv" && after != ".DELETED") continue;
    std::string index = plant.substr(0, veri) + ".veriLabnrs";
    if (index != ownIndex && std::find(indexes.begin(), indexes.end(), index) == indexes.end())
      indexes.push_back(std::move(index));
  }
  return indexes;
}

void LaborNrOrdner::FindeNachNamen() const {
  if (reihe_.size() == namen_.size()) return;
  reihe_.clear();
  reihe_.reserve(namen_.size());
  namen_.ForEachPlace([&](uint32_t place) { reihe_.push_back(place); });
  auto nameOf = [this](size_t f) { return namen_.Name(reihe_[f]); };
  ohneIndexNamen_ = {};
  ohneIndexNamen_.Reserve(reihe_.size());
  for (size_t f = 0; f < reihe_.size(); ++f) ohneIndexNamen_.Insert(nameOf(f), f, nameOf);
}

size_t LaborNrOrdner::OhneIndexStelle(std::string_view name) const {
  FindeNachNamen();
  return ohneIndexNamen_.Find(name, [this](size_t f) { return namen_.Name(reihe_[f]); });
}

bool LaborNrOrdner::Hat(std::string_view name) const {
  if (indexNamen_) {
    const size_t i = index_.Find(name, [this](size_t i) -> std::string_view { return (*indexNamen_)[i]; });
    if (i != NameTable::npos) return ids[i] != 0;
  }
  return OhneIndexStelle(name) != NameTable::npos;
}

bool LaborNrOrdner::ImIndex(std::string_view name) const {
  return indexNamen_ &&
         index_.Find(name, [this](size_t i) -> std::string_view { return (*indexNamen_)[i]; }) != NameTable::npos;
}

void FindUngelistete(LaborNrOrdner& ordner) {
  ordner.ungelistet.clear();
  const size_t count = ordner.OhneIndex();
  if (count == 0) return;
  ordner.ungelistet.reserve(count);
  if (ordner.andereIndexe.empty()) {
    ordner.namen_.ForEachPlace([&](uint32_t place) { ordner.ungelistet.push_back(place); });
    return;
  }
  // What the plant's index does not name may be named by another's (none
  // may be readable: the places in the listing's order are made first).
  ordner.FindeNachNamen();
  std::vector<bool> benannt(count, false);
  size_t offen = count;
  std::string bytes;
  for (const std::string& index : ordner.andereIndexe) {
    if (offen == 0) break;
    if (platform::ReadFileBytes(ordner.folder + "/" + index, bytes, platform::kSharedDataFile) !=
        platform::ReadOutcome::Read)
      continue;
    ForEachIndexName(bytes, [&](std::string_view name) {
      const size_t f = ordner.OhneIndexStelle(name);
      if (f != NameTable::npos && !benannt[f]) {
        benannt[f] = true;
        --offen;
      }
    });
  }
  for (size_t f = 0; f < count; ++f)
    if (!benannt[f]) ordner.ungelistet.push_back(ordner.reihe_[f]);
}

void LaborNrOrdner::SortByName(std::vector<size_t>& places) const {
  std::sort(places.begin(), places.end(), [this](size_t a, size_t b) { return Name(a) < Name(b); });
}

void DateiBefunde::Add(LaborNrArt art, bool desWerks, std::string_view name, std::string_view nummer,
                       std::string_view erste) {
  switch (art) {
    case LaborNrArt::Doppelt:
      doppelt.push_back({std::string(name), std::string(nummer), std::string(erste), art});
      break;
    case LaborNrArt::OhneNummer:
      ohneNummer.push_back({std::string(name), {}, {}, art});
      break;
    case LaborNrArt::Unvollstaendig:
      unvollstaendig.push_back({std::string(name), std::string(nummer), {}, art});
      break;
    case LaborNrArt::Beschaedigt:
      if (desWerks) beschaedigt.push_back({std::string(name), std::string(nummer), {}, art});
      break;
    case LaborNrArt::Unlesbar:
    case LaborNrArt::ZuGross:
      if (desWerks) unlesbar.push_back({std::string(name), std::string(nummer), {}, art});
      break;
    default:
      break;
  }
}

void DateiBefunde::AddOhneWerk(LaborNrArt art, std::string name, std::string nummer) {
  ohneWerk.push_back({std::move(name), std::move(nummer), {}, art});
}

namespace {

// At most this many files of a kind are named; the rest are counted.
constexpr size_t kGenannt = 10;

void AddSection(std::string& text, const std::string& title, const std::vector<DateiBefunde::Datei>& files,
                const std::function<std::string(const DateiBefunde::Datei&)>& line) {
  if (files.empty()) return;
  text += "\n" + title + "\n";
  for (size_t i = 0; i < std::min(files.size(), kGenannt); ++i) text += "   " + line(files[i]) + "\n";
  if (files.size() > kGenannt) text += "   ... und " + std::to_string(files.size() - kGenannt) + " weitere\n";
}

// What stands at a told file's name, for what the user is to do with it.
enum class Fund {
  Datensatz,  // a record of the folder's kind, or what may be its beginning
  Leer,       // an empty file: cut before its first byte, or never a record
  Fremd,      // no record: a text or bytes no writer of the kind writes, or
              // no file (a folder, a pipe, a placeholder, a link to nothing)
};

// Whether a line may be one a writer of the folder's kind wrote: a pair
// "KEY=value" or a block mark, whose key holds no blank nor control
// character; the line a file was cut in may hold the beginning of one.
bool IsDatensatzZeile(std::string_view line, bool geschnitten) {
  const size_t equals = line.find('=');
  const std::string_view key = line.substr(0, equals);
  if (key.empty() || std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
    return false;
  return equals != std::string_view::npos || geschnitten || key.starts_with("MATERIALDEF_") ||
         key.starts_with("VORSCHRIFT");
}

Fund WasStehtDa(const std::string& path) {
  switch (platform::WhatNameHolds(path)) {
    case platform::NameHolds::Folder:
    case platform::NameHolds::Special:
    case platform::NameHolds::Placeholder:
      return Fund::Fremd;
    case platform::NameHolds::Link:
      return platform::KindOf(path) == platform::PathKind::Missing ? Fund::Fremd : Fund::Datensatz;
    case platform::NameHolds::File:
      break;
    default:
      return Fund::Datensatz;
  }
  std::string bytes;
  if (platform::ReadFileBytes(path, bytes, {platform::kSharedDataFile.head, platform::kSharedDataFile.head}) ==
      platform::ReadOutcome::Failed)
    return Fund::Datensatz;
  if (bytes.empty()) return Fund::Leer;
  const std::string_view ganz = WholeLines(bytes);
  bool datensatz = true;
  platform::ForEachLine(ganz, true, [&](std::string_view line) {
    datensatz = datensatz && (line.empty() || line[0] == ';' || IsDatensatzZeile(line, false));
  });
  const std::string_view rest = std::string_view(bytes).substr(ganz.size());
  if (!rest.empty() && rest != "\r") datensatz = datensatz && IsDatensatzZeile(rest, true);
  return datensatz ? Fund::Datensatz : Fund::Fremd;
}

}  // namespace

std::string DateiBefunde::Text(const std::string& folder, BefundOrdner ordner) const {
  if (empty()) return {};
  std::string text = ordnerUngelesen;
  if (KeineDatei()) return text;
  if (!text.empty()) text += "\n\n";
  const bool labornummern = ordner == BefundOrdner::LaborNummern;
  text += "Diese Dateien im Ordner "_cp + (labornummern ? "der Labornummern"_cp : "der Prüfberichte"_cp) +
          " werden nicht angezeigt:\n"_cp;
  AddSection(
      text, "Zweite Datei einer Labornummer, die schon eine andere Datei enthält:"_cp, doppelt,
      [](const Datei& d) { return QuotedPath(d.name) + ": " + d.nummer + ", angezeigt aus " + QuotedPath(d.erste); });
  AddSection(text, "Datei des Werks ohne Labornummer:"_cp, ohneNummer,
             [](const Datei& d) { return QuotedPath(d.name); });
  // A file whose number nothing tells keeps new numbers back: said so.
  auto mitNummer = [this](const Datei& d) {
    if (!d.nummer.empty()) return QuotedPath(d.name) + " (" + ShownText(d.nummer) + ")";
    const bool sperrt = std::find(sperren.begin(), sperren.end(), d.name) != sperren.end();
    return QuotedPath(d.name) + (sperrt ? " (sperrt neue Labornummern)"_cp : std::string());
  };
  // A file no index names that holds no record of the kind says so.
  auto grund = [&](const Datei& d, bool ungelistet) {
    const std::string path = folder + "/" + d.name;
    if (d.art == LaborNrArt::ZuGross) return ZuGrossGrund(path);
    if (d.art == LaborNrArt::Unlesbar) return UnlesbarGrund(path);
    if (ungelistet && WasStehtDa(path) == Fund::Fremd)
      return labornummern ? "enthält keine Labornummer, sondern einen anderen Text"_cp
                          : "enthält keinen Prüfbericht, sondern einen anderen Text"_cp;
    return d.art == LaborNrArt::Unvollstaendig ? "ist unvollständig"_cp : "ist beschädigt"_cp;
  };
  AddSection(text,
             "Unvollständig (das Ende der Datei fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten):"_cp,
             unvollstaendig, mitNummer);
  AddSection(text, "Beschädigt oder ohne gültige Werkskennung (VERI_ID):"_cp, beschaedigt, mitNummer);
  AddSection(text, "Nicht lesbar:"_cp, unlesbar, [&](const Datei& d) { return mitNummer(d) + " " + grund(d, false); });
  AddSection(text,
             (labornummern ? "Ohne lesbare Werkskennung (VERI_ID), also vielleicht eine Labornummer dieses Werks:"_cp
                           : "Ohne lesbare Werkskennung (VERI_ID), also vielleicht ein Prüfbericht dieses Werks:"_cp),
             ohneWerk, [&](const Datei& d) { return mitNummer(d) + " " + grund(d, true); });
  text += "\nOrdner: "_cp + QuotedPath(folder) + "\n\n";
  if (!FehltEtwas()) return text + "Die Dateien bleiben unverändert; bitte prüfen Sie sie."_cp;

  text += labornummern ? "Die Labornummern dieser Dateien fehlen in der Liste der Labornummern des Werks und werden "
                         "nicht neu vergeben. Sobald eine Datei wieder vollständig und lesbar ist, wird ihre "
                         "Labornummer wieder angezeigt."_cp
                       : "Diese Prüfberichte fehlen in der Liste der Prüfberichte des Werks. Sobald eine Datei wieder "
                         "vollständig und lesbar ist, wird ihr Prüfbericht wieder angezeigt."_cp;
  if (!sperren.empty())
    text += sperren.size() == 1
                ? "\n\nSolange die Datei, die neue Labornummern sperrt, nicht entfernt oder wiederhergestellt ist, "
                  "kann keine neue Labornummer vergeben werden: ob und welche Labornummer sie enthielt, ist "
                  "unbekannt, und keine Labornummer soll doppelt vergeben werden."_cp
                : "\n\nSolange die Dateien, die neue Labornummern sperren, nicht entfernt oder wiederhergestellt "
                  "sind, kann keine neue Labornummer vergeben werden: ob und welche Labornummern sie enthielten, ist "
                  "unbekannt, und keine Labornummer soll doppelt vergeben werden."_cp;
  // What to do, for the kinds told.
  bool sicherung = !unvollstaendig.empty() || !beschaedigt.empty(), ersetzt = false, verknuepfung = false,
       rechte = false, entfernen = false, zuGross = false;
  for (const std::vector<Datei>* files : {&unlesbar, &ohneWerk}) {
    const bool ungelistet = files == &ohneWerk;
    for (const Datei& d : *files) {
      const std::string path = folder + "/" + d.name;
      if (d.art == LaborNrArt::ZuGross) {
        zuGross = true;
      } else if (ungelistet && WasStehtDa(path) != Fund::Datensatz) {
        // Nobody's record, a thing in a data file's place: it goes.
        entfernen = true;
      } else if (d.art != LaborNrArt::Unlesbar) {
        sicherung = true;
      } else {
        switch (platform::WhatNameHolds(path)) {
          case platform::NameHolds::Link:
            (platform::KindOf(path) == platform::PathKind::Missing ? ersetzt : verknuepfung) = true;
            break;
          case platform::NameHolds::File:
          case platform::NameHolds::Unknown:
            rechte = true;
            break;
          default:
            ersetzt = true;
            break;
        }
      }
    }
  }
  text += "\n";
  if (sicherung)
    text += "\nBitte stellen Sie eine unvollständige oder beschädigte Datei aus einer Sicherung wieder her."_cp;
  if (entfernen)
    text += labornummern ? "\nBitte entfernen Sie eine Datei, die keine Labornummer enthält (eine leere Datei, ein "
                           "anderer Text, eine Pipe, ein Ordner, eine Verknüpfung ins Leere); war sie eine "
                           "Labornummer, stellen Sie sie aus einer Sicherung wieder her."_cp
                         : "\nBitte entfernen Sie eine Datei, die keinen Prüfbericht enthält (eine leere Datei, ein "
                           "anderer Text, eine Pipe, ein Ordner, eine Verknüpfung ins Leere); war sie ein "
                           "Prüfbericht, stellen Sie sie aus einer Sicherung wieder her."_cp;
  if (zuGross)
    text +=
        "\nBitte entfernen Sie eine viel zu große Datei oder ersetzen Sie sie durch ihre Fassung aus einer "
        "Sicherung."_cp;
  if (ersetzt)
    text +=
        "\nBitte entfernen Sie, was anstelle einer Datei steht (ein Ordner, eine Pipe, ein leerer Platzhalter, eine "
        "Verknüpfung ins Leere), und stellen Sie die Datei aus einer Sicherung wieder her."_cp;
  if (verknuepfung)
    text +=
        "\nBitte ersetzen Sie eine Verknüpfung durch die Datei selbst, auf die sie zeigt (die Programme lesen "
        "keine Datei durch eine Verknüpfung)."_cp;
  if (rechte)
    text +=
        "\nBitte lassen Sie einer Datei, die nicht gelesen werden kann, die Leserechte für die Benutzer des "
        "Labors geben."_cp;
  return text;
}

std::string LaborNrOrdnerUngelesenText(const std::string& folder, IndexState index, const std::string& indexPath) {
  std::string text = OrdnerUngelistetSatz("der Labornummern", folder) +
                     " Dateien von Labornummern, die kein Verzeichnis nennt (etwa nach einem Absturz beim Anlegen "
                     "einer Labornummer), können dort nicht gefunden werden; welche Labornummern sie enthalten, ist "
                     "unbekannt."_cp;
  if (index != IndexState::Read) text += "\n\n" + IndexUngelesenSatz("Labornummern", index, indexPath);
  return text +
         "\n\nSolange der Ordner nicht aufgelistet werden kann, kann keine neue Labornummer vergeben werden, damit "
         "keine Labornummer doppelt vergeben wird.\n\n"_cp +
         OrdnerLeserechtBitte("Veri");
}
