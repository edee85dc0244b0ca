// Takes a lock as a program's start does, for tests that race starts:
//   locking_program <lock file> [Ja|Nein]
// answers every take-over question so ("Nein" when none is given), writes
// "asked <state>" to standard output for each, and ends with the state its
// start ended in (LockState as a number). A lock it holds stays: it is
// released by no exit of the program.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/lock_file.h"

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  const bool yes = argc > 2 && std::string(argv[2]) == "Ja";
  CLock lock;
  lock.path = argv[1];
  LockEntries holder;
  const LockState state = lock.Lock(holder, [yes](LockState asked, const LockEntries&) {
    std::printf("asked %d\n", static_cast<int>(asked));
    std::fflush(stdout);
    return yes;
  });
  return static_cast<int>(state);
}
