#pragma once
// Names kept one after another in blocks that never move: a listing of a
// folder of hundreds of thousands of files keeps the names it needs without
// a growing copy and without an allocation per name (a block of 64 KiB holds
// some three thousand file names). A name is found by its place, a number
// that stays as more names are added; each name is followed by a zero, so
// that it can be handed to the file system as it is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

class NameBlocks {
 public:
  static constexpr uint32_t npos = UINT32_MAX;

  // Adds the name; its place, or npos where 4 GiB of names are kept already
  // (or the name is longer than any name of a folder).
  uint32_t Add(std::string_view name) {
    const size_t need = kLength + name.size() + 1;
    if (need > kBlock) return npos;
    if (blocks_.empty() || kBlock - filled_.back() < need) {
      if (blocks_.size() == kBlocks) return npos;
      blocks_.push_back(std::unique_ptr<char[]>(new char[kBlock]));
      filled_.push_back(0);
    }
    const uint32_t place = static_cast<uint32_t>((blocks_.size() - 1) << kShift | filled_.back());
    char* at = blocks_.back().get() + filled_.back();
    const auto length = static_cast<uint16_t>(name.size());
    std::memcpy(at, &length, kLength);
    std::memcpy(at + kLength, name.data(), name.size());
    at[kLength + name.size()] = '\0';
    filled_.back() += static_cast<uint32_t>(need);
    ++count_;
    return place;
  }

  // The name at a place Add gave.
  std::string_view Name(uint32_t place) const {
    const char* at = blocks_[place >> kShift].get() + (place & (kBlock - 1));
    uint16_t length = 0;
    std::memcpy(&length, at, kLength);
    return {at + kLength, length};
  }

  size_t size() const { return count_; }

  // Each place, in the order the names were added.
  template <typename Place>
  void ForEachPlace(Place&& place) const {
    for (size_t block = 0; block < blocks_.size(); ++block) {
      for (uint32_t at = 0; at < filled_[block];) {
        const uint32_t here = static_cast<uint32_t>(block << kShift | at);
        place(here);
        at += static_cast<uint32_t>(kLength + Name(here).size() + 1);
      }
    }
  }

  void clear() {
    blocks_.clear();
    filled_.clear();
    count_ = 0;
  }

 private:
  // A place: its block in the high bits, where the name's length starts in
  // the block below them; the last place of all is npos.
  static constexpr unsigned kShift = 16;
  static constexpr size_t kBlock = size_t{1} << kShift;
  static constexpr size_t kBlocks = (size_t{1} << (32 - kShift)) - 1;
  static constexpr size_t kLength = sizeof(uint16_t);

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<uint32_t> filled_;  // bytes used of each block
  size_t count_ = 0;
};
