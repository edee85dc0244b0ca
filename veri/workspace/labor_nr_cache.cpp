#include "veri/workspace/labor_nr_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/own_file.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"

namespace {

constexpr std::string_view kKopf = "gravimo-labornummern v5\r\n";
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

// Eight digits in the bytes of a word (the first the lowest) as a number;
// false where a byte is no digit.
bool AchtZiffern(uint64_t bytes, uint64_t& zahl) {
  // Each byte 0x30 to 0x39: its high half 3, and still 3 with 6 added.
  if (((bytes & 0xF0F0F0F0F0F0F0F0ull) | (((bytes + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) !=
      0x3333333333333333ull)
    return false;
  const uint64_t ziffern = bytes - 0x3030303030303030ull;
  // Pairs, then fours, then all eight, each the higher times its weight.
  uint64_t x = (ziffern * 10 + (ziffern >> 8)) & 0x00FF00FF00FF00FFull;
  x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
  zahl = (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
  return true;
}

uint64_t WortAt(const char* bytes) {
  uint64_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

// The twelve digits of a name the programs give ("#", twelve digits,
// ".labnr") as a number; false for any other name. Asked of every file of
// the folder at every start: eight digits at a time.
bool ZeitNameDigits(std::string_view name, uint64_t& digits) {
  if (name.size() != 19 || name[0] != '#' || std::string_view(name.data() + 13, 6) != ".labnr") return false;
  uint64_t hoch = 0, tief = 0;
  // The last four digits as the top four of a word whose low four are '0'.
  const uint64_t letzte = (WortAt(name.data() + 5) & 0xFFFFFFFF00000000ull) | 0x30303030ull;
  if (!AchtZiffern(WortAt(name.data() + 1), hoch) || !AchtZiffern(letzte, tief)) return false;
  digits = hoch * 10000 + tief;
  return true;
}

// The name as an entry holds it, in `buffer` (at least 256 bytes); empty
// when no entry can hold it.
std::string_view CodeName(std::string_view name, char* buffer) {
  if (uint64_t digits = 0; ZeitNameDigits(name, digits)) {
    buffer[0] = static_cast<char>(kZeitName);
    // The five bytes of the number, least significant first, in one store
    // (the buffer has room for eight).
    if constexpr (std::endian::native == std::endian::big) digits = __builtin_bswap64(digits);
    std::memcpy(buffer + 1, &digits, sizeof digits);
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

// Whether the bytes start with the coded name (a coded name says where it
// ends): its second byte first, which tells most names apart, and the coded
// name the programs give (six bytes) without a call.
bool StartsWithName(std::string_view bytes, std::string_view coded) {
  if (bytes.size() < coded.size() || bytes[1] != coded[1] || bytes[0] != coded[0]) return false;
  if (coded.size() != 6) return std::memcmp(bytes.data(), coded.data(), coded.size()) == 0;
  uint32_t a = 0, b = 0;
  std::memcpy(&a, bytes.data() + 2, 4);
  std::memcpy(&b, coded.data() + 2, 4);
  return a == b;
}

// The fields of an entry, read from `p` on, not beyond `end`; false (and
// `p` anywhere) where the bytes hold none.
bool ReadText(const char*& p, const char* end, std::string_view& text) {
  if (p == end) return false;
  const size_t length = static_cast<unsigned char>(*p++);
  if (length > static_cast<size_t>(end - p)) return false;
  text = {p, length};
  p += length;
  return true;
}

bool ReadVarint(const char*& p, const char* end, unsigned long long& value) {
  value = 0;
  for (int shift = 0; shift < 64 && p != end; shift += 7) {
    const unsigned char byte = static_cast<unsigned char>(*p++);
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

uint64_t U64At(const char* bytes) {
  return WortAt(bytes);
}

uint64_t U64At(std::string_view bytes) {
  return U64At(bytes.data());
}

// The rest of the entry whose coded name ends at `p`: its fields, and
// where it ends.
bool ReadFields(const char*& p, const char* end, CLaborNrCache::Eintrag& eintrag) {
  platform::FileStamp& stamp = eintrag.stamp;
  if (!ReadText(p, end, eintrag.veriId) || !ReadText(p, end, eintrag.nummer) || !ReadVarint(p, end, stamp.inode) ||
      !ReadVarint(p, end, stamp.size) || end - p < 8)
    return false;
  stamp.ctimeNs = static_cast<long long>(U64At(p));
  p += 8;
  return stamp.inode != 0;
}

// The entry starting at `at` of a part, and where the next starts; false
// when the bytes there are no whole entry.
bool ReadEntry(std::string_view bytes, size_t& at, std::string_view& coded, CLaborNrCache::Eintrag& eintrag) {
  coded = at < bytes.size() ? CodedNameAt(bytes.substr(at)) : std::string_view();
  if (coded.empty()) return false;
  const char* p = bytes.data() + at + coded.size();
  if (!ReadFields(p, bytes.data() + bytes.size(), eintrag)) return false;
  at = static_cast<size_t>(p - bytes.data());
  return true;
}

// Where the entry starting at `at` ends, without taking its fields; false
// when the bytes there are no whole entry.
bool SkipEntry(std::string_view bytes, size_t& at) {
  const std::string_view coded = at < bytes.size() ? CodedNameAt(bytes.substr(at)) : std::string_view();
  if (coded.empty()) return false;
  const char* p = bytes.data() + at + coded.size();
  const char* const end = bytes.data() + bytes.size();
  for (int text = 0; text < 2; ++text) {
    if (p == end || static_cast<unsigned char>(*p) >= static_cast<size_t>(end - p)) return false;
    p += 1 + static_cast<unsigned char>(*p);
  }
  for (int varint = 0; varint < 2; ++varint) {
    // As ReadVarint: at most ten bytes.
    const char* const most = p + std::min<ptrdiff_t>(10, end - p);
    while (p != most && (static_cast<unsigned char>(*p) & 0x80)) ++p;
    if (p == most) return false;
    ++p;
  }
  if (end - p < 8) return false;
  at = static_cast<size_t>(p + 8 - bytes.data());
  return true;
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
  fremdeZaehlen_ = true;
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
  return teil == kEigene ? eigeneLaenge_ : teil == kFremde ? fremde_.Laenge() : neu_[teil - 2].size();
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
  gesuchte_.clear();
  LassEigeneLos();
  fremde_.Setze({}, {}, 0);
  fremdeZaehlen_ = !nurEigene;
  fremdeNamen_ = {};
  fremdeNachNamen_ = false;
  fremdeUeberholt_ = 0;
  walkStart_ = 0;
  vergeblich_ = 0;
  gefundenAb_ = 0;
  for (int teil : {kEigene, kFremde}) {
    koepfe_[teil] = {};
    neu_[teil].clear();
  }
  // The head names the index and holds the parts' lengths and check sums,
  // and its own check sum: a cache cut off, another index's or changed by
  // anyone but its writer is none; a part changed is none on its own (the
  // others' from the piece that changed on: each is checked as it is read).
  const size_t pfad = kKopf.size(), summen = pfad + indexPath_.size() + 2, ende = summen + 8 * 8;
  std::string kopf(ende, '\0');
  if (!quelle || groesse < ende || !quelle(0, ende, kopf.data())) return;
  const std::string_view bytes = kopf;
  if (!bytes.starts_with(kKopf) || bytes.substr(pfad, indexPath_.size()) != indexPath_ ||
      bytes.substr(summen - 2, 2) != "\r\n" || U64At(bytes.substr(ende - 8)) != Pruefsumme(bytes.substr(0, ende - 8)))
    return;
  uint64_t feld[7];
  for (int k = 0; k < 7; ++k) feld[k] = U64At(bytes.substr(summen + 8 * k));
  const Kopf eigene{feld[0], feld[1], feld[2]};
  const Kopf fremde{feld[3], feld[4], 0};
  const uint64_t stuecke = feld[5], tafelSumme = feld[6];
  constexpr uint64_t kTafelZeile = 12;
  // Every piece holds a byte at least; the rest of the file holds the parts,
  // the table and the end.
  if (eigene.laenge > kStellen || fremde.laenge > kStellen || stuecke > fremde.laenge ||
      groesse - ende != eigene.laenge + fremde.laenge + kTafelZeile * stuecke + 8)
    return;
  // Memory of the heap, not fresh from the system: where the part is read
  // again in one process it takes the same pages again, whose first touch
  // would cost more than reading the part into them.
  eigene_.reset(new (std::nothrow) char[static_cast<size_t>(eigene.laenge)]);
  eigeneLaenge_ = eigene_ ? static_cast<size_t>(eigene.laenge) : 0;
  if (!eigene_ || !quelle(ende, eigeneLaenge_, eigene_.get())) {
    LassEigeneLos();
    return;
  }
  koepfe_[kEigene] = eigene;
  NimmEigene();
  // The others' part: its table of pieces and the end its writer reached,
  // after it. Its pieces are read where they are asked.
  const uint64_t anfang = ende + eigene.laenge;
  std::string tafel(static_cast<size_t>(kTafelZeile * stuecke + 8), '\0');
  if (!quelle(anfang + fremde.laenge, tafel.size(), tafel.data())) return;
  const std::string_view zeilen = std::string_view(tafel).substr(0, tafel.size() - 8);
  if (Pruefsumme(zeilen) != tafelSumme ||
      U64At(std::string_view(tafel).substr(zeilen.size())) != U64At(bytes.substr(ende - 8)))
    return;
  std::vector<CacheStuecke::Kopf> koepfe(static_cast<size_t>(stuecke));
  for (size_t k = 0; k < koepfe.size(); ++k) {
    const char* zeile = zeilen.data() + kTafelZeile * k;
    uint32_t laenge = 0;
    for (int b = 3; b >= 0; --b) laenge = (laenge << 8) | static_cast<unsigned char>(zeile[b]);
    koepfe[k] = {laenge, U64At(zeile + 4)};
  }
  if (!fremde_.Setze(
          [quelle, anfang](uint64_t at, size_t laenge, char* ziel) { return quelle(anfang + at, laenge, ziel); },
          std::move(koepfe), fremde.laenge))
    return;
  koepfe_[kFremde] = fremde;
}

void CLaborNrCache::LassEigeneLos() {
  eigene_.reset();
  eigeneLaenge_ = 0;
}

void CLaborNrCache::NimmEigene() {
  const Kopf kopf = koepfe_[kEigene];
  const std::string_view bytes = Eigene();
  // No entry is shorter than this: a head that counts more is not believed
  // (nor room made for them).
  constexpr uint64_t kKuerzester = 14;
  bool ganz = kopf.eintraege <= kopf.laenge / kKuerzester && Pruefsumme(bytes) == kopf.summe;
  if (ganz) namen_.Reserve(static_cast<size_t>(kopf.eintraege));
  const auto nameAt = NameAt();
  uint64_t eintraege = 0;
  for (size_t at = 0; ganz && at < bytes.size();) {
    const uint32_t place = static_cast<uint32_t>(kEigene) << kStelle | static_cast<uint32_t>(at);
    std::string_view coded;
    Eintrag eintrag;
    ganz = ReadEntry(bytes, at, coded, eintrag) && IsEigene(eintrag.veriId) && ++eintraege <= kopf.eintraege;
    if (ganz && namen_.Insert(coded, place, nameAt) != place) ++ueberholt_;
    if (ganz && gesucht_ && gesucht_->Hat(eintrag.nummer)) gesuchte_.push_back(place);
  }
  if (!ganz || eintraege != kopf.eintraege) {
    // The names taken lead nowhere.
    namen_ = {};
    ueberholt_ = 0;
    gesuchte_.clear();
    LassEigeneLos();
    koepfe_[kEigene] = {};
  }
}

void CLaborNrCache::FindeFremdeNachNamen() const {
  if (!fremdeZaehlen_ || fremdeNachNamen_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(fremdeNachNamenMutex_);
  if (fremdeNachNamen_.load(std::memory_order_relaxed)) return;
  const Kopf kopf = koepfe_[kFremde];
  constexpr uint64_t kKuerzester = 14;
  bool ganz = kopf.eintraege <= kopf.laenge / kKuerzester;
  if (ganz) fremdeNamen_.Reserve(static_cast<size_t>(kopf.eintraege));
  const auto nameAt = NameAt();
  uint64_t eintraege = 0;
  // An entry of the others' part whose name an entry of the own part or one
  // learnt has is out of force, as is one of a name earlier in the part.
  ganz = ganz && fremde_.JedesStueck([&](uint64_t anfang, std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
      const uint32_t place = static_cast<uint32_t>(kFremde) << kStelle | static_cast<uint32_t>(anfang + at);
      std::string_view coded;
      Eintrag eintrag;
      if (!ReadEntry(bytes, at, coded, eintrag) || IsEigene(eintrag.veriId) || ++eintraege > kopf.eintraege)
        return false;
      if (fremdeNamen_.Insert(coded, place, nameAt) != place ||
          (namen_.size() > 0 && namen_.Find(coded, nameAt) != NameTable::npos))
        ++fremdeUeberholt_;
    }
    return true;
  });
  // A part not whole is as none from here on: its names lead nowhere.
  if (!ganz || eintraege != kopf.eintraege) fremde_.Verliere();
  fremdeNachNamen_.store(true, std::memory_order_release);
}

void CLaborNrCache::ReleaseFremde() const {
  walkStart_ = fremde_.Vorne();
  fremde_.LassLos();
}

void CLaborNrCache::ParseText(std::string_view text) {
  // Its entries are all taken into those learnt: there is no part left to
  // read.
  Lies({}, 0, false);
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

bool CLaborNrCache::EintragAt(uint32_t place, std::string_view coded, Eintrag& eintrag, Folge& folge) const {
  const bool fremd = static_cast<int>(place >> kStelle) == kFremde;
  if (fremd && !fremdeZaehlen_) return false;
  size_t stueck = folge.stueck;
  const std::string_view bytes = fremd ? fremde_.Ab(place & kStellen, stueck) : Ab(place);
  if (!StartsWithName(bytes, coded)) return false;
  const char* ende = bytes.data() + coded.size();
  if (!ReadFields(ende, bytes.data() + bytes.size(), eintrag)) return false;
  // The entry ends within its part: the place after it keeps the part.
  folge = {kennung_, place + static_cast<uint32_t>(ende - bytes.data()), static_cast<uint32_t>(stueck)};
  return true;
}

bool CLaborNrCache::NachNamen(std::string_view coded, bool mitFremden, Eintrag& eintrag, Folge& folge) const {
  const auto nameAt = NameAt();
  size_t found = namen_.Find(coded, nameAt);
  if (found == NameTable::npos && mitFremden && fremdeZaehlen_) {
    FindeFremdeNachNamen();
    found = fremdeNamen_.Find(coded, nameAt);
  }
  return found != NameTable::npos && EintragAt(static_cast<uint32_t>(found), coded, eintrag, folge);
}

bool CLaborNrCache::SucheFremdeAb(uint64_t at, uint64_t bis, std::string_view coded, Eintrag& eintrag, Folge& folge,
                                  uint64_t& gelesen) const {
  size_t stueck = folge.cache == kennung_ ? folge.stueck : 0;
  while (at < bis) {
    const std::string_view bytes = fremde_.Ab(at, stueck);
    if (bytes.empty()) return false;
    // Each piece ends where an entry ends.
    size_t k = 0;
    for (; k < bytes.size() && at + k < bis; ++gelesen) {
      if (StartsWithName(bytes.substr(k), coded)) {
        const char* ende = bytes.data() + k + coded.size();
        if (!ReadFields(ende, bytes.data() + bytes.size(), eintrag)) return false;
        folge = {kennung_,
                 static_cast<uint32_t>(kFremde) << kStelle | static_cast<uint32_t>(at + (ende - bytes.data())),
                 static_cast<uint32_t>(stueck)};
        gefundenAb_.store(at + k, std::memory_order_relaxed);
        return true;
      }
      if (!SkipEntry(bytes, k)) return false;
    }
    // As far as it looks.
    if (k < bytes.size()) return false;
    at += k;
  }
  return false;
}

bool CLaborNrCache::SucheFremde(std::string_view coded, Eintrag& eintrag, Folge& folge) const {
  if (!fremdeZaehlen_) return false;
  // The walk's threads take their names a stretch at a time, in turn, in
  // the order of the listing, which is the order the part keeps them in: a
  // thread's next name is a little further on from where another thread
  // last found one, or else from its own last, or from where walks came.
  const bool imTeil = folge.cache == kennung_ && static_cast<int>(folge.place >> kStelle) == kFremde;
  // Never behind where the walk came before its pieces were let go.
  const uint64_t eigene = imTeil ? std::max<uint64_t>(folge.place & kStellen, walkStart_) : walkStart_;
  // Up to the end of the piece after the furthest the walk read: a name not
  // found there is looked up by name.
  const uint64_t bis = fremde_.EndeDesNaechsten(std::max(eigene, fremde_.Vorne()));
  // A stretch of another thread's at most.
  constexpr uint64_t kStrecke = 4096;
  uint64_t gelesen = 0;
  const uint64_t andere = gefundenAb_.load(std::memory_order_relaxed);
  if ((andere > eigene && SucheFremdeAb(andere, std::min(bis, andere + kStrecke), coded, eintrag, folge, gelesen)) ||
      SucheFremdeAb(eigene, bis, coded, eintrag, folge, gelesen))
    return true;
  // The entries gone through in vain count.
  vergeblich_.fetch_add(gelesen, std::memory_order_relaxed);
  return false;
}

bool CLaborNrCache::Letzter(std::string_view name, Eintrag& eintrag, bool mitFremden) const {
  char buffer[256];
  const std::string_view coded = CodeName(name, buffer);
  // A walk of its own, new: the name is looked up.
  Folge neu;
  if (coded.empty() || !NachNamen(coded, mitFremden, eintrag, neu)) return false;
  eintrag.name = name;
  return true;
}

bool CLaborNrCache::EinEintrag(std::string_view name, Eintrag& eintrag, Folge& folge) const {
  char buffer[256];
  const std::string_view coded = CodeName(name, buffer);
  if (coded.empty()) return false;
  // Where the walk found its last entry the next is often the one asked;
  // else the own and learnt by name, then the others' part on from where
  // the walk is. A name not there has no entry there, or the walk is not in
  // the part's order: a walk is told none (its file is read) until such
  // looks took about as long as going through the part once to find its
  // entries by name; a look-up by name goes through it at once.
  const bool walk = folge.cache == kennung_;
  bool gefunden = (walk && EintragAt(folge.place, coded, eintrag, folge)) || NachNamen(coded, false, eintrag, folge);
  if (!gefunden && fremdeZaehlen_) {
    if (fremdeNachNamen_.load(std::memory_order_acquire))
      gefunden = NachNamen(coded, true, eintrag, folge);
    else
      gefunden = SucheFremde(coded, eintrag, folge) ||
                 ((!walk || vergeblich_.load(std::memory_order_relaxed) >= koepfe_[kFremde].eintraege) &&
                  NachNamen(coded, true, eintrag, folge));
  }
  if (!gefunden) return false;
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
  if (!Letzter(name, eintrag, false)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::KenntNummer(std::string_view name, const LaborNrKopf& kopf) const {
  Eintrag eintrag;
  return Letzter(name, eintrag, false) && eintrag.veriId == kopf.veriId && eintrag.nummer == kopf.nummer;
}

void CLaborNrCache::Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  Merke(name, stamp, kopf, Anlass::kGelesen);
}

void CLaborNrCache::MerkeNummer(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  Merke(name, stamp, kopf, Anlass::kNummer);
}

void CLaborNrCache::MerkeAusGang(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  Merke(name, stamp, kopf, Anlass::kGang);
}

void CLaborNrCache::Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf,
                          Anlass anlass) {
  if (stamp.inode == 0 || !kopf.ganz || !Schreibbar(name) || !Schreibbar(kopf.veriId) || !Schreibbar(kopf.nummer))
    return;
  platform::FileStamp eintrag = stamp;
  Eintrag bekannt;
  if (!platform::IsSettled(stamp, settledBeforeNs_)) {
    // Changed too recently to be told by its stamp: not remembered. But
    // what an older entry says the file held must not outlive it (Zuletzt
    // would hold a number the file no longer has), and a number wanted
    // later is kept: an entry no file's stamp ever matches says what it
    // holds now.
    const std::optional<LaborNrKopf> zuletzt = Zuletzt(name);
    if (zuletzt ? *zuletzt == kopf : anlass != Anlass::kNummer) return;
    eintrag.ctimeNs = kNieGesehen;
  } else if (Letzter(name, bekannt, !IsEigene(kopf.veriId)) && bekannt.stamp == stamp &&
             bekannt.veriId == kopf.veriId && bekannt.nummer == kopf.nummer) {
    // Known as it is (no entry of the others' part is of the plant). A
    // start's walk read the file all the same where its entry is one of the
    // others' part: not where the walk looks for it. Such entries go where
    // the walk takes their files once the cache is written in its order.
    char buffer[256];
    if (anlass == Anlass::kGang && !IsEigene(kopf.veriId) &&
        namen_.Find(CodeName(name, buffer), NameAt()) == NameTable::npos)
      umzustellen_ = true;
    return;
  }
  // The others' entries are written back with it: they count.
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
  // An entry of the others' part of the name is out of force now (one of a
  // part not yet gone through is found so when it is).
  if (fremdeNachNamen_ && fremdeNamen_.Find(nameAt(place), nameAt) != NameTable::npos) ++fremdeUeberholt_;
}

void CLaborNrCache::Reserve(size_t fremdeDateien) {
  // About what an entry of a name the programs give takes; memory reserved
  // and not written to costs nothing.
  constexpr size_t kEintrag = 48;
  neu_[1].reserve(neu_[1].size() + std::min<size_t>(fremdeDateien, kStellen / kEintrag) * kEintrag);
}

void CLaborNrCache::ForEachInForce(std::initializer_list<int> teile,
                                   const std::function<void(const Eintrag&, int teil)>& eintrag) const {
  const auto nameAt = NameAt();
  for (int teil : teile) {
    if (teil == kFremde) {
      if (!fremdeZaehlen_) continue;
      // What of the part is out of force is known once it was gone through.
      FindeFremdeNachNamen();
    }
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
      if (teil == kFremde ? fremdeUeberholt_ != 0 && (namen_.Find(coded, nameAt) != NameTable::npos ||
                                                      fremdeNamen_.Find(coded, nameAt) != place)
                          : ueberholt_ != 0 && namen_.Find(coded, nameAt) != place)
        continue;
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

void CLaborNrCache::ForEachGesuchte(const std::function<void(const Eintrag&)>& eintrag) const {
  const auto nameAt = NameAt();
  std::string name;
  for (const uint32_t place : gesuchte_) {
    std::string_view coded;
    Eintrag gelesen;
    size_t at = 0;
    // In force where no later entry of its name put it out of force.
    if (!ReadEntry(Ab(place), at, coded, gelesen) || (ueberholt_ != 0 && namen_.Find(coded, nameAt) != place)) continue;
    DecodeName(coded, name);
    gelesen.name = name;
    eintrag(gelesen);
  }
}

CLaborNrCache::Versetzte CLaborNrCache::SucheVersetzte(const Besteht& besteht, const Reihe& reihe) const {
  Versetzte versetzt;
  std::string name;
  auto nimm = [&](const Eintrag& e, size_t stelle) {
    const size_t at = versetzt.bytes.size();
    AppendEntry(versetzt.bytes, e.name, e.stamp, e.veriId, e.nummer);
    versetzt.eintraege.push_back({stelle, at, versetzt.bytes.size() - at});
  };
  if (umzustellen_) {
    // Out of the walk's order: behind one the walk takes later.
    size_t weitestes = 0;
    uint64_t n = 0;
    ForEachInForce({kFremde}, [&](const Eintrag& e, int) {
      const uint64_t k = n++;
      DecodeName(e.name, name);
      if (!besteht(name, e.stamp)) return;
      const size_t stelle = reihe(name);
      if (stelle == NameTable::npos) return;
      if (stelle >= weitestes) {
        weitestes = stelle + 1;
        return;
      }
      nimm(e, stelle);
      versetzt.ausDemTeil.push_back(k);
    });
  }
  ForEachInForce({kNeueFremde}, [&](const Eintrag& e, int) {
    DecodeName(e.name, name);
    if (besteht(name, e.stamp)) nimm(e, reihe(name));
  });
  std::stable_sort(versetzt.eintraege.begin(), versetzt.eintraege.end(),
                   [](const Versetzte::Ort& a, const Versetzte::Ort& b) { return a.stelle < b.stelle; });
  return versetzt;
}

std::string CLaborNrCache::Datei(const Besteht& besteht, const Reihe& reihe) const {
  // The parts are written once, in place, after the head; its lengths and
  // check sums follow when they are known (a cache of hundreds of thousands
  // of files is not copied again).
  std::string bytes;
  bytes.reserve(kKopf.size() + indexPath_.size() + 2 + 8 * 8 + eigeneLaenge_ + neu_[0].size() + fremde_.Laenge() +
                neu_[1].size() + 12 * (fremde_.Tafel().size() + 16) + 8);
  bytes.append(kKopf).append(indexPath_).append("\r\n");
  const size_t summen = bytes.size();
  bytes.append(8 * 8, '\0');
  Kopf koepfe[2];
  std::vector<CacheStuecke::Kopf> tafel;
  std::string name;
  // The entries in force that `besteht` keeps; `geschrieben` is told after
  // each (it counts them, and ends a piece where one is long enough).
  auto schreibe = [&](std::initializer_list<int> teile, const std::function<void()>& geschrieben) {
    ForEachInForce(teile, [&](const Eintrag& gelesen, int) {
      DecodeName(gelesen.name, name);
      if (!besteht(name, gelesen.stamp)) return;
      AppendEntry(bytes, gelesen.name, gelesen.stamp, gelesen.veriId, gelesen.nummer);
      geschrieben();
    });
  };
  size_t anfang = bytes.size();
  schreibe({kEigene, kNeueEigene}, [&] { ++koepfe[kEigene].eintraege; });
  koepfe[kEigene].laenge = bytes.size() - anfang;
  koepfe[kEigene].summe = Pruefsumme(std::string_view(bytes).substr(anfang));
  anfang = bytes.size();
  if (!fremdeZaehlen_) {
    // A report's, which the others' did not count for: as it was read, a
    // piece at a time, the copy is all the memory it takes. Should a piece
    // no longer be as the table says, the others' entries are not kept.
    if (fremde_.JedesStueck([&](uint64_t, std::string_view stueck) {
          bytes.append(stueck);
          return true;
        })) {
      koepfe[kFremde] = koepfe_[kFremde];
      tafel = fremde_.Tafel();
    } else {
      bytes.resize(anfang);
    }
  } else {
    // In pieces: each ends with the first entry that reaches kStueck bytes.
    size_t stueck = anfang;
    auto schliesse = [&] {
      tafel.push_back(
          {static_cast<uint32_t>(bytes.size() - stueck), Pruefsumme(std::string_view(bytes).substr(stueck))});
      stueck = bytes.size();
    };
    // After each entry written.
    auto naechstes = [&] {
      ++koepfe[kFremde].eintraege;
      if (bytes.size() - stueck >= CacheStuecke::kStueck) schliesse();
    };
    // A walk looks for an entry on from where it found the last one: those
    // learnt since go among the part's where the walk takes their files
    // (the part keeps the order of an earlier walk), and so do those of the
    // part that stand out of that order (a walk read their files all the
    // same: MerkeAusGang); else each would be looked for in vain at every
    // start, its file read again.
    const Versetzte versetzt = reihe && fremde_.Laenge() > 0 ? SucheVersetzte(besteht, reihe) : Versetzte();
    if (versetzt.eintraege.empty()) {
      schreibe({kFremde, kNeueFremde}, naechstes);
    } else {
      size_t weiter = 0, uebergangen = 0;
      // Those the walk takes before `vor` (all: those it does not take too).
      auto nimmVersetzte = [&](size_t vor, bool alle = false) {
        for (; weiter < versetzt.eintraege.size() && (alle || versetzt.eintraege[weiter].stelle < vor); ++weiter) {
          const Versetzte::Ort& v = versetzt.eintraege[weiter];
          bytes.append(versetzt.bytes, v.at, v.laenge);
          naechstes();
        }
      };
      uint64_t n = 0;
      ForEachInForce({kFremde}, [&](const Eintrag& e, int) {
        const uint64_t k = n++;
        if (uebergangen < versetzt.ausDemTeil.size() && versetzt.ausDemTeil[uebergangen] == k) {
          ++uebergangen;
          return;
        }
        DecodeName(e.name, name);
        if (!besteht(name, e.stamp)) return;
        // One the walk does not take stays where it is.
        if (const size_t stelle = reihe(name); stelle != NameTable::npos) nimmVersetzte(stelle);
        AppendEntry(bytes, e.name, e.stamp, e.veriId, e.nummer);
        naechstes();
      });
      nimmVersetzte(NameTable::npos, true);
    }
    if (bytes.size() > stueck) schliesse();
  }
  koepfe[kFremde].laenge = bytes.size() - anfang;
  std::string zeilen;
  for (const CacheStuecke::Kopf& stueck : tafel) {
    for (int k = 0; k < 4; ++k) zeilen += static_cast<char>(stueck.laenge >> (8 * k));
    AppendU64(zeilen, stueck.summe);
  }
  bytes.append(zeilen);
  std::string kopf;
  for (const uint64_t feld :
       {koepfe[kEigene].eintraege, koepfe[kEigene].laenge, koepfe[kEigene].summe, koepfe[kFremde].eintraege,
        koepfe[kFremde].laenge, uint64_t{tafel.size()}, Pruefsumme(zeilen)})
    AppendU64(kopf, feld);
  bytes.replace(summen, kopf.size(), kopf);
  kopf.clear();
  AppendU64(kopf, Pruefsumme(std::string_view(bytes).substr(0, summen + 7 * 8)));
  bytes.replace(summen + 7 * 8, 8, kopf);
  // The end its writer reached.
  bytes.append(kopf);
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

void CLaborNrCache::SaveIfChanged(const Besteht& besteht, const Reihe& reihe) const {
  if (!Enabled() || !(changed_ || (umzustellen_ && reihe)) || indexPath_.empty() ||
      indexPath_.find_first_of("\r\n") != std::string::npos)
    return;
  // Nobody else may change what the programs believe of the files: the
  // folder and the file are the user's alone, or the cache is not kept.
  platform::PrivateFolder ordner;
  if (computer_.empty() || !ordner.Open(folder_, true)) return;
  const std::string datei = ordner.PathOf(Name());
  if (!platform::WriteFileAtomically(datei, Datei(besteht, reihe))) return;
  platform::MakeOwnerOnly(datei);
  // The cache of this index under its earlier name, which named no
  // computer, is of no use to anyone.
  platform::RemoveFileIfPresent(ordner.PathOf("labornummern-" + Kennung(indexPath_)));
}
