#include "veri/workspace/labor_nr_cache.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/own_file.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"

namespace {

constexpr std::string_view kKopf = "gravimo-labornummern v4\r\n";
constexpr std::string_view kTextKopf = "gravimo-labornummern v3";
constexpr std::string_view kEnde = "ende ";
// The longest plant field, number and name an entry holds (one byte of
// length each).
constexpr size_t kLaengste = 254;
constexpr unsigned char kZeitName = 255;
// A place of an entry: its part in the two top bits, where it starts in the
// part below them.
constexpr uint32_t kStelle = 30;
constexpr uint32_t kStellen = (1u << kStelle) - 1;
// The change time of an entry that only tells what a file held last
// (Zuletzt): no file has it, so no file is ever believed by it.
constexpr long long kNieGesehen = std::numeric_limits<long long>::min();

// A name for the index's cache that stays the same from run to run (FNV-1a
// of its path).
std::string Kennung(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string Hex(uint64_t value) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
  return hex;
}

// No part of an entry may hold the text form's separator or a line end.
bool Schreibbar(std::string_view text) {
  return text.size() <= kLaengste && text.find_first_of("\t\r\n") == std::string_view::npos;
}

// The names the programs give: "#", twelve digits, ".labnr".
bool IsZeitName(std::string_view name) {
  return name.size() == 19 && name[0] == '#' && name.substr(13) == ".labnr" &&
         std::all_of(name.begin() + 1, name.begin() + 13, [](char c) { return c >= '0' && c <= '9'; });
}

// The name as an entry holds it, in `buffer` (at least 256 bytes); empty
// when no entry can hold it.
std::string_view CodeName(std::string_view name, char* buffer) {
  if (IsZeitName(name)) {
    uint64_t digits = 0;
    for (char c : name.substr(1, 12)) digits = digits * 10 + static_cast<uint64_t>(c - '0');
    buffer[0] = static_cast<char>(kZeitName);
    for (int k = 0; k < 5; ++k) buffer[1 + k] = static_cast<char>(digits >> (8 * k));
    return {buffer, 6};
  }
  if (name.empty() || name.size() > kLaengste) return {};
  buffer[0] = static_cast<char>(name.size());
  name.copy(buffer + 1, name.size());
  return {buffer, name.size() + 1};
}

void DecodeName(std::string_view coded, std::string& name) {
  if (static_cast<unsigned char>(coded[0]) != kZeitName) {
    name.assign(coded.substr(1));
    return;
  }
  uint64_t digits = 0;
  for (int k = 4; k >= 0; --k) digits = (digits << 8) | static_cast<unsigned char>(coded[1 + k]);
  name.assign("#000000000000.labnr");
  for (int k = 12; k >= 1; --k, digits /= 10) name[static_cast<size_t>(k)] = static_cast<char>('0' + digits % 10);
}

// The coded name at the start of the bytes; empty when there is none.
std::string_view CodedNameAt(std::string_view bytes) {
  if (bytes.empty()) return {};
  const unsigned char first = static_cast<unsigned char>(bytes[0]);
  const size_t length = first == kZeitName ? 6 : size_t{first} + 1;
  return first == 0 || length > bytes.size() ? std::string_view() : bytes.substr(0, length);
}

bool ReadText(std::string_view bytes, size_t& at, std::string_view& text) {
  if (at >= bytes.size()) return false;
  const size_t length = static_cast<unsigned char>(bytes[at]);
  if (length > bytes.size() - at - 1) return false;
  text = bytes.substr(at + 1, length);
  at += 1 + length;
  return true;
}

bool ReadVarint(std::string_view bytes, size_t& at, unsigned long long& value) {
  value = 0;
  for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
    const unsigned char byte = static_cast<unsigned char>(bytes[at++]);
    value |= static_cast<unsigned long long>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

void AppendVarint(std::string& bytes, unsigned long long value) {
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7F) | 0x80);
  bytes += static_cast<char>(value);
}

void AppendU64(std::string& bytes, uint64_t value) {
  for (int k = 0; k < 8; ++k) bytes += static_cast<char>(value >> (8 * k));
}

uint64_t U64At(std::string_view bytes) {
  uint64_t value = 0;
  for (int k = 7; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[k]);
  return value;
}

// The entry starting at `at` of a part, and where the next starts; false
// when the bytes there are no whole entry.
bool ReadEntry(std::string_view bytes, size_t& at, std::string_view& coded, CLaborNrCache::Eintrag& eintrag) {
  coded = CodedNameAt(bytes.substr(at));
  if (coded.empty()) return false;
  at += coded.size();
  platform::FileStamp& stamp = eintrag.stamp;
  if (!ReadText(bytes, at, eintrag.veriId) || !ReadText(bytes, at, eintrag.nummer) ||
      !ReadVarint(bytes, at, stamp.inode) || !ReadVarint(bytes, at, stamp.size) || bytes.size() - at < 8)
    return false;
  stamp.ctimeNs = static_cast<long long>(U64At(bytes.substr(at)));
  at += 8;
  return stamp.inode != 0;
}

void AppendEntry(std::string& bytes, std::string_view coded, const platform::FileStamp& stamp, std::string_view veriId,
                 std::string_view nummer) {
  bytes.append(coded);
  bytes += static_cast<char>(veriId.size());
  bytes.append(veriId);
  bytes += static_cast<char>(nummer.size());
  bytes.append(nummer);
  AppendVarint(bytes, stamp.inode);
  AppendVarint(bytes, stamp.size);
  AppendU64(bytes, static_cast<uint64_t>(stamp.ctimeNs));
}

// The file system's time to judge what is settled by: the change time of the
// index's folder, which every file written there through a temporary name
// sets, where it does not lie ahead of the file system's present (asked
// after it: a file made for it is made later); before every file when
// either cannot be asked, or the folder's time lies ahead (a clock set
// back).
long long SettledBefore(const std::string& indexPath, const std::string& geschrieben) {
  const std::filesystem::path folder = std::filesystem::path(indexPath).parent_path();
  const std::optional<long long> changed = platform::FolderChangeTime(folder);
  if (!changed) return std::numeric_limits<long long>::min();
  std::optional<long long> now = platform::FileSystemNow(folder, geschrieben);
  // Another program may have written into the folder since `geschrieben`
  // was written: the present is asked again, with a file of its own.
  if (now && *changed > *now && !geschrieben.empty()) now = platform::FileSystemNow(folder);
  return now && *changed <= *now ? *changed : std::numeric_limits<long long>::min();
}

// The computer's name as part of a file name: what a name cannot hold, and
// "%", as "%" and two hex digits, so that no two names meet.
std::string ComputerImNamen() {
  std::string name;
  for (const unsigned char c : platform::ComputerName()) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_') {
      name += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      name += hex;
    }
  }
  return name;
}

uint64_t NeueKennung() {
  static std::atomic<uint64_t> kennungen{0};
  return ++kennungen;
}

// The plant of the index "#<id>.veriLabnrs": its files are the own part.
std::string PlantIdOf(const std::string& indexPath) {
  std::string_view name = indexPath;
  name = name.substr(name.rfind('/') + 1);
  constexpr std::string_view kEndung = ".veriLabnrs";
  if (!name.starts_with('#') || !name.ends_with(kEndung)) return {};
  return std::string(name.substr(1, name.size() - 1 - kEndung.size()));
}

}  // namespace

std::string GravimoCacheFolder() {
  const std::string cache = platform::UserCacheFolder();
  return cache.empty() ? cache : cache + "/gravimo";
}

CLaborNrCache::CLaborNrCache(std::string folder, std::string indexPath, const std::string& geschrieben)
    : CLaborNrCache(std::move(folder), std::move(indexPath), std::numeric_limits<long long>::min()) {
  // Without a cache nothing is remembered: no file is made for the time.
  if (Enabled()) settledBeforeNs_ = SettledBefore(indexPath_, geschrieben);
}

CLaborNrCache::CLaborNrCache(std::string folder, std::string indexPath, long long settledBeforeNs)
    : kennung_(NeueKennung()),
      folder_(std::move(folder)),
      indexPath_(std::move(indexPath)),
      plantId_(PlantIdOf(indexPath_)),
      computer_(ComputerImNamen()),
      settledBeforeNs_(settledBeforeNs) {}

std::string CLaborNrCache::Name() const {
  return "labornummern-" + computer_ + "-" + Kennung(indexPath_);
}

std::string CLaborNrCache::Path() const {
  return folder_ + "/" + Name();
}

void CLaborNrCache::Load(bool nurEigene) {
  if (!Enabled()) return;
  // Read through the open file: a file put at the name meanwhile is not
  // read, and one cut short or written into meanwhile gives other bytes,
  // which the check sums tell.
  auto datei = std::make_shared<platform::OwnFile>();
  platform::PrivateFolder ordner;
  if (computer_.empty() || !ordner.Open(folder_, false) || !datei->Open(ordner.PathOf(Name()))) {
    Lies({}, 0, nurEigene);
    return;
  }
  const uint64_t groesse = datei->Size();
  Lies([datei](uint64_t at, size_t laenge, char* ziel) { return datei->ReadAt(at, laenge, ziel); }, groesse, nurEigene);
}

void CLaborNrCache::LoadFremde() {
  Nimm(kFremde);
}

void CLaborNrCache::Parse(std::string_view bytes, bool nurEigene) {
  kopie_.assign(bytes);
  if (std::string_view(kopie_).starts_with(kTextKopf)) {
    ParseText(kopie_);
    return;
  }
  Lies(
      [this](uint64_t at, size_t laenge, char* ziel) {
        if (at > kopie_.size() || laenge > kopie_.size() - at) return false;
        if (laenge > 0) std::memcpy(ziel, kopie_.data() + at, laenge);
        return true;
      },
      kopie_.size(), nurEigene);
}

uint64_t CLaborNrCache::Laenge(int teil) const {
  return teil == kEigene ? eigene_.size() : teil == kFremde ? fremde_.Laenge() : neu_[teil - 2].size();
}

std::string_view CLaborNrCache::Ab(uint32_t place) const {
  const int teil = static_cast<int>(place >> kStelle);
  const size_t at = place & kStellen;
  if (teil == kFremde) return fremde_.Ab(at);
  const std::string_view bytes = teil == kEigene ? Eigene() : std::string_view(neu_[teil - 2]);
  return at < bytes.size() ? bytes.substr(at) : std::string_view();
}

// The coded name of the entry at a place, as the table of names asks it.
auto CLaborNrCache::NameAt() const {
  return [this](size_t place) { return CodedNameAt(Ab(static_cast<uint32_t>(place))); };
}

void CLaborNrCache::Lies(const CacheStuecke::Quelle& quelle, uint64_t groesse, bool nurEigene) {
  kennung_ = NeueKennung();
  namen_ = {};
  ueberholt_ = 0;
  eigene_ = {};
  fremde_.Setze({}, 0);
  for (int teil : {kEigene, kFremde}) {
    koepfe_[teil] = {};
    genommen_[teil] = false;
    neu_[teil].clear();
  }
  // The head names the index and holds the parts' lengths and check sums,
  // and its own check sum: a cache cut off, another index's or changed by
  // anyone but its writer is none; a part changed is none on its own.
  const size_t pfad = kKopf.size(), summen = pfad + indexPath_.size() + 2, ende = summen + 7 * 8;
  std::string kopf(ende, '\0');
  if (!quelle || groesse < ende || !quelle(0, ende, kopf.data())) return;
  const std::string_view bytes = kopf;
  if (!bytes.starts_with(kKopf) || bytes.substr(pfad, indexPath_.size()) != indexPath_ ||
      bytes.substr(summen - 2, 2) != "\r\n" || U64At(bytes.substr(ende - 8)) != Pruefsumme(bytes.substr(0, ende - 8)))
    return;
  Kopf koepfe[2];
  for (int teil : {kEigene, kFremde})
    for (int k = 0; k < 3; ++k) {
      uint64_t& field = k == 0 ? koepfe[teil].eintraege : k == 1 ? koepfe[teil].laenge : koepfe[teil].summe;
      field = U64At(bytes.substr(summen + 8 * (3 * teil + k)));
    }
  const uint64_t rest = groesse - ende;
  if (koepfe[kEigene].laenge > kStellen || koepfe[kFremde].laenge > kStellen ||
      koepfe[kEigene].laenge + koepfe[kFremde].laenge != rest)
    return;
  // Memory of the system, which goes back to it with the cache.
  eigene_ = platform::FreshMemory(static_cast<size_t>(koepfe[kEigene].laenge));
  if (eigene_.size() != koepfe[kEigene].laenge || !quelle(ende, eigene_.size(), eigene_.data())) {
    eigene_ = {};
    return;
  }
  for (int teil : {kEigene, kFremde}) koepfe_[teil] = koepfe[teil];
  const uint64_t fremde = ende + koepfe[kEigene].laenge;
  fremde_.Setze([quelle, fremde](uint64_t at, size_t laenge, char* ziel) { return quelle(fremde + at, laenge, ziel); },
                koepfe[kFremde].laenge);
  Nimm(kEigene);
  if (!nurEigene) Nimm(kFremde);
}

void CLaborNrCache::Nimm(Teil teil) {
  if (genommen_[teil]) return;
  genommen_[teil] = true;
  const Kopf kopf = koepfe_[teil];
  // An entry learnt or taken before keeps its name (the own part's over the
  // others', which may have been written on without being read). The names
  // are taken while the part is read; should it not be whole, the part is
  // as none, and the names taken lead nowhere (Ab gives nothing there).
  const size_t ueberholtVorher = ueberholt_;
  Pruefung pruefung(kopf.laenge);
  uint64_t eintraege = 0;
  const auto nameAt = NameAt();
  auto nimm = [&](uint64_t anfang, std::string_view bytes) -> size_t {
    const size_t bis = teil == kFremde ? std::min(bytes.size(), CacheStuecke::kStueck) : bytes.size();
    size_t at = 0;
    while (at < bis) {
      const uint32_t place = static_cast<uint32_t>(teil) << kStelle | static_cast<uint32_t>(anfang + at);
      std::string_view coded;
      Eintrag eintrag;
      if (!ReadEntry(bytes, at, coded, eintrag) || IsEigene(eintrag.veriId) != (teil == kEigene) ||
          ++eintraege > kopf.eintraege)
        return 0;
      if (namen_.Insert(coded, place, nameAt) != place) ++ueberholt_;
    }
    pruefung.Add(bytes.substr(0, at));
    return at;
  };
  // No entry is shorter than this: a head that counts more is not believed
  // (nor room made for them).
  constexpr uint64_t kKuerzester = 14;
  bool ganz = kopf.eintraege <= kopf.laenge / kKuerzester;
  if (ganz) namen_.Reserve(namen_.size() + static_cast<size_t>(kopf.eintraege));
  if (ganz && teil == kEigene)
    ganz = eigene_.size() == 0 || nimm(0, Eigene()) == eigene_.size();
  else if (ganz)
    ganz = fremde_.GeheDurch(nimm);
  if (!ganz || eintraege != kopf.eintraege || pruefung.Summe() != kopf.summe) {
    ueberholt_ = ueberholtVorher;
    if (teil == kEigene) eigene_ = {};
    if (teil == kFremde) fremde_.Setze({}, 0);
    koepfe_[teil] = {};
  }
}

void CLaborNrCache::ReleaseFremde() const {
  fremde_.LassLos();
}

void CLaborNrCache::ParseText(std::string_view text) {
  Lies({}, 0, false);
  // Its entries are all taken: there is no part left to read.
  genommen_[kEigene] = genommen_[kFremde] = true;
  // The last line holds the check sum of all before it.
  if (text.size() < 2 || text.back() != '\n') return;
  const size_t ende = text.rfind('\n', text.size() - 2) + 1;  // 0 when there is one line
  std::string_view summe = text.substr(ende);
  summe = summe.substr(0, summe.find_first_of("\r\n"));
  if (!summe.starts_with(kEnde) || summe.substr(kEnde.size()) != Hex(Pruefsumme(text.substr(0, ende)))) return;
  std::vector<std::string_view> lines;
  platform::ForEachLine(text.substr(0, ende), true, [&](std::string_view line) { lines.push_back(line); });
  if (lines.size() < 2 || lines[0] != kTextKopf || lines[1] != indexPath_) return;
  for (size_t i = 2; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // What Merke would not write is no entry: it could not be written back.
    if (line.find('\r') != std::string_view::npos) continue;
    std::string_view fields[6];
    size_t count = 0;
    for (; count < 6; ++count) {
      const size_t tab = line.find('\t');
      fields[count] = line.substr(0, tab);
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    platform::FileStamp stamp;
    auto number = [](std::string_view field, auto& value) {
      const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
      return error == std::errc() && end == field.data() + field.size();
    };
    if (count != 5 || !number(fields[1], stamp.inode) || !number(fields[2], stamp.size) ||
        !number(fields[3], stamp.ctimeNs) || stamp.inode == 0 || !Schreibbar(fields[0]) || !Schreibbar(fields[4]) ||
        !Schreibbar(fields[5]))
      continue;
    Lerne(fields[0], stamp, {std::string(fields[4]), std::string(fields[5])});
  }
}

bool CLaborNrCache::Letzter(std::string_view name, Eintrag& eintrag) const {
  // A walk of its own, new: the name is looked up.
  Folge neu;
  return EinEintrag(name, eintrag, neu);
}

bool CLaborNrCache::EinEintrag(std::string_view name, Eintrag& eintrag, Folge& folge) const {
  char buffer[256];
  const std::string_view coded = CodeName(name, buffer);
  if (coded.empty()) return false;
  // Where the walk found its last entry the next is often the one asked.
  const int teil = static_cast<int>(folge.place >> kStelle);
  uint32_t place = folge.place;
  size_t at = 0;
  std::string_view gelesen;
  if (folge.cache != kennung_ || (teil < 2 && !genommen_[teil]) || !ReadEntry(Ab(place), at, gelesen, eintrag) ||
      gelesen != coded) {
    const size_t found = namen_.Find(coded, NameAt());
    if (found == NameTable::npos) return false;
    place = static_cast<uint32_t>(found);
    at = 0;
    if (!ReadEntry(Ab(place), at, gelesen, eintrag)) return false;
  }
  // The entry ends within its part: the place after it keeps the part.
  folge = {kennung_, place + static_cast<uint32_t>(at)};
  eintrag.name = name;
  return true;
}

bool CLaborNrCache::Kennt(std::string_view name, const platform::FileStamp& stamp, Eintrag& eintrag) const {
  return stamp.inode != 0 && Letzter(name, eintrag) && eintrag.stamp == stamp;
}

std::optional<LaborNrKopf> CLaborNrCache::Find(std::string_view name, const platform::FileStamp& stamp) const {
  Eintrag eintrag;
  if (!Kennt(name, stamp, eintrag)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::NichtDesWerks(std::string_view name, const platform::FileStamp& stamp,
                                  const std::string& plantId) const {
  Eintrag eintrag;
  return Kennt(name, stamp, eintrag) && eintrag.veriId != plantId;
}

std::optional<LaborNrKopf> CLaborNrCache::Zuletzt(std::string_view name) const {
  Eintrag eintrag;
  if (!Letzter(name, eintrag)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::KenntNummer(std::string_view name, const LaborNrKopf& kopf) const {
  Eintrag eintrag;
  return Letzter(name, eintrag) && eintrag.veriId == kopf.veriId && eintrag.nummer == kopf.nummer;
}

void CLaborNrCache::Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  Merke(name, stamp, kopf, false);
}

void CLaborNrCache::MerkeNummer(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  Merke(name, stamp, kopf, true);
}

void CLaborNrCache::Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf,
                          bool auchNeu) {
  if (stamp.inode == 0 || !kopf.ganz || !Schreibbar(name) || !Schreibbar(kopf.veriId) || !Schreibbar(kopf.nummer))
    return;
  platform::FileStamp eintrag = stamp;
  if (!platform::IsSettled(stamp, settledBeforeNs_)) {
    // Changed too recently to be told by its stamp: not remembered. But
    // what an older entry says the file held must not outlive it (Zuletzt
    // would hold a number the file no longer has), and a number wanted
    // later is kept: an entry no file's stamp ever matches says what it
    // holds now.
    const std::optional<LaborNrKopf> zuletzt = Zuletzt(name);
    if (zuletzt ? *zuletzt == kopf : !auchNeu) return;
    eintrag.ctimeNs = kNieGesehen;
  } else if (std::optional<LaborNrKopf> bekannt = Find(name, stamp); bekannt && *bekannt == kopf) {
    return;
  }
  // The others' entries are written back with it: taken first.
  if (!IsEigene(kopf.veriId)) LoadFremde();
  const size_t vorher = neu_[0].size() + neu_[1].size();
  Lerne(name, eintrag, kopf);
  changed_ = changed_ || neu_[0].size() + neu_[1].size() != vorher;
}

void CLaborNrCache::Lerne(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  char buffer[256];
  const std::string_view coded = CodeName(name, buffer);
  std::string& neu = neu_[IsEigene(kopf.veriId) ? 0 : 1];
  if (coded.empty() || neu.size() > kStellen - 2 * kLaengste - 64) return;
  const uint32_t teil = IsEigene(kopf.veriId) ? kNeueEigene : kNeueFremde;
  const uint32_t place = teil << kStelle | static_cast<uint32_t>(neu.size());
  AppendEntry(neu, coded, stamp, kopf.veriId, kopf.nummer);
  const auto nameAt = NameAt();
  if (namen_.Assign(nameAt(place), place, nameAt) != NameTable::npos) ++ueberholt_;
}

void CLaborNrCache::Reserve(size_t fremdeDateien) {
  // About what an entry of a name the programs give takes; memory reserved
  // and not written to costs nothing.
  constexpr size_t kEintrag = 48;
  neu_[1].reserve(neu_[1].size() + std::min<size_t>(fremdeDateien, kStellen / kEintrag) * kEintrag);
}

void CLaborNrCache::ForEachInForce(std::initializer_list<int> teile,
                                   const std::function<void(const Eintrag&, int teil)>& eintrag) const {
  for (int teil : teile) {
    if (teil < 2 && !genommen_[teil]) continue;
    const uint64_t laenge = Laenge(teil);
    std::string_view coded;
    Eintrag gelesen;
    for (uint64_t start = 0; start < laenge;) {
      // The pieces of the others' part go behind the reading.
      if (teil == kFremde && fremde_.IstAnfang(start)) fremde_.LassLos();
      const uint32_t place = static_cast<uint32_t>(teil) << kStelle | static_cast<uint32_t>(start);
      size_t at = 0;
      if (!ReadEntry(Ab(place), at, coded, gelesen)) break;
      start += at;
      // Where no entry was put out of force, each is in force: a first
      // start's hundreds of thousands need no look-up each.
      if (ueberholt_ != 0 && namen_.Find(coded, NameAt()) != place) continue;
      gelesen.name = coded;
      eintrag(gelesen, teil);
    }
    if (teil == kFremde) fremde_.LassLos();
  }
}

void CLaborNrCache::ForEachEintrag(const std::function<void(const Eintrag&)>& eintrag) const {
  std::string name;
  ForEachInForce({kEigene, kFremde, kNeueEigene, kNeueFremde}, [&](const Eintrag& gelesen, int) {
    DecodeName(gelesen.name, name);
    Eintrag mitName = gelesen;
    mitName.name = name;
    eintrag(mitName);
  });
}

std::string CLaborNrCache::Datei(const Besteht& besteht) const {
  // The parts are written once, in place, after the head; its lengths and
  // check sums follow when they are known (a cache of hundreds of thousands
  // of files is not copied again).
  const bool wieGelesen = !genommen_[kFremde];  // not changed either: Merke takes it
  std::string bytes;
  bytes.reserve(kKopf.size() + indexPath_.size() + 2 + 7 * 8 + eigene_.size() + neu_[0].size() + fremde_.Laenge() +
                neu_[1].size());
  bytes.append(kKopf).append(indexPath_).append("\r\n");
  const size_t summen = bytes.size();
  bytes.append(7 * 8, '\0');
  Kopf koepfe[2];
  std::string name;
  auto schreibe = [&](std::initializer_list<int> teile, Kopf& kopf) {
    const size_t anfang = bytes.size();
    ForEachInForce(teile, [&](const Eintrag& gelesen, int) {
      DecodeName(gelesen.name, name);
      if (!besteht(name, gelesen.stamp)) return;
      AppendEntry(bytes, gelesen.name, gelesen.stamp, gelesen.veriId, gelesen.nummer);
      ++kopf.eintraege;
    });
    kopf.laenge = bytes.size() - anfang;
    kopf.summe = Pruefsumme(std::string_view(bytes).substr(anfang));
  };
  schreibe({kEigene, kNeueEigene}, koepfe[kEigene]);
  if (wieGelesen) {
    // As it was read, when it was not taken: a stretch at a time, the copy
    // is all the memory it takes. Should it no longer be as its head says,
    // the others' entries are not kept.
    const size_t anfang = bytes.size();
    Pruefung pruefung(koepfe_[kFremde].laenge);
    const bool ganz = fremde_.Kopiere([&](std::string_view strecke) {
      bytes.append(strecke);
      pruefung.Add(strecke);
    });
    koepfe[kFremde] = koepfe_[kFremde];
    if (!ganz || pruefung.Summe() != koepfe_[kFremde].summe) {
      bytes.resize(anfang);
      koepfe[kFremde] = {0, 0, Pruefsumme({})};
    }
  } else {
    schreibe({kFremde, kNeueFremde}, koepfe[kFremde]);
  }
  std::string kopf;
  for (const Kopf& teil : koepfe) {
    AppendU64(kopf, teil.eintraege);
    AppendU64(kopf, teil.laenge);
    AppendU64(kopf, teil.summe);
  }
  bytes.replace(summen, kopf.size(), kopf);
  kopf.clear();
  AppendU64(kopf, Pruefsumme(std::string_view(bytes).substr(0, summen + 6 * 8)));
  bytes.replace(summen + 6 * 8, 8, kopf);
  return bytes;
}

std::string CLaborNrCache::Format(const Besteht& besteht) const {
  std::string text;
  text.append(kTextKopf).append("\r\n");
  text.append(indexPath_).append("\r\n");
  ForEachEintrag([&](const Eintrag& eintrag) {
    if (!besteht(eintrag.name, eintrag.stamp)) return;
    text.append(eintrag.name).append("\t").append(std::to_string(eintrag.stamp.inode)).append("\t");
    text.append(std::to_string(eintrag.stamp.size)).append("\t").append(std::to_string(eintrag.stamp.ctimeNs));
    text.append("\t").append(eintrag.veriId).append("\t").append(eintrag.nummer).append("\r\n");
  });
  const std::string summe = Hex(Pruefsumme(text));
  text.append(kEnde).append(summe).append("\r\n");
  return text;
}

void CLaborNrCache::SaveIfChanged(const Besteht& besteht) const {
  if (!Enabled() || !changed_ || indexPath_.empty() || indexPath_.find_first_of("\r\n") != std::string::npos) return;
  // Nobody else may change what the programs believe of the files: the
  // folder and the file are the user's alone, or the cache is not kept.
  platform::PrivateFolder ordner;
  if (computer_.empty() || !ordner.Open(folder_, true)) return;
  const std::string datei = ordner.PathOf(Name());
  if (!platform::WriteFileAtomically(datei, Datei(besteht))) return;
  platform::MakeOwnerOnly(datei);
  // The cache of this index under its earlier name, which named no
  // computer, is of no use to anyone.
  platform::RemoveFileIfPresent(ordner.PathOf("labornummern-" + Kennung(indexPath_)));
}
