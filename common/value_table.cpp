#include "common/value_table.h"

#include <algorithm>
#include <cstring>

#include "common/value_arena.h"

namespace {

constexpr size_t kMaxText = UINT32_MAX;

uint32_t Length(std::string_view text) {
  return static_cast<uint32_t>(text.size());
}

}  // namespace

std::pair<std::string_view, std::string_view> ValueTable::Pair(size_t index) const {
  const Entry& entry = Entries()[index];
  return {Key(entry), Text().substr(entry.value, entry.valueLength)};
}

size_t ValueTable::LowerBound(std::string_view key) const {
  const std::span<const Entry> entries = Entries();
  return static_cast<size_t>(
      std::lower_bound(entries.begin(), entries.end(), key,
                       [this](const Entry& entry, std::string_view k) { return Key(entry) < k; }) -
      entries.begin());
}

std::string_view ValueTable::Find(std::string_view key) const {
  const size_t at = LowerBound(key);
  if (at == size() || Key(Entries()[at]) != key) return {};
  const Entry& entry = Entries()[at];
  return Text().substr(entry.value, entry.valueLength);
}

bool ValueTable::Contains(std::string_view key) const {
  const size_t at = LowerBound(key);
  return at < size() && Key(Entries()[at]) == key;
}

uint32_t ValueTable::Append(std::string_view text) {
  const auto at = static_cast<uint32_t>(text_.size());
  text_.append(text);
  return at;
}

void ValueTable::Own() {
  if (!arena_) return;
  text_.assign(arenaText_, arenaTextSize_);
  entries_.assign(arenaEntries_, arenaEntries_ + arenaEntryCount_);
  unused_ = 0;
  arena_.reset();
  arenaText_ = nullptr;
  arenaEntries_ = nullptr;
  arenaTextSize_ = arenaEntryCount_ = 0;
}

void ValueTable::Set(std::string_view key, std::string_view value) {
  // Key or value may lie in the text itself, which appending may move.
  const std::string_view text = Text();
  const auto inText = [text](std::string_view part) {
    return !part.empty() && part.data() >= text.data() && part.data() < text.data() + text.size();
  };
  if (inText(key) || inText(value)) {
    const std::string ownKey(key), ownValue(value);
    Set(ownKey, ownValue);
    return;
  }
  Own();
  if (key.size() + value.size() > kMaxText - text_.size()) return;
  if (entries_.empty() || Key(entries_.back()) < key) {
    const uint32_t at = Append(key);
    entries_.push_back({at, Length(key), Append(value), Length(value)});
    return;
  }
  auto it = entries_.begin() + static_cast<std::ptrdiff_t>(LowerBound(key));
  if (it != entries_.end() && Key(*it) == key) {
    if (value.size() <= it->valueLength) {
      text_.replace(it->value, value.size(), value);
      unused_ += it->valueLength - value.size();
    } else {
      unused_ += it->valueLength;
      it->value = Append(value);
    }
    it->valueLength = Length(value);
  } else {
    const uint32_t at = Append(key);
    entries_.insert(it, {at, Length(key), Append(value), Length(value)});
  }
  Compact();
}

void ValueTable::Remove(std::string_view key) {
  const size_t at = LowerBound(key);
  if (at == size() || Key(Entries()[at]) != key) return;
  Own();
  auto it = entries_.begin() + static_cast<std::ptrdiff_t>(at);
  unused_ += it->keyLength + it->valueLength;
  entries_.erase(it);
  Compact();
}

void ValueTable::Compact() {
  if (unused_ < 4096 || unused_ < text_.size() / 2) return;
  std::string text;
  text.reserve(text_.size() - unused_);
  for (Entry& entry : entries_) {
    const auto key = static_cast<uint32_t>(text.size());
    text.append(text_, entry.key, entry.keyLength);
    const auto value = static_cast<uint32_t>(text.size());
    text.append(text_, entry.value, entry.valueLength);
    entry.key = key;
    entry.value = value;
  }
  text_ = std::move(text);
  unused_ = 0;
}

void ValueTable::Clear() {
  Own();
  text_.clear();
  entries_.clear();
  unused_ = 0;
}

void ValueTable::AssignCompact(const ValueTable& other, const std::shared_ptr<ValueArena>& arena) {
  if (this == &other) return;
  // The other's pairs, laid down one after the other without the bytes no
  // entry uses.
  const std::string_view from = other.Text();
  const std::span<const Entry> fromEntries = other.Entries();
  const size_t textSize = other.arena_ ? from.size() : from.size() - other.unused_;
  auto layDown = [&](char* text, Entry* entries) {
    if (other.arena_ || other.unused_ == 0) {
      std::memcpy(text, from.data(), textSize);
      std::copy(fromEntries.begin(), fromEntries.end(), entries);
      return;
    }
    uint32_t at = 0;
    for (size_t i = 0; i < fromEntries.size(); ++i) {
      const Entry& entry = fromEntries[i];
      std::memcpy(text + at, from.data() + entry.key, entry.keyLength);
      std::memcpy(text + at + entry.keyLength, from.data() + entry.value, entry.valueLength);
      entries[i] = {at, entry.keyLength, at + entry.keyLength, entry.valueLength};
      at += entry.keyLength + entry.valueLength;
    }
  };

  char* arenaText = nullptr;
  Entry* arenaEntries = nullptr;
  if (arena && !fromEntries.empty()) {
    arenaEntries = static_cast<Entry*>(arena->Take(fromEntries.size() * sizeof(Entry), alignof(Entry)));
    arenaText = arenaEntries ? static_cast<char*>(arena->Take(textSize, 1)) : nullptr;
  }
  if (arenaText && arenaEntries) {
    layDown(arenaText, arenaEntries);
    text_ = std::string();
    entries_ = std::vector<Entry>();
    unused_ = 0;
    arena_ = arena;
    arenaText_ = arenaText;
    arenaEntries_ = arenaEntries;
    arenaTextSize_ = static_cast<uint32_t>(textSize);
    arenaEntryCount_ = static_cast<uint32_t>(fromEntries.size());
    return;
  }
  // Fresh containers: their capacity is what is copied into them.
  std::string text(textSize, '\0');
  std::vector<Entry> entries(fromEntries.size());
  layDown(text.data(), entries.data());
  arena_.reset();
  arenaText_ = nullptr;
  arenaEntries_ = nullptr;
  arenaTextSize_ = arenaEntryCount_ = 0;
  text_ = std::move(text);
  entries_ = std::move(entries);
  unused_ = 0;
}

std::map<std::string, std::string, std::less<>> ValueTable::ToMap() const {
  std::map<std::string, std::string, std::less<>> map;
  for (const auto& [key, value] : *this) map.emplace_hint(map.end(), key, value);
  return map;
}
