#pragma once
// The creating program run as a writer in a shared folder, with the
// stand-in for a file system preloaded (no_link_shim.cpp): started as root
// under umask 077 (its files closed to everybody else, who judge them by
// their age alone), with the shim's variables given; and what it left.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/as_user.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

inline const std::string kCreatingProgram = std::string(GRAVIMO_TEST_DIR) + "/creating_program";
inline const std::string kPreloadShim = "LD_PRELOAD=" + std::string(GRAVIMO_TEST_DIR) + "/libno_link_shim.so";

// The other user, to whom the writer's files are closed.
inline constexpr uid_t kOtherUser = 65534;

// Starts the creating program as root under umask 077, the shim preloaded
// with the variables given.
inline pid_t StartWriter(const std::vector<std::string>& arguments, const std::vector<std::string>& variables) {
  const pid_t child = fork();
  if (child == 0) {
    EndAfterHangBound();
    umask(077);
    std::vector<char*> argv{const_cast<char*>(kCreatingProgram.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment{const_cast<char*>(kPreloadShim.c_str())};
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    execve(kCreatingProgram.c_str(), argv.data(), environment.data());
    _exit(127);
  }
  return child;
}

// Whether the child stopped itself (else it ended, and is waited for).
inline bool StoppedItself(pid_t child) {
  int status = 0;
  return WaitUntil([&] { return waitpid(child, &status, WNOHANG | WUNTRACED) == child; }) && WIFSTOPPED(status);
}

// The writers' names and take-over tokens left in the folder.
inline std::vector<std::string> WritersNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".gravimo-tmp.") != std::string::npos || name.ends_with(".gravimo-takeover")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A call the shim tells of ("lstat .x.dat.gravimo-tmp.pc1.abcdefghijkl"),
// the computer and random part of a writer's name left out
// ("lstat .x.dat.gravimo-tmp"): they differ from run to run.
inline std::string WithoutRandomPart(const std::string& call) {
  static const std::regex random(R"(\.gravimo-tmp\.[^ \n]*)");
  return std::regex_replace(call, random, ".gravimo-tmp");
}

}  // namespace testing_support
