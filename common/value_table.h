#pragma once
// The values of a record by key, held compactly: every key and value lies in
// one text, found through a table of positions sorted by key. A record read
// from a file costs little more than the file's own bytes, and reading it
// allocates twice instead of twice per value. Ordered like a std::map of
// std::string (byte by byte), so records are written in the same order.
//
// Keys and values are Windows-1252 bytes of any length; an empty value is a
// value like any other (the records leave them out themselves).
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ValueTable {
 public:
  // The value of the key; nothing (and an empty view) when it is absent. The
  // view holds until the table is changed.
  std::string_view Find(std::string_view key) const;
  bool Contains(std::string_view key) const;
  // Adds the key with the value, or gives the key the value. A key that
  // sorts after every key present (as a file lists them) goes to the end at
  // once.
  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Room for about that many bytes and values while a record is read; then
  // the memory of the values read and no more.
  void Reserve(size_t bytes, size_t values);
  void ShrinkToFit();

  // The pairs in key order.
  class const_iterator {
   public:
    using value_type = std::pair<std::string_view, std::string_view>;
    value_type operator*() const { return table_->Pair(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    friend class ValueTable;
    const_iterator(const ValueTable* table, size_t index) : table_(table), index_(index) {}
    const ValueTable* table_;
    size_t index_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, entries_.size()}; }

  std::map<std::string, std::string, std::less<>> ToMap() const;

 private:
  struct Entry {
    size_t key;  // position in text_; the value follows the key
    size_t keyLength;
    size_t value;
    size_t valueLength;
  };
  std::string_view Key(const Entry& entry) const { return std::string_view(text_).substr(entry.key, entry.keyLength); }
  std::pair<std::string_view, std::string_view> Pair(size_t index) const;
  // The first entry whose key is not less than the key.
  std::vector<Entry>::const_iterator LowerBound(std::string_view key) const;
  // Appends the text and returns where it starts.
  size_t Append(std::string_view text);
  // Drops the bytes no entry uses any more, once they are the larger part.
  void Compact();

  std::string text_;
  std::vector<Entry> entries_;
  size_t unused_ = 0;  // bytes of text_ no entry uses
};
