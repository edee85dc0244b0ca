#pragma once
// The others' part of the lab-number cache file (labor_nr_cache.h) in
// pieces. Beside plants without their indexes it holds hundreds of
// thousands of entries, of which a walk through the folder needs those
// around its place: each piece (some 64 KiB, ending where an entry ends) is
// read from the file when it is asked and let go again behind the walk, so
// the part never lies whole in memory (nor stays with the threads that read
// it: its memory comes from the system, a few blocks reused, and goes back
// to it with the part, platform::FreshMemory). The first reading goes through it
// once and learns where each piece starts and what it held; a piece read
// again that no longer holds the same bytes (another program cut the file
// or wrote into it meanwhile) is as none, and so is every piece from then
// on: what was taken of it stays true, the rest is read from the files.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"

// The check sum of bytes given a stretch at a time, the same as of all of
// them at once: any change of them changes it, and it is quick to take of
// megabytes (eight bytes a step).
class Pruefung {
 public:
  // For that many bytes in all.
  explicit Pruefung(uint64_t laenge);
  void Add(std::string_view bytes);
  uint64_t Summe() const;

 private:
  uint64_t hash_;
  char rest_[8] = {};
  size_t imRest_ = 0;
};
uint64_t Pruefsumme(std::string_view bytes);

class CacheStuecke {
 public:
  // Reads `laenge` bytes of the part from `at` on into `ziel`; false where
  // fewer can be had.
  using Quelle = std::function<bool(uint64_t at, size_t laenge, char* ziel)>;
  static constexpr size_t kStueck = 65536;
  // Longer than any entry.
  static constexpr size_t kUeberhang = 1024;

  // The part of that length, read from the source (none: an empty part).
  void Setze(Quelle quelle, uint64_t laenge);
  uint64_t Laenge() const { return laenge_; }

  // The first reading, piece by piece: `nimm(anfang, bytes)` is given the
  // bytes from `anfang` on (at most kStueck + kUeberhang) and returns where
  // the whole entries it took of them end: every entry that starts within
  // the first kStueck bytes, or all that are left. False, and nothing is
  // known of the part, when it takes nothing or the bytes cannot be read.
  // Meanwhile Ab reaches the pieces gone through.
  bool GeheDurch(const std::function<size_t(uint64_t anfang, std::string_view bytes)>& nimm);
  // The bytes from `at` on to the end of their piece, in which an entry
  // starting at `at` ends; empty beyond the part or what was gone through,
  // and where the piece cannot be read as it was. Several threads may ask
  // at once.
  std::string_view Ab(uint64_t at) const;
  // Whether a piece starts at `at` (a reader going through the part in
  // order lets the pieces behind it go there).
  bool IstAnfang(uint64_t at) const;
  // Lets every piece go: not while a view Ab gave is used.
  void LassLos() const;
  // The whole part as the source holds it now, a stretch at a time; false
  // when it cannot be read whole.
  bool Kopiere(const std::function<void(std::string_view)>& strecke) const;

 private:
  struct Stueck {
    uint64_t summe = 0;  // of its bytes at the first reading
    platform::FreshMemory bytes;
    size_t laenge = 0;  // of its bytes (at the first reading, those read)
    std::atomic<const char*> geladen{nullptr};
  };
  // The piece read again; null when it no longer holds what it held.
  const char* Lade(size_t stueck) const;
  // A block for a piece (kStueck + kUeberhang bytes): one let go before
  // where there is one. New pages cost a fault each, and a block given back
  // to the system makes it flush every thread's view of memory: a walk
  // reads its pieces into the same few blocks again and again.
  platform::FreshMemory Block() const;
  void GibZurueck(platform::FreshMemory block) const;

  Quelle quelle_;
  uint64_t laenge_ = 0;
  std::vector<uint64_t> anfaenge_;  // of the pieces, growing while gone through
  mutable std::deque<Stueck> stuecke_;
  mutable std::mutex laden_;
  mutable std::vector<platform::FreshMemory> frei_;  // blocks let go, at most kFrei
  mutable std::mutex freiMutex_;
  mutable std::atomic<bool> verloren_{false};
};
