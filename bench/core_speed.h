#pragma once
// How fast each core a benchmark may run on does the same small work, now
// and then while it runs. A machine that is itself a guest of a larger one
// may share its cores with other guests: a core then does the same work in
// half again its time or more, for seconds or minutes on end, while no task
// of this machine waits for it (the load average does not show it). Figures
// taken then tell the host, not the program.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

// A probe slower than this many times the fastest of the run found its core
// slowed by others.
inline constexpr double kSlowProbe = 1.3;

// The cores the calling process may run on (all online ones where that
// cannot be asked).
std::vector<int> AllowedCores();

// Moves the calling thread to the core and times the probe there (sorting,
// a small map of texts: work that slows as a shared core does), as
// processor milliseconds of the thread, so that waiting for the core does
// not count; once untimed first (the core's caches). None where the thread
// cannot be moved there.
std::optional<double> ProbeOn(int core);

// The probes of a run, each with its core.
struct CoreProbes {
  std::vector<std::pair<int, double>> probes;  // core, milliseconds

  double Fastest() const;
  // The probes slower than kSlowProbe times the fastest.
  size_t Slow() const;
  // As many probes as cores at least, and more than one in ten slow.
  bool Uneven(size_t cores) const;
  // The probes of the core whose median is highest (none without probes).
  std::vector<double> SlowestCore() const;
};

}  // namespace bench
