#include "common/month_list.h"

#include <cstdio>

#include "platform/clock.h"

std::vector<std::string> MonthEntries(int year) {
  std::vector<std::string> entries{""};
  for (int y = year; y > year - 4; --y)
    for (int month = 12; month >= 1; --month) {
      char text[32];
      std::snprintf(text, sizeof text, "%02d.%d", month, y);
      entries.push_back(text);
    }
  return entries;
}

int CurrentLocalYear() {
  return platform::LocalTime(platform::Now()).tm_year + 1900;
}
