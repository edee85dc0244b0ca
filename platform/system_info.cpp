#include "platform/system_info.h"

#include <pwd.h>
#include <sched.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace platform {

std::string ProgramFile() {
  std::vector<char> buffer(4096);
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  return std::string(buffer.data(), static_cast<size_t>(n));
}

std::optional<std::string> ProgramFolder() {
  std::string file = ProgramFile();
  auto slash = file.rfind('/');
  if (file.empty() || slash == std::string::npos) return std::nullopt;
  return file.substr(0, slash);
}

std::string UserName() {
  if (passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER")) return user;
  return {};
}

std::string UserNameOf(unsigned userId) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(4096);
  if (getpwuid_r(static_cast<uid_t>(userId), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name)
    return found->pw_name;
  return std::to_string(userId);
}

std::string ComputerName() {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

long ProcessId() {
  return static_cast<long>(::getpid());
}

std::string RandomName(size_t length) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr unsigned kCount = sizeof kLetters - 1;
  // Bytes above the last whole multiple of the count would favour the first
  // letters: they are drawn again.
  constexpr unsigned kUsable = 256 / kCount * kCount;
  std::string name;
  name.reserve(length);
  unsigned char bytes[32];
  while (name.size() < length) {
    ssize_t got = getrandom(bytes, sizeof bytes, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // No getrandom (an old kernel): the library's own source.
      std::random_device device;
      for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
      got = sizeof bytes;
    }
    for (ssize_t i = 0; i < got && name.size() < length; ++i)
      if (bytes[i] < kUsable) name += kLetters[bytes[i] % kCount];
  }
  return name;
}

std::string ProcessStartMark(long pid) {
  if (pid <= 0) return {};
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {};
  // "pid (name) state ppid ...": the name may hold blanks and parentheses, so
  // the fields are counted from the last ")"; the start time is field 22.
  size_t close = line.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  for (int number = 3; number <= 22 && fields >> field; ++number)
    if (number == 22) return field;
  return {};
}

bool ProcessRuns(long pid, const std::string& startMark) {
  const std::string mark = ProcessStartMark(pid);
  return !mark.empty() && (startMark.empty() || mark == startMark);
}

std::string BootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
  return id;
}

std::string SessionName() {
  for (const char* name : {"XDG_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"})
    if (auto value = Environment(name); value && !value->empty()) return *value;
  return "console";
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  if (!getcwd(buffer.data(), buffer.size())) return {};
  return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& folder) {
  return !folder.empty() && chdir(folder.c_str()) == 0;
}

unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

std::string UserCacheFolder() {
  // Relative values are invalid by the XDG rules and ignored.
  if (auto cache = Environment("XDG_CACHE_HOME"); cache && cache->starts_with('/')) return *cache;
  if (auto home = Environment("HOME"); home && home->starts_with('/')) return *home + "/.cache";
  return {};
}

std::optional<std::string> Environment(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  return std::nullopt;
}

}  // namespace platform
