#include "platform/folder_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/file_io.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// A folder of thousands of names is listed in several batches: each name
// comes once, whatever stands at it (a folder, a link to nothing, a pipe),
// with its file's number, and followed by a zero; "." and ".." never come.
// The listing of every name (ForEachNameInFolder) gives the same.
TEST(FolderNames, EveryNameComesOnceWithItsNumberAcrossTheBatches) {
  TempDir dir;
  std::map<std::string, unsigned long long> expected;
  for (int i = 0; i < 3000; ++i) {
    // Long names: their entries fill several of a listing's buffers.
    const std::string name = "#" + std::to_string(230101000000 + i) + std::string(60, 'x') + ".labnr";
    WriteBytes(dir / name, "x");
    expected[name] = 0;
  }
  ASSERT_TRUE(std::filesystem::create_directory(dir / "#ordner.labnr"));
  std::filesystem::create_symlink(dir / "fehlt", dir / "#link.labnr");
  ASSERT_EQ(::mkfifo((dir / "#pipe.labnr").c_str(), 0600), 0);
  for (const char* name : {"#ordner.labnr", "#link.labnr", "#pipe.labnr"}) expected[name] = 0;
  for (auto& [name, id] : expected) {
    struct stat st {};
    ASSERT_EQ(::lstat((dir / name).c_str(), &st), 0) << name;
    id = st.st_ino;
  }

  std::map<std::string, unsigned long long> found;
  int batches = 0;
  ASSERT_TRUE(platform::ForEachNameBatch(dir.path(), [&](const platform::NameBatch& batch) {
    ++batches;
    batch.ForEach([&](std::string_view name, unsigned long long id) {
      EXPECT_EQ(name.data()[name.size()], '\0') << name;
      EXPECT_TRUE(found.emplace(name, id).second) << name << " came twice";
    });
  }));
  EXPECT_GT(batches, 1) << "the folder spans several batches";
  EXPECT_EQ(found, expected);

  std::map<std::string, unsigned long long> einzeln;
  ASSERT_TRUE(platform::ForEachNameInFolder(
      dir.path(), [&](std::string_view name, unsigned long long id) { einzeln.emplace(name, id); }));
  EXPECT_EQ(einzeln, expected);
}

TEST(FolderNames, WhatIsNoFolderCannotBeListed) {
  TempDir dir;
  WriteBytes(dir / "datei", "x");
  for (const char* path : {"datei", "fehlt"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(platform::ForEachNameBatch(dir / path, [](const platform::NameBatch&) { ADD_FAILURE(); }));
  }
}

}  // namespace
