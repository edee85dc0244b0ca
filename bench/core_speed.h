#pragma once
// How fast each core a benchmark may run on does the same small work, now
// and then while it runs. A machine that is itself a guest of a larger one
// may share its cores with other guests: a core then does the same work in
// half again its time or more, for seconds or minutes on end, while no task
// of this machine waits for it (the load average does not show it). Figures
// taken then tell the host, not the program: each benchmark's last row
// gives its slowest core's probes against the fastest.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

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
  // The probes of the core whose median is highest (none without probes).
  std::vector<double> SlowestCore() const;
};

}  // namespace bench
