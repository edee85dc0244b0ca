#pragma once
// Work of a test run in a child process as another user (only root may
// take another user's id): what that user's program would do in the shared
// folder.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>

#include "tests/support/hang_bound.h"
#include "tests/support/program_run.h"

namespace testing_support {

// What ExitCodeWithin gives for a child that did not end in time.
inline constexpr int kDidNotEnd = -2;

// How long a test waits for a child that ends itself after kHangBound: a
// little longer, so that the child's own end comes first.
inline constexpr std::chrono::milliseconds kChildBound = kHangBound + std::chrono::seconds(10);

// Waits for the child process within the limit: its exit code, -1 when a
// signal ended it. One that does not end in time fails the test, is
// killed, and gives kDidNotEnd.
inline int ExitCodeWithin(pid_t child, std::chrono::milliseconds limit = kChildBound) {
  int status = 0;
  pid_t got = 0;
  if (!WaitUntil([&] { return (got = waitpid(child, &status, WNOHANG)) != 0; }, limit)) {
    ADD_FAILURE() << "child process " << child << " did not end within " << limit.count() << " ms: killed";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return kDidNotEnd;
  }
  return got == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child process: ends it after kHangBound (also a program it runs
// next: the alarm stays across exec), so that no child outlives a hang.
inline void EndAfterHangBound() {
  alarm(static_cast<unsigned>(kHangBound.count()));
}

// Starts the work in a child process, as `user` where one is given (exit
// code 99 when that id cannot be taken); it ends itself after kHangBound.
inline pid_t StartAs(std::optional<uid_t> user, const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    EndAfterHangBound();
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(99);
    _exit(work());
  }
  return child;
}

// Runs the work in a child process, as `user` where one is given: its exit
// code, -1 when it ended by a signal, kDidNotEnd when it hung.
inline int ExitCodeAs(std::optional<uid_t> user, const std::function<int()>& work) {
  return ExitCodeWithin(StartAs(user, work));
}

}  // namespace testing_support
