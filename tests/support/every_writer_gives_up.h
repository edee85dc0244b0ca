#pragma once
// Writers that find their holds older than they may act on (the age after
// which names count as left over shrunk to nothing while this lives): every
// save, creation or take-over of the process gives up, as after a stall (a
// suspended computer, a hung share).
#include <chrono>

#include "platform/name_owner.h"

namespace testing_support {

class EveryWriterGivesUp {
 public:
  EveryWriterGivesUp() { platform::SetWriterGoneAfter(std::chrono::milliseconds(1)); }
  ~EveryWriterGivesUp() { platform::SetWriterGoneAfter(std::chrono::milliseconds(0)); }
  EveryWriterGivesUp(const EveryWriterGivesUp&) = delete;
  EveryWriterGivesUp& operator=(const EveryWriterGivesUp&) = delete;
};

}  // namespace testing_support
