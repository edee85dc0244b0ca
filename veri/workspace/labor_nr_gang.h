#pragma once
// The walk through files of the lab-number folder in the order the cache
// keeps them (labor_nr_cache.h), side by side: the files no index names at
// `veri`'s start, the files of the index and those no index names for a
// report. A file the cache knows by the stamp it has now is not read.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/file_stamp.h"
#include "platform/parallel.h"
#include "veri/workspace/labor_nr_cache.h"

// The walk's runs: each run asks the cache's entries of its files in their
// order, before any stamp of the run, so that the run after it goes on in the
// cache right where this one ended, whichever thread takes it, and finds its
// first entry there as the others (a thread going on from its own last run
// would look for it further back).
template <typename NameAt, typename Genuegt>
class GangDerLaeufe {
 public:
  GangDerLaeufe(const CLaborNrCache& cache, const platform::OpenFolder& offen, size_t count,
                const CLaborNrCache::Folge& weiter, NameAt& nameAt, Genuegt& genuegt,
                const std::function<void(size_t)>& lies)
      : cache_(cache),
        offen_(offen),
        nameAt_(nameAt),
        genuegt_(genuegt),
        lies_(lies),
        anschluesse_(new Anschluss[(count + platform::kRun - 1) / platform::kRun + 1]),
        runs_((count + platform::kRun - 1) / platform::kRun) {
    anschluesse_[0].folge = weiter;
    anschluesse_[0].bereit = true;
  }

  // Looks at the files of the run.
  void Lauf(size_t from, size_t to) {
    thread_local CLaborNrCache::Folge folge;
    const size_t run = from / platform::kRun;
    // The run before it may still be at its entries: then the nearest
    // before that which is done (the thread's own last run lies further
    // back).
    for (size_t r = run + 1; r-- > 0 && r + kZurueck > run;) {
      if (anschluesse_[r].bereit.load(std::memory_order_acquire)) {
        folge = anschluesse_[r].folge;
        break;
      }
    }
    CLaborNrCache::Eintrag eintraege[platform::kRun];
    bool genug[platform::kRun];
    for (size_t i = from; i < to; ++i)
      genug[i - from] = cache_.EinEintrag(nameAt_(i), eintraege[i - from], folge) && genuegt_(eintraege[i - from]);
    anschluesse_[run + 1].folge = folge;
    anschluesse_[run + 1].bereit.store(true, std::memory_order_release);
    for (size_t i = from; i < to; ++i) {
      if (genug[i - from]) {
        const std::optional<platform::FileStamp> stamp = offen_.StampOf(nameAt_(i));
        if (stamp && *stamp == eintraege[i - from].stamp) continue;
      }
      lies_(i);
    }
  }

  // Where the walk ended: after the last run that is done.
  CLaborNrCache::Folge Ende() const {
    size_t r = runs_;
    while (r > 0 && !anschluesse_[r].bereit.load(std::memory_order_acquire)) --r;
    return anschluesse_[r].folge;
  }

 private:
  // How many runs back a run looks for where the walk came.
  static constexpr size_t kZurueck = 8;
  // Where each run's walk ended, for the run after it.
  struct Anschluss {
    std::atomic<bool> bereit{false};
    CLaborNrCache::Folge folge;
  };

  const CLaborNrCache& cache_;
  const platform::OpenFolder& offen_;
  NameAt& nameAt_;
  Genuegt& genuegt_;
  const std::function<void(size_t)>& lies_;
  const std::unique_ptr<Anschluss[]> anschluesse_;
  const size_t runs_;
};

// Looks at the files nameAt(0) to nameAt(count - 1) on up to `threads`
// threads of the team (a walk in stretches keeps its threads from one
// stretch to the next): one whose entry in the cache is enough
// (`genuegt(eintrag)`: what it held tells all that is wanted of it) and
// whose stamp is still the entry's is passed over; every other is given to
// lies(k), to be read at once (its stamp comes with its bytes). The cache's
// entries are asked a run of files at a time, in their order
// (GangDerLaeufe). `weiter` is where the walk of the files before these
// ended (a walk in stretches, as `veri`'s start walks the files no index
// names), and becomes where this one ends.
template <typename NameAt, typename Genuegt>
void SchaueAn(const CLaborNrCache& cache, const platform::OpenFolder& offen, size_t count, platform::ThreadTeam& team,
              size_t threads, CLaborNrCache::Folge& weiter, NameAt nameAt, Genuegt genuegt,
              const std::function<void(size_t)>& lies) {
  if (count == 0) return;
  GangDerLaeufe<NameAt, Genuegt> gang(cache, offen, count, weiter, nameAt, genuegt, lies);
  team.ForEachRun(count, threads, [&](size_t from, size_t to) { gang.Lauf(from, to); });
  weiter = gang.Ende();
}

// The same, each run's files taken in their order on this thread as soon
// as the run was looked at (fertig(from, to), after lies(k) of each of its
// files that was given to be read), while the other threads look on; the
// walk ends where `fertig` returns false (platform::ForEachRunInOrder): a
// walk that stops once it found what it looks for looks at little more than
// the files up to there, all of them side by side from the first on.
template <typename NameAt, typename Genuegt, typename Fertig>
void SchaueAn(const CLaborNrCache& cache, const platform::OpenFolder& offen, size_t count, size_t threads,
              CLaborNrCache::Folge& weiter, NameAt nameAt, Genuegt genuegt, const std::function<void(size_t)>& lies,
              Fertig fertig) {
  if (count == 0) return;
  GangDerLaeufe<NameAt, Genuegt> gang(cache, offen, count, weiter, nameAt, genuegt, lies);
  platform::ForEachRunInOrder(
      count, threads, [&](size_t from, size_t to) { gang.Lauf(from, to); }, fertig);
  weiter = gang.Ende();
}
