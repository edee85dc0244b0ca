#pragma once
// The system's font configuration read ahead, on a thread of its own.

#include "platform/parallel.h"

namespace platform {

// Reading the font configuration (some 8 ms: its files and caches) is the
// larger part of the first text a program draws. Made before the
// QApplication, this reads it beside the application's and the program's
// own start; Qt later finds it loaded. Should Qt ask before it is done,
// both read it and one result is kept: nothing is lost but the time.
class FontSetupAhead {
 public:
  FontSetupAhead();

  // Returns once the configuration is read (at once the second time); the
  // end waits as well.
  void Wait();

 private:
  WorkAlongside ahead_{2};
};

}  // namespace platform
