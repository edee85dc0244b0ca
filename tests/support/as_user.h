#pragma once
// Work of a test run in a child process as another user (only root may
// take another user's id): what that user's program would do in the shared
// folder.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace testing_support {

// Runs the work in a child process, as `user` where one is given: its exit
// code, -1 when it ended by a signal. An alarm ends a child that hangs.
inline int ExitCodeAs(std::optional<uid_t> user, const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(99);
    _exit(work());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
