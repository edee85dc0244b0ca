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

// Looks at the files nameAt(0) to nameAt(count - 1) on up to `threads`
// threads: one whose entry in the cache is enough (`genuegt(eintrag)`: what
// it held tells all that is wanted of it) and whose stamp is still the
// entry's is passed over; every other is given to lies(k), to be read at once
// (its stamp comes with its bytes). The cache's entries are asked a run of
// files at a time, in their order, before any stamp of the run: the run
// after it then goes on in the cache right where this one ended, whichever
// thread takes it, and finds its first entry there as the others (a thread
// going on from its own last run would look for it further back).
// `weiter` is where the walk of the files before these ended (a walk in
// stretches), and becomes where this one ends.
template <typename NameAt, typename Genuegt>
void SchaueAn(const CLaborNrCache& cache, const platform::OpenFolder& offen, size_t count, size_t threads,
              CLaborNrCache::Folge& weiter, NameAt nameAt, Genuegt genuegt, const std::function<void(size_t)>& lies) {
  if (count == 0) return;
  // How many runs back a run looks for where the walk came.
  constexpr size_t kZurueck = 8;
  // Where each run's walk ended, for the run after it.
  struct Anschluss {
    std::atomic<bool> bereit{false};
    CLaborNrCache::Folge folge;
  };
  const size_t runs = (count + platform::kRun - 1) / platform::kRun;
  const std::unique_ptr<Anschluss[]> anschluesse(new Anschluss[runs + 1]);
  anschluesse[0].folge = weiter;
  anschluesse[0].bereit = true;
  platform::ForEachRun(count, threads, [&](size_t from, size_t to) {
    thread_local CLaborNrCache::Folge folge;
    const size_t run = from / platform::kRun;
    // The run before it may still be at its entries: then the nearest
    // before that which is done (the thread's own last run lies further
    // back).
    for (size_t r = run + 1; r-- > 0 && r + kZurueck > run;) {
      if (anschluesse[r].bereit.load(std::memory_order_acquire)) {
        folge = anschluesse[r].folge;
        break;
      }
    }
    CLaborNrCache::Eintrag eintraege[platform::kRun];
    bool genug[platform::kRun];
    for (size_t i = from; i < to; ++i)
      genug[i - from] = cache.EinEintrag(nameAt(i), eintraege[i - from], folge) && genuegt(eintraege[i - from]);
    anschluesse[run + 1].folge = folge;
    anschluesse[run + 1].bereit.store(true, std::memory_order_release);
    for (size_t i = from; i < to; ++i) {
      if (genug[i - from]) {
        const std::optional<platform::FileStamp> stamp = offen.StampOf(nameAt(i));
        if (stamp && *stamp == eintraege[i - from].stamp) continue;
      }
      lies(i);
    }
  });
  weiter = anschluesse[runs].folge;
}
