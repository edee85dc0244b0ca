#include "bench/bench_table.h"

#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "common/value_arena.h"

namespace bench {

double Samples::Min() const {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Samples::Median() const {
  if (values.empty()) return 0;
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

Samples Samples::Times(double factor) const {
  Samples result = *this;
  for (double& value : result.values) value *= factor;
  return result;
}

Samples Samples::Plus(const Samples& other) const {
  Samples result = *this;
  for (size_t i = 0; i < result.values.size() && i < other.values.size(); ++i) result.values[i] += other.values[i];
  return result;
}

Samples Samples::Minus(const Samples& other) const {
  return Plus(other.Times(-1));
}

Samples Fixed(double value) {
  return {{value}};
}

Samples TimeMs(int runs, const std::function<void()>& step, const std::function<void()>& before) {
  Samples samples;
  for (int i = 0; i < runs; ++i) {
    if (before) before();
    const auto start = std::chrono::steady_clock::now();
    step();
    samples.values.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return samples;
}

namespace {

// Three significant digits at least, no exponent (a difference of two
// figures may be below zero), whatever the locale.
std::string Number(double value) {
  char buffer[64];
  const double size = std::abs(value);
  const int decimals = size >= 100 || size == 0 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("-");
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The goal's comparison and limit ("<= 1.5"); none for a goal that is none.
struct Ziel {
  std::string_view op;
  double limit = 0;
};

std::optional<Ziel> ParseGoal(std::string_view goal) {
  const size_t space = goal.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view op = goal.substr(0, space);
  const std::optional<double> limit = ParseNumber(goal.substr(space + 1));
  if (!limit || (op != "<=" && op != "<" && op != ">=" && op != ">")) return std::nullopt;
  return Ziel{op, *limit};
}

// The value below which the share `p` of the runs lies (interpolated
// between the two runs around it).
double Quantile(const Samples& samples, double p) {
  if (samples.values.empty()) return 0;
  std::vector<double> sorted = samples.values;
  std::sort(sorted.begin(), sorted.end());
  const double place = p * static_cast<double>(sorted.size() - 1);
  const size_t below = static_cast<size_t>(place);
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (place - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

// How far the median of the runs may lie from where it would settle by
// chance: the width of their middle half over the root of their count.
double MedianSpread(const Samples& samples) {
  if (samples.values.empty()) return 0;
  return (Quantile(samples, 0.75) - Quantile(samples, 0.25)) / std::sqrt(static_cast<double>(samples.values.size()));
}

bool Met(const Ziel& ziel, double ratio) {
  if (ziel.op == "<=") return ratio <= ziel.limit;
  if (ziel.op == "<") return ratio < ziel.limit;
  if (ziel.op == ">=") return ratio >= ziel.limit;
  return ratio > ziel.limit;
}

// The rounds' ratios of the measured to the reference; a round whose
// reference is nothing or less is beyond any ratio.
Samples RoundRatios(const Samples& measured, const Samples& reference) {
  Samples ratios;
  for (size_t i = 0; i < measured.values.size(); ++i)
    ratios.values.push_back(reference.values[i] > 0 ? measured.values[i] / reference.values[i]
                                                    : std::numeric_limits<double>::infinity());
  return ratios;
}

// The verdict with a mark in its parentheses ("NO (floor, under load)").
std::string Marked(const std::string& verdict, const char* mark) {
  if (verdict.ends_with(")")) return verdict.substr(0, verdict.size() - 1) + ", " + mark + ")";
  return verdict + " (" + mark + ")";
}

LoadWatch* watching = nullptr;

}  // namespace

bool Paired(const Samples& a, const Samples& b) {
  return a.values.size() == b.values.size() && a.values.size() > 1;
}

bool FloorAboveTheWork(const Samples& floor, const Samples& work) {
  if (Paired(floor, work)) {
    // Round by round, however the machine's speed changed between them.
    const Samples ratios = RoundRatios(work, floor);
    const double below = 1 - ratios.Median();
    return below > kFloorPlace && below > kChanceSpreads * MedianSpread(ratios);
  }
  const double apart = floor.Median() - work.Median();
  return apart > kFloorPlace * floor.Median() &&
         apart > kChanceSpreads * std::hypot(MedianSpread(floor), MedianSpread(work));
}

std::optional<double> Ratio(const Row& row) {
  if (Paired(row.measured, row.referenceSamples)) return RoundRatios(row.measured, row.referenceSamples).Median();
  const double reference = row.referenceSamples.Median();
  if (!(reference > 0)) return std::nullopt;
  return row.measured.Median() / reference;
}

std::string RatioText(const Row& row) {
  const std::optional<double> ratio = Ratio(row);
  return ratio && std::isfinite(*ratio) ? Number(*ratio) : std::string("-");
}

namespace {

std::string UnmarkedVerdict(const Row& row) {
  if (row.goal.empty()) return {};
  const std::optional<Ziel> ziel = ParseGoal(row.goal);
  // The ratio as printed: the verdict says what a reader of the row sees
  // (a ratio beyond any, printed "-", misses every goal of at most).
  const std::optional<double> exact = Ratio(row);
  std::optional<double> ratio = ParseNumber(RatioText(row));
  if (exact && std::isinf(*exact)) ratio = *exact;
  if (!ziel || !ratio) return "?";
  // Work never costs less than its floor: a floor above it beyond chance was
  // not measured the way the work goes, and would let any regression pass.
  if (row.judgesFloor && *ratio < 1 && FloorAboveTheWork(row.referenceSamples, row.measured))
    return "NO (floor above the work)";
  if (Met(*ziel, *ratio)) return "yes";
  // A goal of at most so many times the reference leaves room for work above
  // it; where the floor of the work the measured adds may cost more than
  // that, the floor itself misses the goal (taken in the same rounds: the
  // floor's share of the reference round by round).
  const bool atMost = ziel->op == "<=" || ziel->op == "<";
  if (!atMost || row.floor.values.empty()) return "NO";
  const double floorShare = Paired(row.floor, row.referenceSamples)
                                ? RoundRatios(row.floor, row.referenceSamples).Median()
                                : row.floor.Median() / row.referenceSamples.Median();
  if (row.aboveFloor * floorShare > ziel->limit - 1) return "NO (floor)";
  return "NO";
}

}  // namespace

std::string Verdict(const Row& row) {
  std::string verdict = UnmarkedVerdict(row);
  if (verdict.empty()) return verdict;
  if (row.underLoad) verdict = Marked(verdict, "under load");
  return verdict;
}

std::string FormatRow(const Row& row) {
  std::string line = "ROW";
  for (const std::string& field :
       {row.what, row.reference, Number(row.referenceSamples.Min()), Number(row.referenceSamples.Median()),
        Number(row.measured.Min()), Number(row.measured.Median()), row.unit, RatioText(row), row.goal, Verdict(row)}) {
    // A field holds no separator: a tab or line end would shift the table.
    std::string clean = field;
    std::replace_if(
        clean.begin(), clean.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    line.append("\t").append(clean);
  }
  return line + "\n";
}

Row AsPrinted(const Row& row) {
  Row printed = row;
  if (const std::optional<Load> load = LoadSoFar()) printed.underLoad = printed.underLoad || load->BeyondCores();
  return printed;
}

void PrintRow(const Row& row) {
  std::fputs(FormatRow(AsPrinted(row)).c_str(), stdout);
  std::fflush(stdout);
  if (std::getenv("GRAVIMO_BENCH_ROUNDS")) std::fputs(RoundsText(row).c_str(), stderr);
}

std::string RoundsText(const Row& row) {
  std::string text = "ROUNDS\t" + row.what;
  for (const Samples* samples : {&row.referenceSamples, &row.measured}) {
    text += '\t';
    for (double value : samples->values) text += (text.back() == '\t' ? "" : " ") + Number(value);
  }
  return text + "\n";
}

void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal) {
  PrintRow(Row{
      std::string(what), std::string(reference), referenceSamples, measured, std::string(unit), std::string(goal), {}});
}

std::string ShortNumber(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("-");
}

Row AboveFloorRow(std::string what, std::string floorWhat, const Samples& floor, const Samples& above, std::string unit,
                  double limit) {
  Row row{std::move(what), std::move(floorWhat), floor, above, std::move(unit), "<= " + ShortNumber(limit), {}};
  row.aboveFloor = limit;
  row.judgesFloor = true;
  return row;
}

std::vector<Row> WithFloorRow(const Row& row, const std::string& floorWhat) {
  return {row, AboveFloorRow(row.what + ", above " + row.reference, floorWhat, row.floor,
                             row.measured.Minus(row.referenceSamples), row.unit, row.aboveFloor)};
}

void PrintRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) PrintRow(row);
}

std::optional<unsigned> ReadyTasksIn(std::string_view loadavg) {
  // "0.52 0.58 0.59 3/467 12345": the ready tasks before the "/".
  const size_t slash = loadavg.find('/');
  const size_t space = slash == std::string_view::npos ? slash : loadavg.rfind(' ', slash);
  unsigned ready = 0;
  if (space == std::string_view::npos ||
      std::from_chars(loadavg.data() + space + 1, loadavg.data() + slash, ready).ptr != loadavg.data() + slash ||
      ready == 0)
    return std::nullopt;
  return ready - 1;
}

std::optional<unsigned> ReadyTasksNow() {
  // No memory is taken: the thread asking may run beside a fork.
  const int fd = open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[128];
  const ssize_t got = read(fd, text, sizeof text);
  close(fd);
  if (got <= 0) return std::nullopt;
  return ReadyTasksIn(std::string_view(text, static_cast<size_t>(got)));
}

LoadWatch::LoadWatch() : LoadWatch(ReadyTasksNow, 0, ProbeOn, AllowedCores()) {
  printsCores_ = true;
}

LoadWatch::LoadWatch(Source source, unsigned cores, Prober prober, std::vector<int> probed)
    : source_(std::move(source)), cores_(cores), prober_(std::move(prober)), probed_(std::move(probed)) {
  if (cores_ == 0) {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    cores_ = online > 0 ? static_cast<unsigned>(online) : 1;
  }
  if (const char* loops = std::getenv("GRAVIMO_BENCH_LOOPS")) loops_ = static_cast<unsigned>(std::atoi(loops));
  Sample();
  watching = this;
  thread_ = std::thread([this] {
    if (prober_)
      for (size_t i = 0; i < probed_.size(); ++i) ProbeNext();
    std::unique_lock lock(mutex_);
    for (int tick = 1; !stop_.wait_for(lock, kLoadTick, [this] { return stopped_; }); ++tick) {
      Sample();
      if (prober_ && tick % kProbeTicks == 0) ProbeNext();
    }
  });
}

LoadWatch::~LoadWatch() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stop_.notify_all();
  thread_.join();
  if (watching == this) watching = nullptr;
  const CoreProbes probes = Probes();
  if (!printsCores_ || probes.probes.empty()) return;
  std::string cores;
  for (int core : probed_) {
    if (!cores.empty()) cores += ',';
    cores += std::to_string(core);
  }
  PrintRow(Row{std::string(program_invocation_short_name) + ": a probe on its slowest core (of " + cores + ")",
               "the fastest probe on any",
               Fixed(probes.Fastest()),
               Samples{probes.SlowestCore()},
               "ms",
               "",
               {}});
}

void LoadWatch::Sample() {
  const std::optional<unsigned> ready = source_();
  if (!ready) return;
  sum_ += *ready > loops_ ? *ready - loops_ : 0;
  ++samples_;
}

void LoadWatch::ProbeNext() {
  if (probed_.empty()) return;
  const int core = probed_[nextProbe_++ % probed_.size()];
  if (const std::optional<double> ms = prober_(core)) {
    std::lock_guard lock(probesMutex_);
    probes_.probes.emplace_back(core, *ms);
  }
}

CoreProbes LoadWatch::Probes() const {
  std::lock_guard lock(probesMutex_);
  return probes_;
}

Load LoadWatch::SoFar() const {
  const unsigned long long samples = samples_.load();
  return {samples ? static_cast<double>(sum_.load()) / static_cast<double>(samples) : 0, samples, cores_};
}

std::optional<Load> LoadSoFar() {
  if (!watching) return std::nullopt;
  return watching->SoFar();
}

size_t HeapInUse() {
  // Freed memory the allocator still keeps does not count; the blocks of the
  // value arenas do.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd + ValueArena::BytesInUse();
}

void Fail(std::string_view step, std::string_view why) {
  std::string text = std::string(step) + ": " + std::string(why);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
  std::fflush(stdout);
  std::printf("FAILED\t%s\n", text.c_str());
  std::fflush(stdout);
  std::exit(1);
}

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

int Runs(int fallback) {
  const char* text = std::getenv("GRAVIMO_BENCH_RUNS");
  const int runs = text ? std::atoi(text) : 0;
  return runs > 0 ? runs : fallback;
}

std::vector<int> Sizes(int argc, char** argv, std::vector<int> fallback) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i)
    if (std::atoi(argv[i]) > 0) sizes.push_back(std::atoi(argv[i]));
  return sizes.empty() ? fallback : sizes;
}

}  // namespace bench
