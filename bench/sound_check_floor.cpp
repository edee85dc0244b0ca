#include "bench/sound_check_floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/parallel.h"

namespace bench {

namespace {

double Ms(const timeval& user, const timeval& system) {
  return (user.tv_sec + system.tv_sec) * 1e3 + (user.tv_usec + system.tv_usec) / 1e3;
}

}  // namespace

double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Ms(usage.ru_utime, usage.ru_stime);
}

double ChildrenProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return Ms(usage.ru_utime, usage.ru_stime);
}

Zeiten SoundCheckFloor(const std::string& folder, int runs, bool threads) {
  Zeiten zeiten;
  for (int run = 0; run < runs; ++run) {
    const double cpu = ProcessorMs();
    const auto start = std::chrono::steady_clock::now();
    DIR* dir = opendir(folder.c_str());
    if (!dir) std::exit(1);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir))
      if (entry->d_type != DT_DIR) names.emplace_back(entry->d_name);
    std::vector<char> regular(names.size());
    const int fd = dirfd(dir);
    platform::ForEachIndex(names.size(), threads ? platform::ThreadsFor(names.size(), 1024) : 1, [&](size_t i) {
      struct statx status {};
      regular[i] = statx(fd, names[i].c_str(), AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME,
                         &status) == 0 &&
                   S_ISREG(status.stx_mode);
    });
    closedir(dir);
    zeiten.ms.values.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    zeiten.cpuMs.values.push_back(ProcessorMs() - cpu);
    zeiten.files = names.size();
  }
  return zeiten;
}

bool RatioLeavesRoom(const Zeiten& floor, const Samples& alone, double ratio) {
  return kAboveFloor * floor.ms.Median() <= (ratio - 1) * alone.Median();
}

}  // namespace bench
