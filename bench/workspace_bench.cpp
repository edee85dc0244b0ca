// Opens a plant the way `veri` starts (lock, reference lists, plant file,
// reports, catalogue, lab numbers, remembered entries) on demo plants with
// 1,000 and 10,000 lab numbers, through the lab-number index and by scanning
// the folder, and prints the time next to the time it takes merely to read
// the bytes of the same lab-number files.
// Run: workspace_bench [numbers ...]   (default: 1000 10000)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "platform/file_io.h"
#include "tools/demo_data.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The median of kRuns timings of the step, in milliseconds.
double MedianMs(const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    auto start = Clock::now();
    step();
    times.push_back(Ms(start, Clock::now()));
  }
  return Median(times);
}

struct Plant {
  std::string install;
  std::string plantPath;
  std::string index;
  size_t loaded = 0;
};

// The median time of opening the plant (the start up to the main window);
// each run ends without writing anything back, and that end is not timed.
double OpenMs(Plant& plant) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    CVeriApp app;
    app.InitPathsFrom(plant.install);
    auto start = Clock::now();
    if (!app.OpenPlant(plant.plantPath)) std::exit(1);
    times.push_back(Ms(start, Clock::now()));
    plant.loaded = app.laborNummern.size();
    app.laborNummernGeladen = false;
    app.ExitInstance();
  }
  return Median(times);
}

void Measure(const std::string& root, int numbers) {
  DemoOptions options;
  options.dataPath = root + "/daten" + std::to_string(numbers);
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = numbers;
  std::string error;
  if (!MakeDemoData(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  Plant plant;
  plant.install = root + "/install" + std::to_string(numbers);
  fs::create_directories(plant.install);
  fs::create_directory_symlink(options.systemPath, plant.install + "/#systemdaten");
  platform::WriteTextFileAtomically(plant.install + "/datenpfad.txt", options.dataPath + "\n");
  plant.plantPath = options.dataPath + "/#daten/#werke/#" + options.plantId + ".veri";
  plant.index = LaborNrIndexPath(options.dataPath, options.plantId);

  std::vector<std::string> names;
  ReadLaborNrIndex(plant.index, names);
  const std::string folder = options.dataPath + "/#daten/#labornummern/";
  size_t bytes = 0;
  double readMs = MedianMs([&] {
    bytes = 0;
    std::string content;
    for (const auto& name : names) {
      platform::ReadFileBytes(folder + name, content);
      bytes += content.size();
    }
  });
  double indexMs = OpenMs(plant);
  size_t loadedThroughIndex = plant.loaded;

  const std::string kept = plant.index + ".kept";
  platform::RenameReplacing(plant.index, kept);
  double scanMs = OpenMs(plant);
  platform::RenameReplacing(kept, plant.index);

  std::printf(
      "%6d lab numbers (%5.1f MB): reading the files %7.1f ms, opening the plant through the index %7.1f ms "
      "(%.1fx), by folder scan %7.1f ms (%.1fx); %zu and %zu numbers loaded\n",
      numbers, bytes / 1e6, readMs, indexMs, indexMs / readMs, scanMs, scanMs / readMs, loadedThroughIndex,
      plant.loaded);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000};

  std::string root = (fs::temp_directory_path() / "gravimo-bench-XXXXXX").string();
  if (!mkdtemp(root.data())) return 1;
  // Messages (a missing catalogue, say) go to standard error instead of a box.
  for (int numbers : sizes) Measure(root, numbers);
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
