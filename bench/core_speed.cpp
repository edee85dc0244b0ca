/*
 * Times one fixed piece of work on a chosen core and evaluates such timings per core. ProbeOn
 * binds the calling thread, runs Probe once to warm up and once between two readings of the
 * thread's processor clock. AllowedCores yields core numbers to hand to it, and CoreProbes works
 * on the collected pairs.
 */
#include "bench/core_speed.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "bench/bench_table.h"

namespace bench {

namespace {

double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// About half a millisecond on a core of its own; its result is kept so that
// the compiler cannot leave it out.
size_t Probe() {
  // The fixed seed gives the same values on each call, so the input adds no difference between
  // probes.
  std::mt19937 random(7);
  std::vector<double> values(3000);
  for (double& value : values) value = static_cast<double>(random());
  std::sort(values.begin(), values.end());
  std::map<std::string, int> texts;
  for (size_t i = 0; i < 800; ++i) texts[std::to_string(values[i])] += static_cast<int>(i);
  return texts.size();
}

volatile size_t kept = 0;

}  // namespace

std::vector<int> AllowedCores() {
  std::vector<int> cores;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    for (int core = 0; core < CPU_SETSIZE; ++core)
      if (CPU_ISSET(core, &set)) cores.push_back(core);
  }
  if (cores.empty()) {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    for (int core = 0; core < std::max(1L, online); ++core) cores.push_back(core);
  }
  return cores;
}

std::optional<double> ProbeOn(int core) {
  if (core < 0 || core >= CPU_SETSIZE) return std::nullopt;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(core, &set);
  // The thread stays bound to this core after the return.
  if (pthread_setaffinity_np(pthread_self(), sizeof set, &set) != 0) return std::nullopt;
  kept = kept + Probe();
  const double start = ThreadMs();
  kept = kept + Probe();
  return ThreadMs() - start;
}

double CoreProbes::Fastest() const {
  // 0 stands for nothing seen yet, and is the result without probes.
  double fastest = 0;
  for (const auto& [core, ms] : probes)
    if (fastest == 0 || ms < fastest) fastest = ms;
  return fastest;
}

std::vector<double> CoreProbes::SlowestCore() const {
  std::map<int, std::vector<double>> byCore;
  for (const auto& [core, ms] : probes) byCore[core].push_back(ms);
  Samples slowest;
  // Medians decide, so a single outlier picks no core: 0.5, 0.5, 2.0 on core 0 lose to 0.7, 0.7,
  // 0.8 on core 1.
  for (const auto& [core, times] : byCore)
    if (slowest.values.empty() || Samples{times}.Median() > slowest.Median()) slowest.values = times;
  return slowest.values;
}

}  // namespace bench
