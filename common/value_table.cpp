#include "common/value_table.h"

#include <algorithm>

std::pair<std::string_view, std::string_view> ValueTable::Pair(size_t index) const {
  const Entry& entry = entries_[index];
  return {Key(entry), std::string_view(text_).substr(entry.value, entry.valueLength)};
}

std::vector<ValueTable::Entry>::const_iterator ValueTable::LowerBound(std::string_view key) const {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [this](const Entry& entry, std::string_view k) { return Key(entry) < k; });
}

std::string_view ValueTable::Find(std::string_view key) const {
  auto it = LowerBound(key);
  if (it == entries_.end() || Key(*it) != key) return {};
  return std::string_view(text_).substr(it->value, it->valueLength);
}

bool ValueTable::Contains(std::string_view key) const {
  auto it = LowerBound(key);
  return it != entries_.end() && Key(*it) == key;
}

size_t ValueTable::Append(std::string_view text) {
  const size_t at = text_.size();
  text_.append(text);
  return at;
}

void ValueTable::Set(std::string_view key, std::string_view value) {
  // Key or value may lie in the text itself, which appending may move.
  const auto inText = [this](std::string_view part) {
    return !part.empty() && part.data() >= text_.data() && part.data() < text_.data() + text_.size();
  };
  if (inText(key) || inText(value)) {
    const std::string ownKey(key), ownValue(value);
    Set(ownKey, ownValue);
    return;
  }
  if (entries_.empty() || Key(entries_.back()) < key) {
    const size_t at = Append(key);
    entries_.push_back({at, key.size(), Append(value), value.size()});
    return;
  }
  auto it = entries_.begin() + (LowerBound(key) - entries_.cbegin());
  if (it != entries_.end() && Key(*it) == key) {
    if (value.size() <= it->valueLength) {
      text_.replace(it->value, value.size(), value);
      unused_ += it->valueLength - value.size();
    } else {
      unused_ += it->valueLength;
      it->value = Append(value);
    }
    it->valueLength = value.size();
  } else {
    const size_t at = Append(key);
    entries_.insert(it, {at, key.size(), Append(value), value.size()});
  }
  Compact();
}

void ValueTable::Remove(std::string_view key) {
  auto it = entries_.begin() + (LowerBound(key) - entries_.cbegin());
  if (it == entries_.end() || Key(*it) != key) return;
  unused_ += it->keyLength + it->valueLength;
  entries_.erase(it);
  Compact();
}

void ValueTable::Compact() {
  if (unused_ < 4096 || unused_ < text_.size() / 2) return;
  std::string text;
  text.reserve(text_.size() - unused_);
  for (Entry& entry : entries_) {
    const size_t key = text.size();
    text.append(text_, entry.key, entry.keyLength);
    const size_t value = text.size();
    text.append(text_, entry.value, entry.valueLength);
    entry.key = key;
    entry.value = value;
  }
  text_ = std::move(text);
  unused_ = 0;
}

void ValueTable::Reserve(size_t bytes, size_t values) {
  text_.reserve(bytes);
  entries_.reserve(values);
}

void ValueTable::ShrinkToFit() {
  text_.shrink_to_fit();
  entries_.shrink_to_fit();
}

std::map<std::string, std::string, std::less<>> ValueTable::ToMap() const {
  std::map<std::string, std::string, std::less<>> map;
  for (const auto& [key, value] : *this) map.emplace_hint(map.end(), key, value);
  return map;
}
