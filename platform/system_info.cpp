#include "platform/system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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

std::string ComputerName() {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

long ProcessId() {
  return static_cast<long>(::getpid());
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  if (!getcwd(buffer.data(), buffer.size())) return {};
  return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& folder) {
  return !folder.empty() && chdir(folder.c_str()) == 0;
}

std::optional<std::string> Environment(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  return std::nullopt;
}

}  // namespace platform
