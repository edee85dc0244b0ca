#pragma once
// The one clock of the programs: every "now" (time-stamped file names,
// today's date, the current year) is read here, so tests can set it.
#include <ctime>
#include <functional>

namespace platform {

// Seconds since 1970-01-01 UTC.
std::time_t Now();

// Returns once Now() has moved on to the next second. On a clock set by a
// test nothing sleeps: the clock is moved on by one second.
void WaitForNextSecond();

// For tests: from now on Now() returns what `clock` returns; an empty
// function gives back the system clock. Set it only while no other thread
// reads the clock.
void SetClock(std::function<std::time_t()> clock);

// The point in time broken down in the local time zone, and in UTC.
std::tm LocalTime(std::time_t time);
std::tm UtcTime(std::time_t time);
// The point in time of a UTC date and time; -1 when there is none.
std::time_t FromUtcTime(std::tm utc);

}  // namespace platform
