#include "bench/bench_table.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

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

}  // namespace

bool FloorAboveTheWork(const Samples& floor, const Samples& work) {
  const double apart = floor.Median() - work.Median();
  return apart > kChanceSpreads * std::hypot(MedianSpread(floor), MedianSpread(work));
}

std::string RatioText(const Row& row) {
  const double reference = row.referenceSamples.Median();
  return reference > 0 ? Number(row.measured.Median() / reference) : std::string("-");
}

std::string Verdict(const Row& row) {
  if (row.goal.empty()) return {};
  const std::optional<Ziel> ziel = ParseGoal(row.goal);
  // The ratio as printed: the verdict says what a reader of the row sees.
  const std::optional<double> ratio = ParseNumber(RatioText(row));
  if (!ziel || !ratio) return "?";
  // Work never costs less than its floor: a floor above it beyond chance was
  // not measured the way the work goes, and would let any regression pass.
  if (row.judgesFloor && *ratio < 1 && FloorAboveTheWork(row.referenceSamples, row.measured))
    return "NO (floor above the work)";
  if (Met(*ziel, *ratio)) return "yes";
  // A goal of at most so many times the reference leaves room for work above
  // it; where the floor of the work the measured adds may cost more than
  // that, the floor itself misses the goal.
  const bool atMost = ziel->op == "<=" || ziel->op == "<";
  const double room = (ziel->limit - 1) * row.referenceSamples.Median();
  if (atMost && !row.floor.values.empty() && row.aboveFloor * row.floor.Median() > room) return "NO (floor)";
  return "NO";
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

void PrintRow(const Row& row) {
  std::fputs(FormatRow(row).c_str(), stdout);
  std::fflush(stdout);
}

void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal) {
  PrintRow(Row{
      std::string(what), std::string(reference), referenceSamples, measured, std::string(unit), std::string(goal), {}});
}

Row AboveFloorRow(std::string what, std::string floorWhat, const Samples& floor, const Samples& above, std::string unit,
                  double limit) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, limit);
  Row row{std::move(what),
          std::move(floorWhat),
          floor,
          above,
          std::move(unit),
          "<= " + std::string(text, error == std::errc() ? end : text),
          {}};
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

size_t HeapInUse() {
  // Freed memory the allocator still keeps does not count; the blocks of the
  // value arenas do.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd + ValueArena::BytesInUse();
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
