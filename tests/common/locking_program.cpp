// Takes a lock as a program's start does, for tests that race starts:
//   locking_program <lock file> [Ja|Nein] [melden]
// answers every take-over question so ("Nein" when none is given), writes
// "asked <state>" to standard output for each, and ends with the state its
// start ended in (LockState as a number). With "melden" it takes the lock
// as the programs do (TakeLock), writes each message it tells to standard
// output ("told <text>", the text's line ends as they are) and ends with 0
// when it holds the lock, else 1. A lock it holds stays: it is released by
// no exit of the program.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/lock_file.h"
#include "common/messages.h"

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  const bool yes = argc > 2 && std::string(argv[2]) == "Ja";
  CLock lock;
  lock.path = argv[1];
  if (argc > 3 && std::string(argv[3]) == "melden") {
    SetMessageHandler([yes](const Message& message) {
      if (message.buttons == MsgButtons::YesNo) {
        std::printf("asked\n");
        return yes ? MsgAnswer::Yes : MsgAnswer::No;
      }
      std::printf("told %s\n", message.text.c_str());
      return MsgAnswer::Ok;
    });
    const bool held = TakeLock(lock, {"anderswo", "andere Sitzung", "das Werk"});
    std::fflush(stdout);
    return held ? 0 : 1;
  }
  LockEntries holder;
  const LockState state = lock.Lock(holder, [yes](LockState asked, const LockEntries&) {
    std::printf("asked %d\n", static_cast<int>(asked));
    std::fflush(stdout);
    return yes;
  });
  return static_cast<int>(state);
}
