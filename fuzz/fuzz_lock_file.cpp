// The lock-file reader and what it makes of the holder, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/lock_file.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LockEntries holder;
  CLock::ReadEntries(std::string_view(reinterpret_cast<const char*>(data), size), holder);
  for (const auto& [key, value] : holder) {
    FUZZ_CHECK(key.find("~~~") == std::string::npos && value.find("~~~") == std::string::npos);
    FUZZ_CHECK(key.find('\n') == std::string::npos && value.find('\n') == std::string::npos);
  }
  static const LockEntries own = {{"computername", "PC7"}, {"username", "user1"}, {"computer_user", "PC7_user1"},
                                  {"processid", "1"},      {"processstart", "1"}, {"bootid", "b"}};
  const LockState state = CLock::Judge(holder, own);
  FUZZ_CHECK(state == LockState::HeldElsewhere || state == LockState::HeldInOtherSession ||
             state == LockState::Abandoned || state == LockState::Damaged);
  return 0;
}
