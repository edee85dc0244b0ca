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

bool CacheStuecke::Setze(Quelle quelle, std::vector<Kopf> tafel, uint64_t laenge) {
  quelle_ = {};
  laenge_ = 0;
  tafel_.clear();
  anfaenge_.clear();
  stuecke_.reset();
  verloren_ = false;
  weitestes_ = 0;
  if (!quelle) return laenge == 0 && tafel.empty();
  std::vector<uint64_t> anfaenge;
  anfaenge.reserve(tafel.size());
  uint64_t anfang = 0;
  for (const Kopf& stueck : tafel) {
    if (stueck.laenge == 0 || stueck.laenge > kStueck + kUeberhang) return false;
    anfaenge.push_back(anfang);
    anfang += stueck.laenge;
  }
  if (anfang != laenge) return false;
  quelle_ = std::move(quelle);
  laenge_ = laenge;
  tafel_ = std::move(tafel);
  anfaenge_ = std::move(anfaenge);
  stuecke_ = std::make_unique<Stueck[]>(tafel_.size());
  return true;
}

bool CacheStuecke::Lies(size_t k, char* ziel) const {
  const Kopf& kopf = tafel_[k];
  return ziel && quelle_(anfaenge_[k], kopf.laenge, ziel) && Pruefsumme({ziel, kopf.laenge}) == kopf.summe;
}

const char* CacheStuecke::Lade(size_t k) const {
  std::lock_guard lock(laden_);
  const char* bytes = NimmAuf(k);
  if (!bytes) verloren_ = true;
  return bytes;
}

void CacheStuecke::LadeVoraus(size_t k) const {
  if (k >= tafel_.size() || stuecke_[k].geladen.load(std::memory_order_relaxed) ||
      stuecke_[k].vorausGefragt.exchange(true, std::memory_order_relaxed))
    return;
  std::lock_guard lock(laden_);
  (void)NimmAuf(k);
}

const char* CacheStuecke::NimmAuf(size_t k) const {
  Stueck& stueck = stuecke_[k];
  if (const char* bytes = stueck.geladen.load(std::memory_order_relaxed)) return bytes;
  if (verloren_) return nullptr;
  platform::FreshMemory bytes = Block();
  if (!Lies(k, bytes.data())) {
    GibZurueck(std::move(bytes));
    return nullptr;
  }
  stueck.bytes = std::move(bytes);
  stueck.geladen.store(stueck.bytes.data(), std::memory_order_release);
  return stueck.bytes.data();
}

std::string_view CacheStuecke::Ab(uint64_t at, size_t& k) const {
  if (at >= laenge_ || verloren_.load(std::memory_order_relaxed)) return {};
  // The walk asks mostly within the piece it asked last, or the next.
  if (k >= tafel_.size() || anfaenge_[k] > at || at - anfaenge_[k] >= tafel_[k].laenge) {
    if (k + 1 < anfaenge_.size() && anfaenge_[k + 1] <= at && at - anfaenge_[k + 1] < tafel_[k + 1].laenge)
      ++k;
    else
      k = static_cast<size_t>(std::upper_bound(anfaenge_.begin(), anfaenge_.end(), at) - anfaenge_.begin()) - 1;
  }
  const char* bytes = stuecke_[k].geladen.load(std::memory_order_acquire);
  if (!bytes && !(bytes = Lade(k))) return {};
  for (size_t weitestes = weitestes_.load(std::memory_order_relaxed);
       weitestes < k + 1 && !weitestes_.compare_exchange_weak(weitestes, k + 1, std::memory_order_relaxed);) {
  }
  LadeVoraus(k + 1);
  const uint64_t im = at - anfaenge_[k];
  return std::string_view(bytes + im, tafel_[k].laenge - static_cast<size_t>(im));
}

std::string_view CacheStuecke::Ab(uint64_t at) const {
  size_t k = anfaenge_.size();
  return Ab(at, k);
}

bool CacheStuecke::IstAnfang(uint64_t at) const {
  return std::binary_search(anfaenge_.begin(), anfaenge_.end(), at);
}

uint64_t CacheStuecke::Vorne() const {
  const size_t weitestes = weitestes_.load(std::memory_order_relaxed);
  return weitestes == 0 ? 0 : anfaenge_[weitestes - 1];
}

uint64_t CacheStuecke::EndeDesNaechsten(uint64_t at) const {
  const size_t k = static_cast<size_t>(std::upper_bound(anfaenge_.begin(), anfaenge_.end(), at) - anfaenge_.begin());
  return k + 1 < anfaenge_.size() ? anfaenge_[k + 1] : laenge_;
}

void CacheStuecke::LassLos() const {
  for (size_t k = 0; k < tafel_.size(); ++k) {
    stuecke_[k].geladen = nullptr;
    stuecke_[k].vorausGefragt = false;
    GibZurueck(std::move(stuecke_[k].bytes));
  }
}

bool CacheStuecke::JedesStueck(const std::function<bool(uint64_t anfang, std::string_view bytes)>& stueck) const {
  platform::FreshMemory block = Block();
  for (size_t k = 0; k < tafel_.size(); ++k) {
    if (verloren_ || !Lies(k, block.data())) {
      verloren_ = true;
      GibZurueck(std::move(block));
      return false;
    }
    if (!stueck(anfaenge_[k], {block.data(), tafel_[k].laenge})) {
      GibZurueck(std::move(block));
      return false;
    }
  }
  GibZurueck(std::move(block));
  return !verloren_;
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
