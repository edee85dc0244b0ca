#include "common/record_string.h"

#include <algorithm>
#include <climits>
#include <string>

#include "common/case_folding.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Splits at non-overlapping separators from the left.
std::vector<std::string_view> Split(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(sep, start);
    if (pos == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, pos - start));
    start = pos + sep.size();
  }
}

int CountOccurrences(std::string_view text, std::string_view search) {
  if (search.empty()) return 0;
  int count = 0;
  for (size_t pos = text.find(search); pos != std::string_view::npos; pos = text.find(search, pos + search.size()))
    ++count;
  return count;
}

bool AssignIfChanged(std::string& text, std::string&& rebuilt) {
  if (rebuilt == text) return false;
  text = std::move(rebuilt);
  return true;
}

std::string JoinFields(const std::vector<std::string>& values, int count, char sep) {
  std::string joined;
  for (int k = 0; k < count; ++k) {
    if (k > 0) joined += sep;
    if (k < static_cast<int>(values.size())) joined += values[static_cast<size_t>(k)];
  }
  return joined;
}

}  // namespace

std::string GetToken(std::string_view text, std::string_view sep, int n) {
  if (n < 0 || sep.empty()) return {};
  size_t start = 0;
  for (int k = 0;; ++k) {
    if (start > text.size()) return {};
    size_t pos = text.find(sep, start);
    if (k == n)
      return std::string(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) return {};
    start = pos + sep.size();
  }
}

std::string GetField(std::string_view text, char sep, int n) {
  return GetToken(text, std::string_view(&sep, 1), n);
}

int CountFields(std::string_view text, std::string_view sep) {
  return 1 + CountOccurrences(text, sep);
}

int CountFields(std::string_view text, char sep) {
  return CountFields(text, std::string_view(&sep, 1));
}

std::string GetEnclosedText(std::string_view text, std::string_view open, std::string_view close, int n) {
  if (n < 0 || open.empty() || close.empty()) return {};
  size_t pos = text.find(open);
  for (int k = 0; k < n && pos != std::string_view::npos; ++k) pos = text.find(open, pos + open.size());
  if (pos == std::string_view::npos) return {};
  size_t begin = pos + open.size();
  size_t end = text.find(close, begin);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(begin, end - begin));
}

std::string GetEnclosed(std::string_view text, char open, char close, int n) {
  return GetEnclosedText(text, std::string_view(&open, 1), std::string_view(&close, 1), n);
}

std::string GetSubField(std::string_view text, int i, int j) {
  return GetField(GetField(text, '|', i), '@', j);
}

std::string GetFieldList(std::string_view text, std::vector<std::string>& out, int count, int i) {
  std::string field = GetField(text, '|', i);
  out.assign(static_cast<size_t>(std::max(count, 0)), std::string());
  for (int k = 0; k < count; ++k) out[static_cast<size_t>(k)] = GetField(field, '@', k);
  return std::string(text);
}

std::string GetFieldIntList(std::string_view text, std::vector<int>& out, int count, int i) {
  std::string field = GetField(text, '|', i);
  out.assign(static_cast<size_t>(std::max(count, 0)), 0);
  for (int k = 0; k < count; ++k) out[static_cast<size_t>(k)] = TextToInt(GetField(field, '@', k));
  return std::string(text);
}

void GetFirstSubValue(std::string_view text, std::string& out) {
  out = GetSubField(text, 1, 0);
}

int TextToInt(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && IsSpace(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  long long value = 0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    value = value * 10 + (text[p++] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool SetField(std::string& text, char sep, int n, std::string_view value) {
  if (n < 0) return false;
  auto parts = Split(text, std::string_view(&sep, 1));
  int total = std::max(static_cast<int>(parts.size()), n + 1);
  std::string rebuilt;
  for (int k = 0; k < total; ++k) {
    if (k > 0) rebuilt += sep;
    if (k == n)
      rebuilt += value;
    else if (k < static_cast<int>(parts.size()))
      rebuilt += parts[static_cast<size_t>(k)];
  }
  return AssignIfChanged(text, std::move(rebuilt));
}

bool SetEnclosedText(std::string& text, std::string_view open, std::string_view close, int n, std::string_view value) {
  if (n < 0 || open.empty() || close.empty()) return false;
  int total = std::max(CountOccurrences(text, close), n + 1);
  std::string rebuilt;
  for (int k = 0; k < total; ++k) {
    rebuilt += open;
    rebuilt += (k == n) ? std::string(value) : GetEnclosedText(text, open, close, k);
    rebuilt += close;
  }
  return AssignIfChanged(text, std::move(rebuilt));
}

bool SetEnclosedText(std::string& text, char open, char close, int n, std::string_view value) {
  return SetEnclosedText(text, std::string_view(&open, 1), std::string_view(&close, 1), n, value);
}

bool SetSubField(std::string& text, std::string_view value, int i, int j) {
  std::string field = GetField(text, '|', i);
  SetField(field, '@', j, value);
  return SetField(text, '|', i, field);
}

bool SetSubFieldInt(std::string& text, int number, int j) {
  return SetSubField(text, std::to_string(number), 2, j);
}

bool SetFieldList(std::string& text, const std::vector<std::string>& values, int count, int i) {
  return SetField(text, '|', i, JoinFields(values, std::max(count, 0), '@'));
}

bool SetFieldIntList(std::string& text, const std::vector<int>& values, int count, int i) {
  std::vector<std::string> texts;
  for (int v : values) texts.push_back(std::to_string(v));
  return SetFieldList(text, texts, count, i);
}

int ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
  if (search.empty()) return 0;
  int count = 0;
  size_t pos = text.find(search);
  if (pos == std::string::npos) return 0;
  std::string result;
  size_t start = 0;
  while (pos != std::string::npos) {
    result.append(text, start, pos - start);
    result += replacement;
    start = pos + search.size();
    ++count;
    pos = text.find(search, start);
  }
  result.append(text, start);
  text = std::move(result);
  return count;
}

std::string ReplaceAllCopy(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string copy(text);
  ReplaceAll(copy, search, replacement);
  return copy;
}

std::string CleanRecordText(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (c == '[')
      c = '(';
    else if (c == ']')
      c = ')';
    else if (c == '|')
      c = ';';
  }
  return clean;
}

std::string CleanRecordText(std::string_view text, char trenner) {
  std::string clean = CleanRecordText(text);
  std::replace(clean.begin(), clean.end(), trenner, ',');
  return clean;
}

void LineBreaksToBlanks(std::string& text) {
  if (text.find_first_of("\r\n") == std::string::npos) return;
  ReplaceAll(text, "\r\n", " ");
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
}

int ReplaceNoCase(std::string& text, std::string_view search, std::string_view replacement, bool all) {
  if (search.empty()) return 0;
  std::string lowerSearch = ToLowerCp1252(search);
  std::string lowerReplacement = ToLowerCp1252(replacement);
  std::string lowerText = ToLowerCp1252(text);
  int count = 0;
  size_t pos = lowerText.find(lowerSearch);
  while (pos != std::string::npos) {
    text.replace(pos, search.size(), replacement);
    lowerText.replace(pos, search.size(), lowerReplacement);
    ++count;
    if (!all) break;
    pos = lowerText.find(lowerSearch, pos + replacement.size());
  }
  return count;
}

void DeleteAt(std::string& text, int position, int count) {
  if (position < 0 || position >= static_cast<int>(text.size())) return;
  if (count < 0 || position + static_cast<long long>(count) > static_cast<long long>(text.size()))
    text.erase(static_cast<size_t>(position));
  else
    text.erase(static_cast<size_t>(position), static_cast<size_t>(count));
}

void InsertAt(std::string& text, int position, std::string_view insert) {
  if (insert.empty() || position < 0) return;
  if (position >= static_cast<int>(text.size())) {
    text.resize(static_cast<size_t>(position), ' ');
    text += insert;
  } else {
    text.insert(static_cast<size_t>(position), insert);
  }
}

void InsertAt(std::string& text, int position, char insert) {
  InsertAt(text, position, std::string_view(&insert, 1));
}

void ReplaceAt(std::string& text, int position, int count, std::string_view replacement) {
  DeleteAt(text, position, count);
  InsertAt(text, position, replacement);
}

int FindFrom(std::string_view text, std::string_view search, int start) {
  if (start < 0 || start > static_cast<int>(text.size())) return -1;
  size_t pos = text.find(search, static_cast<size_t>(start));
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int FindChar(std::string_view text, char c, int start) {
  return FindFrom(text, std::string_view(&c, 1), start);
}

int FindNoCase(std::string_view text, std::string_view search, int start) {
  return FindFrom(ToLowerCp1252(text), ToLowerCp1252(search), start);
}

int FindCharNoCase(std::string_view text, char c, int start) {
  const auto byte = static_cast<unsigned char>(c);
  int lower = FindChar(text, static_cast<char>(LowerCp1252Byte(byte)), start);
  int upper = FindChar(text, static_cast<char>(UpperCp1252Byte(byte)), start);
  if (lower < 0) return upper;
  if (upper < 0) return lower;
  return std::min(lower, upper);
}

int ReverseFind(std::string_view text, std::string_view search) {
  if (text.empty() || search.empty()) return -1;
  size_t pos = text.rfind(search);
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int ReverseFindNoCase(std::string_view text, std::string_view search, int start) {
  if (text.empty() || search.empty() || start < -1) return -1;
  std::string lowerText = ToLowerCp1252(text);
  size_t from =
      (start == -1 || start >= static_cast<int>(text.size())) ? std::string::npos : static_cast<size_t>(start);
  size_t pos = lowerText.rfind(ToLowerCp1252(search), from);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int ReverseFindNoCase(std::string_view text, char c, int start) {
  return ReverseFindNoCase(text, std::string_view(&c, 1), start);
}

void TrimRight(std::string& text) {
  text.erase(TrimmedRight(text).size());
}

std::string_view TrimmedRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedRight(text);
  size_t begin = 0;
  while (begin < text.size() && IsSpace(text[begin])) ++begin;
  return text.substr(begin);
}

void TrimText(std::string& text) {
  TrimRight(text);
  size_t begin = 0;
  while (begin < text.size() && IsSpace(text[begin])) ++begin;
  text.erase(0, begin);
}

std::string TrimmedCopy(std::string_view text) {
  std::string copy(text);
  TrimText(copy);
  return copy;
}
