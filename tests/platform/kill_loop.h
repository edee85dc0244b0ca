#pragma once
// Kills a program that creates files one after another somewhere on its way,
// for tests of what a kill may leave behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// Starts the creating child (`start` gets the pipe end it writes a byte to
// after each file and returns its process id), waits for its first file and
// kills it a moment later, somewhere in making the next ones; the moment
// depends on `round`. False when the child told nothing.
inline bool KillAfterFirstFile(int round, const std::function<pid_t(int told)>& start) {
  int made[2];
  if (pipe(made) != 0) return false;
  const pid_t child = start(made[1]);
  close(made[1]);
  char byte;
  const bool told = read(made[0], &byte, 1) == 1;
  usleep(static_cast<useconds_t>((round * 997) % 3000));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(made[0]);
  return told;
}

}  // namespace testing_support
