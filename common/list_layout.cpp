#include "common/list_layout.h"

#include "common/record_string.h"

std::vector<int> ParseLayoutNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (int i = 0;; ++i) {
    std::string field = GetField(text, ';', i);
    if (field.empty()) break;
    numbers.push_back(TextToInt(field));
  }
  return numbers;
}

std::vector<int> ParseColumnOrder(std::string_view text, int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(TextToInt(GetField(text, ';', i)));
  return order;
}

std::string FormatLayoutNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += std::to_string(n) + ";";
  return text;
}

bool IsColumnPermutation(const std::vector<int>& order, int count) {
  if (static_cast<int>(order.size()) != count) return false;
  std::vector<bool> seen(count, false);
  for (int column : order) {
    if (column < 0 || column >= count || seen[column]) return false;
    seen[column] = true;
  }
  return true;
}
