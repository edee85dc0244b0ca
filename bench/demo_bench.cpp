// The demo generator (tools/demo_data.h) making the benchmark plants of
// 10,000 and 50,000 lab numbers, every number with results, which the
// other benchmarks of the run then use (bench/bench_werk.h): the time it
// takes, and the peak memory of the process after each plant against a
// limit that holds at any size. A plant kept from an earlier run
// (GRAVIMO_BENCH_DATEN) is made once more in a folder of its own.
// Run: demo_bench [numbers ...]   (default: 10000 50000)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"

namespace {

constexpr double kLimitMb = 100;

// The peak resident memory of this process so far.
double PeakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;  // kB
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  const std::vector<int> sizes = bench::Sizes(argc, argv, {10000, 50000});
  for (int numbers : sizes) {
    const std::string n = std::to_string(numbers);
    const bench::Werk* werk = nullptr;
    bench::Samples made = bench::TimeMs(1, [&] { werk = &bench::MakeWerk(numbers); });
    // A plant kept from an earlier run is made once more, for the timing.
    if (!werk->made) made = bench::TimeMs(1, [&] { bench::MakeWerkAnew(numbers); });
    const std::string what = "demo generator: plant of " + n + " lab numbers with results";
    bench::PrintRow(what + " made", "-", bench::Fixed(0), made.Times(0.001), "s");
    bench::PrintRow(what + ": peak memory of the process", "limit at any size", bench::Fixed(kLimitMb),
                    bench::Fixed(PeakMb()), "MB", "<= 1");
  }
  return 0;
}
