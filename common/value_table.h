#pragma once
// The values of a record by key, held compactly: every key and value lies in
// one text, found through a table of positions sorted by key. A record read
// from a file costs little more than the file's own bytes, and reading it
// allocates twice instead of twice per value. Ordered like a std::map of
// std::string (byte by byte), so records are written in the same order.
//
// Keys and values are Windows-1252 bytes of any length; an empty value is a
// value like any other (the records leave them out themselves).
//
// A reader of many records may place the tables it made in an arena
// (common/value_arena.h); such a table only reads there, and its first
// change copies it into memory of its own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ValueArena;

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

  size_t size() const { return Entries().size(); }
  bool empty() const { return Entries().empty(); }

  // Every value gone; the memory stays for the next values (a table a
  // reader fills again and again).
  void Clear();
  // The other table's values, in memory of just their size: a record read
  // into a table that is used again for the next one keeps only this copy.
  // With an arena, that memory is the arena's where it has room.
  void AssignCompact(const ValueTable& other, const std::shared_ptr<ValueArena>& arena = nullptr);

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
  const_iterator end() const { return {this, size()}; }

  std::map<std::string, std::string, std::less<>> ToMap() const;

 private:
  // Positions of 32 bits: a table holds up to 4 GiB of text (a value that
  // would take it further is left out; no record comes near), and its
  // positions half the memory.
  struct Entry {
    uint32_t key;  // position in the text; the value follows the key
    uint32_t keyLength;
    uint32_t value;
    uint32_t valueLength;
  };
  // The text and positions: the table's own, or those it reads in an arena.
  std::string_view Text() const { return arena_ ? std::string_view(arenaText_, arenaTextSize_) : text_; }
  std::span<const Entry> Entries() const {
    return arena_ ? std::span<const Entry>(arenaEntries_, arenaEntryCount_) : std::span<const Entry>(entries_);
  }
  std::string_view Key(const Entry& entry) const { return Text().substr(entry.key, entry.keyLength); }
  std::pair<std::string_view, std::string_view> Pair(size_t index) const;
  // Where the first entry whose key is not less than the key is.
  size_t LowerBound(std::string_view key) const;
  // Before a change: what the table reads in an arena becomes its own.
  void Own();
  // Appends the text and returns where it starts.
  uint32_t Append(std::string_view text);
  // Drops the bytes no entry uses any more, once they are the larger part.
  void Compact();

  std::string text_;
  std::vector<Entry> entries_;
  size_t unused_ = 0;                  // bytes of text_ no entry uses
  std::shared_ptr<ValueArena> arena_;  // set while the table reads there
  const char* arenaText_ = nullptr;
  const Entry* arenaEntries_ = nullptr;
  uint32_t arenaTextSize_ = 0;
  uint32_t arenaEntryCount_ = 0;
};
