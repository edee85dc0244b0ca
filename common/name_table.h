#pragma once
// Finds a name among hundreds of thousands (the files of a folder all plants
// share, the names of their indexes) without a node or a copy per name: the
// names stay with their owner, the table keeps only their positions and
// hashes in one array. The owner tells the table a position's name
// (`nameOf(position)`) when two hashes meet.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

class NameTable {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Room for that many names without growing.
  void Reserve(size_t names) {
    if (names * 2 > slots_.size()) Rebuild(names * 2);
  }

  // The position of the name; npos when it is not in the table.
  template <typename NameOf>
  size_t Find(std::string_view name, NameOf&& nameOf) const {
    if (slots_.empty()) return npos;
    return Find(name, Hash(name), nameOf);
  }
  // The same with the name's hash (HashOf) given: a name looked up in
  // several tables is hashed once.
  template <typename NameOf>
  size_t Find(std::string_view name, uint32_t hash, NameOf&& nameOf) const {
    if (slots_.empty()) return npos;
    const Slot& slot = slots_[Locate(name, hash, nameOf)];
    return slot.position == 0 ? npos : slot.position - 1;
  }
  static uint32_t HashOf(std::string_view name) { return Hash(name); }

  // A run of lookups waits for memory far less when each one's memory is
  // asked for a few names ahead: first the slot the hash's search begins
  // at, then, once that is at hand, the name the lookup will compare with
  // (`addressOf(position)`: where its bytes are).
  void Prefetch(uint32_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & Mask()]);
  }
  template <typename AddressOf>
  void PrefetchName(uint32_t hash, AddressOf&& addressOf) const {
    if (slots_.empty()) return;
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return;
      if (slot.hash == hash) return __builtin_prefetch(addressOf(slot.position - 1));
    }
  }

  // Adds the position under its name; a name already there keeps its first
  // position, which is returned (else `position`).
  template <typename NameOf>
  size_t Insert(std::string_view name, size_t position, NameOf&& nameOf) {
    Slot& slot = Place(name, nameOf);
    if (slot.position != 0) return slot.position - 1;
    slot.position = static_cast<uint32_t>(position + 1);
    ++count_;
    return position;
  }

  // Puts the position under its name, in place of one there before, which
  // is returned (npos when there was none).
  template <typename NameOf>
  size_t Assign(std::string_view name, size_t position, NameOf&& nameOf) {
    Slot& slot = Place(name, nameOf);
    const size_t before = slot.position == 0 ? npos : slot.position - 1;
    if (slot.position == 0) ++count_;
    slot.position = static_cast<uint32_t>(position + 1);
    return before;
  }

  size_t size() const { return count_; }

 private:
  struct Slot {
    uint32_t position = 0;  // position + 1; 0: empty
    uint32_t hash = 0;
  };

  // The slot of the name, or the empty one where it would go.
  template <typename NameOf>
  size_t Locate(std::string_view name, uint32_t hash, NameOf& nameOf) const {
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.position == 0 || (slot.hash == hash && nameOf(slot.position - 1) == name)) return at;
    }
  }
  // The same with room for one more name.
  template <typename NameOf>
  Slot& Place(std::string_view name, NameOf& nameOf) {
    if ((count_ + 1) * 2 > slots_.size()) Rebuild(std::max<size_t>(64, slots_.size() * 2));
    const uint32_t hash = Hash(name);
    Slot& slot = slots_[Locate(name, hash, nameOf)];
    if (slot.position == 0) slot.hash = hash;
    return slot;
  }
  // Eight bytes at a time (the last eight overlapping the ones before):
  // the names of tens of thousands of files are hashed at every start.
  static uint32_t Hash(std::string_view name) {
    uint64_t hash = name.size() * 0x9E3779B97F4A7C15ull;
    if (name.size() < 8) {
      uint64_t word = 0;
      for (size_t k = 0; k < name.size(); ++k) word |= uint64_t{static_cast<unsigned char>(name[k])} << (8 * k);
      hash = Mix(hash ^ word);
    } else {
      for (size_t at = 0; at + 8 < name.size(); at += 8) hash = Mix(hash ^ Word(name.data() + at));
      hash = Mix(hash ^ Word(name.data() + name.size() - 8));
    }
    return static_cast<uint32_t>(hash ^ (hash >> 32));
  }
  static uint64_t Word(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static uint64_t Mix(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
  }
  size_t Mask() const { return slots_.size() - 1; }

  // To the next power of two of at least `wanted` slots.
  void Rebuild(size_t wanted) {
    size_t size = 64;
    while (size < wanted) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.position == 0) continue;
      size_t at = slot.hash & Mask();
      while (slots_[at].position != 0) at = (at + 1) & Mask();
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
};
