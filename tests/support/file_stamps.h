#pragma once
// For tests of what is remembered of files by their stamps
// (platform/file_stamp.h). A file is remembered only once the file system's
// clock has passed its change time, which the programs tell by the change
// time of its folder: a test's files were written a moment ago, so a test
// that wants them remembered lets the folder settle first. And a file
// changed twice within one tick of the file system's clock keeps its change
// time: a test that changes a file in place without changing its size first
// waits until the clock has moved past the file's change time, as a user's
// change always comes later.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/file_stamp.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// The stamp of the file (none when there is none).
inline std::optional<platform::FileStamp> StampOf(const std::filesystem::path& file) {
  return platform::OpenFolder(file.parent_path()).StampOf(file.filename().string());
}

// Returns once a file changed now gets a later change time than the file
// has: a probe beside it is written until its change time is later (the
// clock ticks every few milliseconds; no time is waited out). The probe is
// removed, which changes the folder after the file.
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

// Returns once every file of the folder as it is now counts as settled: the
// folder's change time lies after the change time of each of them.
inline void SettleFolder(const std::filesystem::path& folder) {
  std::filesystem::path newest;
  long long latest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (const std::optional<platform::FileStamp> stamp = StampOf(entry.path()); stamp && stamp->ctimeNs >= latest) {
      latest = stamp->ctimeNs;
      newest = entry.path();
    }
  if (!newest.empty()) WaitPastChangeTime(newest);
  const std::optional<long long> changed = platform::FolderChangeTime(folder);
  ASSERT_TRUE(changed && *changed > latest) << folder;
}

// This computer's clock set ahead of (or, negative, behind) the true time
// while this lives.
class ClockAhead {
 public:
  explicit ClockAhead(std::time_t seconds) {
    const std::time_t ahead = platform::Now() + seconds;
    platform::SetClock([ahead] { return ahead; });
  }
  ~ClockAhead() { platform::SetClock(nullptr); }
  ClockAhead(const ClockAhead&) = delete;
  ClockAhead& operator=(const ClockAhead&) = delete;
};

// A file server's clock while this lives: every change time the file
// system gives goes through the view made of the moment it started (the
// file system's now, in nanoseconds) and of the second it started in.
class FileServerClock {
 public:
  using View = std::function<long long(long long ns)>;
  explicit FileServerClock(const std::function<View(long long now, long long second)>& view) {
    // The moment lies after every change made before it, never in the same
    // tick of the clock as the last of them.
    const std::filesystem::path mark = dir_.path() / "mark";
    WriteBytes(mark, "");
    WaitPastChangeTime(mark);
    const std::optional<long long> now = platform::FolderChangeTime(dir_.path());
    second_ = now ? *now / 1000000000LL * 1000000000LL : 0;
    platform::SetChangeTimeView(view(now.value_or(0), second_));
  }
  ~FileServerClock() { platform::SetChangeTimeView(nullptr); }
  FileServerClock(const FileServerClock&) = delete;
  FileServerClock& operator=(const FileServerClock&) = delete;

  long long Second() const { return second_; }

 private:
  TempDir dir_;  // where the file system's now is read
  long long second_ = 0;
};

// Every file made so far looks `age` older on the file system's clock while
// this lives (what a writer left a while ago, found now), as the programs
// read that clock (platform::SetChangeTimeView); what is made or changed
// from now on keeps its time. A child process forked meanwhile sees the
// same. Nothing is waited out: the clock only has to pass the last change.
class MadeSoFarLooksOlder {
 public:
  MadeSoFarLooksOlder(const std::filesystem::path& folder, std::chrono::seconds age) {
    const std::filesystem::path probe = folder / ".uhr-probe-alt";
    WriteBytes(probe, "");
    const std::optional<platform::FileStamp> made = StampOf(probe);
    const long long last = made ? made->ctimeNs : 0;
    WaitPastChangeTime(probe);
    std::filesystem::remove(probe);
    const long long ageNs = std::chrono::duration_cast<std::chrono::nanoseconds>(age).count();
    platform::SetChangeTimeView([last, ageNs](long long ns) { return ns <= last ? ns - ageNs : ns; });
  }
  ~MadeSoFarLooksOlder() { platform::SetChangeTimeView(nullptr); }
  MadeSoFarLooksOlder(const MadeSoFarLooksOlder&) = delete;
  MadeSoFarLooksOlder& operator=(const MadeSoFarLooksOlder&) = delete;
};

// A file server whose clock gives whole seconds and stands still while this
// lives: every change time from its start on is the second it started in,
// those before are cut to their second.
class FileSystemSecondStandsStill : public FileServerClock {
 public:
  FileSystemSecondStandsStill()
      : FileServerClock([](long long, long long second) -> View {
          return [second](long long ns) { return std::min(ns / 1000000000LL * 1000000000LL, second); };
        }) {}
};

// A file server whose clock stood an hour ahead until now and was set back:
// every change time given before this lives lies an hour ahead (the
// folders' too), and from its start on the clock stands still in the second
// it started in, as FileSystemSecondStandsStill.
class FileSystemClockSetBack : public FileServerClock {
 public:
  static constexpr long long kAhead = 3600LL * 1000000000LL;
  FileSystemClockSetBack()
      : FileServerClock([](long long now, long long second) -> View {
          return [now, second](long long ns) { return ns < now ? ns + kAhead : second; };
        }) {}
};

}  // namespace testing_support
