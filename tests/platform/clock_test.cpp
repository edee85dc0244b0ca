#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestsSetTheClockAndGiveItBack) {
  platform::SetClock([] { return std::time_t{1709208000}; });
  EXPECT_EQ(platform::Now(), 1709208000);
  platform::SetClock(nullptr);
  EXPECT_NEAR(static_cast<double>(platform::Now()), static_cast<double>(std::time(nullptr)), 5.0)
      << "the system clock again";
}

TEST(Clock, UtcTimesConvertBothWays) {
  const std::tm utc = platform::UtcTime(1672732800);
  EXPECT_EQ(utc.tm_year, 123);
  EXPECT_EQ(utc.tm_mon, 0);
  EXPECT_EQ(utc.tm_mday, 3);
  EXPECT_EQ(utc.tm_hour, 8);
  EXPECT_EQ(platform::FromUtcTime(utc), 1672732800);
}

}  // namespace
