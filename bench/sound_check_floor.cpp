#include "bench/sound_check_floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/parallel.h"

namespace bench {

namespace {

double Ms(const timeval& user, const timeval& system) {
  return (user.tv_sec + system.tv_sec) * 1e3 + (user.tv_usec + system.tv_usec) / 1e3;
}

// The stamp of each named file of the open folder, side by side.
void StampEach(int fd, const std::vector<std::string>& names, bool threads) {
  std::vector<char> regular(names.size());
  platform::ForEachIndex(names.size(), threads ? platform::ThreadsFor(names.size(), 1024) : 1, [&](size_t i) {
    struct statx status {};
    regular[i] = statx(fd, names[i].c_str(), AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME,
                       &status) == 0 &&
                 S_ISREG(status.stx_mode);
  });
}

// Each run of the look, timed in wall and processor time.
template <typename Look>
Zeiten Timed(int runs, Look look) {
  Zeiten zeiten;
  for (int run = 0; run < runs; ++run) {
    const double cpu = ProcessorMs();
    const auto start = std::chrono::steady_clock::now();
    zeiten.files = look();
    zeiten.ms.values.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    zeiten.cpuMs.values.push_back(ProcessorMs() - cpu);
  }
  return zeiten;
}

}  // namespace

void Zeiten::Append(const Zeiten& other) {
  ms.values.insert(ms.values.end(), other.ms.values.begin(), other.ms.values.end());
  cpuMs.values.insert(cpuMs.values.end(), other.cpuMs.values.begin(), other.cpuMs.values.end());
  files = other.files;
}

Zeiten Zeiten::Minus(const Zeiten& other) const {
  return {ms.Minus(other.ms), cpuMs.Minus(other.cpuMs), files - std::min(files, other.files)};
}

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
  return Timed(runs, [&] {
    DIR* dir = opendir(folder.c_str());
    if (!dir) std::exit(1);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir))
      if (entry->d_type != DT_DIR) names.emplace_back(entry->d_name);
    StampEach(dirfd(dir), names, threads);
    closedir(dir);
    return names.size();
  });
}

Zeiten IndexCheckFloor(const std::string& folder, const std::string& index, size_t count, int runs, bool threads) {
  return Timed(runs, [&] {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int indexFd = open(index.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || indexFd < 0) std::exit(1);
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(indexFd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(got));
    close(indexFd);
    // The names follow the index's first line (its version).
    std::vector<std::string> names;
    for (size_t at = bytes.find('\n') + 1; at > 0 && at < bytes.size() && names.size() < count;) {
      size_t end = bytes.find('\n', at);
      if (end == std::string::npos) end = bytes.size();
      std::string_view line(bytes.data() + at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!line.empty()) names.emplace_back(line);
      at = end + 1;
    }
    StampEach(fd, names, threads);
    close(fd);
    return names.size();
  });
}

}  // namespace bench
