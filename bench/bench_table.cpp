#include "bench/bench_table.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
// figures may be below zero).
std::string Number(double value) {
  char buffer[32];
  const double size = std::abs(value);
  const int decimals = size >= 100 || size == 0 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal) {
  const double ref = referenceSamples.Median();
  const std::string ratio = ref > 0 ? Number(measured.Median() / ref) : std::string("-");
  std::printf("ROW\t%.*s\t%.*s\t%s\t%s\t%s\t%s\t%.*s\t%s\t%.*s\n", static_cast<int>(what.size()), what.data(),
              static_cast<int>(reference.size()), reference.data(), Number(referenceSamples.Min()).c_str(),
              Number(ref).c_str(), Number(measured.Min()).c_str(), Number(measured.Median()).c_str(),
              static_cast<int>(unit.size()), unit.data(), ratio.c_str(), static_cast<int>(goal.size()), goal.data());
  std::fflush(stdout);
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
