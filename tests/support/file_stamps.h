#pragma once
// For tests of what is remembered of files by their stamps
// (platform/file_stamp.h). A file is remembered only once its change time
// lies well in the past; a test's files were written a moment ago, so the
// clock stands ahead while such a test runs. And a file changed twice within
// one tick of the file system's clock keeps its change time: a test that
// changes a file in place without changing its size first waits until the
// clock has moved past the file's change time, as a user's change always
// comes later.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/file_stamp.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Now() an hour ahead while it lives: every file written counts as settled.
class ClockAhead {
 public:
  ClockAhead() {
    const std::time_t ahead = platform::Now() + 3600;
    platform::SetClock([ahead] { return ahead; });
  }
  ~ClockAhead() { platform::SetClock(nullptr); }
  ClockAhead(const ClockAhead&) = delete;
  ClockAhead& operator=(const ClockAhead&) = delete;
};

// The stamp of the file (none when there is none).
inline std::optional<platform::FileStamp> StampOf(const std::filesystem::path& file) {
  return platform::OpenFolder(file.parent_path()).StampOf(file.filename().string());
}

// Returns once a file changed now gets a later change time than the file
// has: a probe beside it is written until its change time is later (the
// clock ticks every few milliseconds; no time is waited out).
inline void WaitPastChangeTime(const std::filesystem::path& file) {
  const std::optional<platform::FileStamp> stamp = StampOf(file);
  ASSERT_TRUE(stamp) << file;
  const std::filesystem::path probe = file.parent_path() / ".uhr-probe";
  for (long tries = 0;; ++tries) {
    ASSERT_LT(tries, 100000000L) << "the file system's clock stands still";
    WriteBytes(probe, std::to_string(tries));
    const std::optional<platform::FileStamp> now = StampOf(probe);
    ASSERT_TRUE(now);
    if (now->ctimeNs > stamp->ctimeNs) break;
  }
  std::filesystem::remove(probe);
}

}  // namespace testing_support
