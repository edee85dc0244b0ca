#include "veri/workspace/labor_nr_cache_stuecke.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr uint64_t kMal = 0x9E3779B97F4A7C15ull;
// Blocks kept for pieces to come: about what a stretch of a walk reads.
constexpr size_t kFrei = 16;

uint64_t Mische(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * kMal;
  return hash ^ (hash >> 29);
}

}  // namespace

Pruefung::Pruefung(uint64_t laenge) : hash_(laenge * kMal) {}

void Pruefung::Add(std::string_view bytes) {
  // An empty piece may have no bytes at all to copy from.
  if (bytes.empty()) return;
  if (imRest_ > 0) {
    const size_t dazu = std::min(bytes.size(), sizeof rest_ - imRest_);
    std::memcpy(rest_ + imRest_, bytes.data(), dazu);
    imRest_ += dazu;
    bytes.remove_prefix(dazu);
    if (imRest_ < sizeof rest_) return;
    uint64_t word;
    std::memcpy(&word, rest_, 8);
    hash_ = Mische(hash_, word);
    imRest_ = 0;
  }
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash_ = Mische(hash_, word);
  }
  imRest_ = bytes.size() - at;
  std::memcpy(rest_, bytes.data() + at, imRest_);
}

uint64_t Pruefung::Summe() const {
  uint64_t rest = 0;
  std::memcpy(&rest, rest_, imRest_);
  return Mische(hash_, rest);
}

uint64_t Pruefsumme(std::string_view bytes) {
  Pruefung pruefung(bytes.size());
  pruefung.Add(bytes);
  return pruefung.Summe();
}

void CacheStuecke::Setze(Quelle quelle, uint64_t laenge) {
  quelle_ = quelle ? std::move(quelle) : Quelle();
  laenge_ = quelle_ ? laenge : 0;
  anfaenge_.clear();
  stuecke_.clear();
  verloren_ = false;
}

bool CacheStuecke::GeheDurch(const std::function<size_t(uint64_t anfang, std::string_view bytes)>& nimm) {
  anfaenge_.clear();
  stuecke_.clear();
  verloren_ = false;
  for (uint64_t anfang = 0; anfang < laenge_;) {
    const size_t laenge = static_cast<size_t>(std::min<uint64_t>(kStueck + kUeberhang, laenge_ - anfang));
    platform::FreshMemory bytes = Block();
    size_t genommen = 0;
    if (bytes.data() && quelle_(anfang, laenge, bytes.data())) {
      anfaenge_.push_back(anfang);
      Stueck& stueck = stuecke_.emplace_back();
      stueck.bytes = std::move(bytes);
      stueck.laenge = laenge;
      stueck.geladen = stueck.bytes.data();
      genommen = nimm(anfang, {stueck.bytes.data(), laenge});
      if (genommen > 0 && genommen <= laenge && (genommen >= kStueck || genommen == laenge)) {
        // What it holds up to its last whole entry: the rest starts the
        // next piece. It goes behind the reading.
        stueck.laenge = genommen;
        stueck.summe = Pruefsumme({stueck.bytes.data(), genommen});
        stueck.geladen = nullptr;
        GibZurueck(std::move(stueck.bytes));
        anfang += genommen;
        continue;
      }
    }
    anfaenge_.clear();
    stuecke_.clear();
    return false;
  }
  return true;
}

const char* CacheStuecke::Lade(size_t k) const {
  std::lock_guard lock(laden_);
  Stueck& stueck = stuecke_[k];
  if (const char* bytes = stueck.geladen.load(std::memory_order_relaxed)) return bytes;
  if (verloren_) return nullptr;
  platform::FreshMemory bytes = Block();
  if (!bytes.data() || !quelle_(anfaenge_[k], stueck.laenge, bytes.data()) ||
      Pruefsumme({bytes.data(), stueck.laenge}) != stueck.summe) {
    GibZurueck(std::move(bytes));
    verloren_ = true;
    return nullptr;
  }
  stueck.bytes = std::move(bytes);
  stueck.geladen.store(stueck.bytes.data(), std::memory_order_release);
  return stueck.bytes.data();
}

std::string_view CacheStuecke::Ab(uint64_t at) const {
  if (at >= laenge_ || anfaenge_.empty() || anfaenge_[0] > at || verloren_.load(std::memory_order_relaxed)) return {};
  const size_t k =
      static_cast<size_t>(std::upper_bound(anfaenge_.begin(), anfaenge_.end(), at) - anfaenge_.begin()) - 1;
  const Stueck& stueck = stuecke_[k];
  const char* bytes = stueck.geladen.load(std::memory_order_acquire);
  if (!bytes && !(bytes = Lade(k))) return {};
  const uint64_t im = at - anfaenge_[k];
  return im < stueck.laenge ? std::string_view(bytes + im, stueck.laenge - static_cast<size_t>(im))
                            : std::string_view();
}

bool CacheStuecke::IstAnfang(uint64_t at) const {
  return std::binary_search(anfaenge_.begin(), anfaenge_.end(), at);
}

void CacheStuecke::LassLos() const {
  for (Stueck& stueck : stuecke_) {
    stueck.geladen = nullptr;
    GibZurueck(std::move(stueck.bytes));
  }
}

platform::FreshMemory CacheStuecke::Block() const {
  {
    std::lock_guard lock(freiMutex_);
    if (!frei_.empty()) {
      platform::FreshMemory block = std::move(frei_.back());
      frei_.pop_back();
      return block;
    }
  }
  return platform::FreshMemory(kStueck + kUeberhang);
}

void CacheStuecke::GibZurueck(platform::FreshMemory block) const {
  if (!block.data()) return;
  std::lock_guard lock(freiMutex_);
  if (frei_.size() < kFrei) frei_.push_back(std::move(block));
}

bool CacheStuecke::Kopiere(const std::function<void(std::string_view)>& strecke) const {
  const platform::FreshMemory bytes(kStueck);
  if (!bytes.data()) return false;
  for (uint64_t at = 0; at < laenge_;) {
    const size_t laenge = static_cast<size_t>(std::min<uint64_t>(kStueck, laenge_ - at));
    if (!quelle_(at, laenge, bytes.data())) return false;
    strecke({bytes.data(), laenge});
    at += laenge;
  }
  return true;
}
