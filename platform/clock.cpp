#include "platform/clock.h"

#include <utility>

namespace platform {

namespace {

std::function<std::time_t()>& Clock() {
  static std::function<std::time_t()> clock;
  return clock;
}

}  // namespace

std::time_t Now() {
  const auto& clock = Clock();
  return clock ? clock() : std::time(nullptr);
}

void SetClock(std::function<std::time_t()> clock) {
  Clock() = std::move(clock);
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
