#pragma once
// How long a test waits for what a quiet machine does at once: a program
// started and holding its lock, a dialog shown, a file written, a program
// ended on request. The bound of such a wait only catches a hang, so it is
// many times what the busiest machine the suite must pass on takes (a 2-core
// runner shared with other jobs; twice as many tests as cores beside a busy
// loop on every core). A wait that checks that something does not happen
// takes a short time of its own instead.
#include <chrono>

namespace testing_support {

inline constexpr std::chrono::seconds kHangBound{120};
// The same for Qt's waits, which take milliseconds as an int.
inline constexpr int kHangBoundMs = static_cast<int>(std::chrono::milliseconds(kHangBound).count());

}  // namespace testing_support
