#pragma once
// Column layouts of the persistent lists (CPersListCtrl) as they are kept in
// the settings: decimal numbers, each followed by ";" ("20;100;80;").
#include <string>
#include <string_view>
#include <vector>

// The numbers up to the first empty field; a field that is not a number reads 0.
std::vector<int> ParseLayoutNumbers(std::string_view text);
// Exactly `count` numbers; missing fields read 0.
std::vector<int> ParseColumnOrder(std::string_view text, int count);
std::string FormatLayoutNumbers(const std::vector<int>& numbers);
// True when the order names each of the columns 0 .. count-1 once.
bool IsColumnPermutation(const std::vector<int>& order, int count);
