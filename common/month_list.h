#pragma once
// The months offered by the test-month combo box (CMonatComboBox).
#include <string>
#include <vector>

// 49 entries, newest first: an empty one, then "%02d.%d" for the months 12
// down to 1 of the year and of each of the three years before it.
std::vector<std::string> MonthEntries(int year);

// The year of the local clock.
int CurrentLocalYear();
