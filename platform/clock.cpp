#include "platform/clock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

namespace {

std::function<std::time_t()>& Clock() {
  static std::function<std::time_t()> clock;
  return clock;
}

// Seconds a set clock was moved on by WaitForNextSecond.
std::time_t& SecondsWaited() {
  static std::time_t waited = 0;
  return waited;
}

}  // namespace

std::time_t Now() {
  const auto& clock = Clock();
  return clock ? clock() + SecondsWaited() : std::time(nullptr);
}

void WaitForNextSecond() {
  if (Clock()) {
    ++SecondsWaited();
    return;
  }
  using namespace std::chrono;
  const auto next = time_point_cast<seconds>(system_clock::now()) + seconds(1);
  std::this_thread::sleep_until(next + milliseconds(5));
}

void SetClock(std::function<std::time_t()> clock) {
  Clock() = std::move(clock);
  SecondsWaited() = 0;
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::tm UtcTime(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  return utc;
}

std::time_t FromUtcTime(std::tm utc) {
  return timegm(&utc);
}

}  // namespace platform
