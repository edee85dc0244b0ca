#include "platform/heap_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The flags of the mapping that holds the address, as /proc/self/smaps
// tells them.
std::string MappingFlags(uintptr_t address) {
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    uintptr_t from = 0, to = 0;
    char dash = 0;
    if (std::sscanf(line.c_str(), "%lx%c%lx", &from, &dash, &to) == 3 && dash == '-')
      inside = from <= address && address < to;
    else if (inside && line.rfind("VmFlags:", 0) == 0)
      return line;
  }
  return {};
}

TEST(GrowHeapAhead, GrowsTheHeapInOneStepOnHugePagesAndKeepsWhatIsFreed) {
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  platform::GrowHeapAhead();
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  ASSERT_GE(after - before, uintptr_t{60} << 20);
  // The heap serves what follows without growing again, and what is freed
  // stays with it.
  std::vector<void*> pieces;
  for (int i = 0; i < 10000; ++i) pieces.push_back(std::malloc(1000));
  for (void* piece : pieces) std::free(piece);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(sbrk(0)), after);
  if (std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
    EXPECT_NE(MappingFlags(after - (uintptr_t{4} << 20)).find(" hg"), std::string::npos);
  }
}

}  // namespace
