#pragma once
// The others' part of the lab-number cache file (labor_nr_cache.h) in
// pieces. Beside plants without their indexes it holds hundreds of
// thousands of entries, of which a walk through the folder needs those
// around its place: each piece (some 64 KiB, ending where an entry ends, its
// length and check sum in the file's table of pieces) is read from the file
// when it is first asked, checked as it is read, and let go again behind the
// walk, so the part never lies whole in memory (nor stays with the threads
// that read it: its memory comes from the system, a few blocks reused, and
// goes back to it with the part, platform::FreshMemory). Nothing goes
// through the part ahead of the walk but the piece after the one it came
// to, read while the walk's threads go through that one, so that none of
// them waits for it: a start whose walk asks each entry once reads and
// checks each piece once. A piece that does not hold what the
// table says (another program cut the file or wrote into it) is as none, and
// so is every piece from then on: what was taken of the pieces before it
// stays true, the rest is read from the files.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
  // A piece ends with the first entry that reaches kStueck bytes.
  static constexpr size_t kStueck = 65536;
  // Longer than any entry: no piece is longer than kStueck + kUeberhang.
  static constexpr size_t kUeberhang = 1024;
  // A piece as the table of pieces holds it: its length and check sum.
  struct Kopf {
    uint32_t laenge = 0;
    uint64_t summe = 0;
  };

  // The part of these pieces, read from the source (none: an empty part).
  // False, and an empty part, where the table cannot be the part's: a
  // piece empty or longer than any piece, or the lengths not adding up to
  // `laenge`.
  bool Setze(Quelle quelle, std::vector<Kopf> tafel, uint64_t laenge);
  uint64_t Laenge() const { return laenge_; }
  const std::vector<Kopf>& Tafel() const { return tafel_; }

  // The bytes from `at` on to the end of their piece, in which an entry
  // starting at `at` ends; empty beyond the part, once it was lost, and
  // where the piece does not hold what the table says. `stueck` is where to
  // look first (the piece of the last asked, given back). Several threads
  // may ask at once.
  std::string_view Ab(uint64_t at, size_t& stueck) const;
  std::string_view Ab(uint64_t at) const;
  // Whether a piece starts at `at` (a reader going through the part in
  // order lets the pieces behind it go there).
  bool IstAnfang(uint64_t at) const;
  // Where the furthest piece Ab gave so far starts (0 where none was; not
  // one read ahead), whether let go since or not: how far a walk came.
  uint64_t Vorne() const;
  // Where the piece after the one holding `at` ends (the part's end where
  // there is none).
  uint64_t EndeDesNaechsten(uint64_t at) const;
  // Lets every piece go: not while a view Ab gave is used.
  void LassLos() const;
  // Each piece in its order, read into a block of its own and checked, given
  // to `stueck(anfang, bytes)` (which returns false to stop); false where a
  // piece does not hold what the table says (the part is as none from then
  // on) or `stueck` stopped.
  bool JedesStueck(const std::function<bool(uint64_t anfang, std::string_view bytes)>& stueck) const;
  // Makes the part as none from here on.
  void Verliere() const { verloren_ = true; }

 private:
  struct Stueck {
    platform::FreshMemory bytes;
    std::atomic<const char*> geladen{nullptr};
    std::atomic<bool> vorausGefragt{false};  // a thread took it on to read it ahead
  };
  // The piece read and checked; null when it does not hold what it should
  // (the part is as none from then on).
  const char* Lade(size_t stueck) const;
  // The same of the piece after the one the walk came to, by the first
  // thread that finds it missing; one that does not hold what it should is
  // not told before the walk comes to it (Lade).
  void LadeVoraus(size_t stueck) const;
  // Under `laden_`: the piece, read and checked where it was not yet; null
  // when it does not hold what it should, or the part was lost.
  const char* NimmAuf(size_t stueck) const;
  // Reads the piece into the block and checks it.
  bool Lies(size_t stueck, char* ziel) const;
  // A block for a piece (kStueck + kUeberhang bytes): one let go before
  // where there is one. New pages cost a fault each, and a block given back
  // to the system makes it flush every thread's view of memory: a walk
  // reads its pieces into the same few blocks again and again.
  platform::FreshMemory Block() const;
  void GibZurueck(platform::FreshMemory block) const;

  Quelle quelle_;
  uint64_t laenge_ = 0;
  std::vector<Kopf> tafel_;
  std::vector<uint64_t> anfaenge_;  // of the pieces
  std::unique_ptr<Stueck[]> stuecke_;
  mutable std::mutex laden_;
  mutable std::vector<platform::FreshMemory> frei_;  // blocks let go, at most kFrei
  mutable std::mutex freiMutex_;
  mutable std::atomic<bool> verloren_{false};
  mutable std::atomic<size_t> weitestes_{0};  // the furthest piece Ab gave, plus one
};
