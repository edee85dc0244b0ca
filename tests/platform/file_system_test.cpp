/*
 * Checks what the platform's path queries, folder listing, path completion and appending answer.
 * Tests that need files build them in a temporary folder of their own, so none relies on what
 * another left. The expected kinds are those at the end of a link, while whether a name is taken
 * is asked of the link itself.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::PathKind;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(FileSystem, WhatAPathNamesFollowingLinks) {
  TempDir dir;
  WriteBytes(dir / "datei", "123");
  fs::create_directory(dir / "ordner");
  fs::create_symlink(dir / "datei", dir / "link");
  // Its target is never made: the kind is Missing, yet the name is taken, so Missing alone does
  // not mean a name is free.
  fs::create_symlink(dir / "fehlt", dir / "ins_leere");
  // Two links that lead to each other have no end to follow, hence Unknown instead of Missing.
  fs::create_symlink(dir / "schleife_b", dir / "schleife_a");
  fs::create_symlink(dir / "schleife_a", dir / "schleife_b");
  struct Case {
    const char* name;
    PathKind kind;
    bool taken;
  };
  for (const Case& c :
       {Case{"datei", PathKind::File, true}, Case{"ordner", PathKind::Folder, true}, Case{"link", PathKind::File, true},
        Case{"fehlt", PathKind::Missing, false}, Case{"ins_leere", PathKind::Missing, true},
        Case{"datei/darunter", PathKind::Missing, false}, Case{"schleife_a", PathKind::Unknown, true}}) {
    EXPECT_EQ(platform::KindOf(dir / c.name), c.kind) << c.name;
    EXPECT_EQ(platform::NameTaken(dir / c.name), c.taken) << c.name;
  }
  EXPECT_EQ(platform::FileSize(dir / "datei"), 3u);
  EXPECT_FALSE(platform::FileSize(dir / "fehlt"));
  EXPECT_TRUE(platform::IsReadableFile(dir / "datei"));
  EXPECT_FALSE(platform::IsReadableFile(dir / "ordner"));
  EXPECT_FALSE(platform::IsReadableFile(dir / "fehlt"));
}

TEST(FileSystem, AFolderListsItsEntriesWithWhatTheyName) {
  TempDir dir;
  WriteBytes(dir / "a.labnr", "");
  fs::create_directory(dir / "b.labnr");
  fs::create_symlink(dir / "fehlt", dir / "c.labnr");
  auto entries = platform::ListFolder(dir.path());
  // Sorted by name, so the indexes below hold in whatever order the folder is listed.
  std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.labnr");
  EXPECT_EQ(entries[0].kind, PathKind::File);
  EXPECT_EQ(entries[1].name, "b.labnr");
  EXPECT_EQ(entries[1].kind, PathKind::Folder);
  EXPECT_EQ(entries[2].name, "c.labnr");
  EXPECT_EQ(entries[2].kind, PathKind::Missing);
  // A missing folder and a plain file both give an empty list, just as an empty folder would.
  EXPECT_TRUE(platform::ListFolder(dir / "fehlt").empty());
  EXPECT_TRUE(platform::ListFolder(dir / "a.labnr").empty());
}

TEST(FileSystem, RelativePathsLeadFromTheCurrentFolder) {
  EXPECT_EQ(platform::AbsolutePath("x/y.zeugn"), fs::current_path() / "x/y.zeugn");
  EXPECT_EQ(platform::AbsolutePath("/a/b"), fs::path("/a/b"));
}

TEST(FileSystem, AppendingCreatesTheFileAndAddsToIt) {
  TempDir dir;
  EXPECT_TRUE(platform::AppendToFile(dir / "log", "eins\n"));
  EXPECT_TRUE(platform::AppendToFile(dir / "log", "zwei\n"));
  EXPECT_EQ(ReadBytes(dir / "log"), "eins\nzwei\n");
  // Only the file is created, not a missing folder above it.
  EXPECT_FALSE(platform::AppendToFile(dir / "fehlt/log", "x"));
}

}  // namespace
