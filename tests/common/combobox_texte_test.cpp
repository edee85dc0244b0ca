#include "common/combobox_texte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ComboboxTexte, ANewPlantHasNoFileUntilTheFirstChangeIsSaved) {
  TempDir dir;
  std::filesystem::create_directories(dir / "#daten");
  CComboboxTexte store;
  EXPECT_FALSE(store.Load(dir.str(), "#1.veri"));
  EXPECT_FALSE(store.IsUnlesbar()) << "missing is not unreadable";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "#daten/#comboboxtexte"));
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(store.Path()));
  store.AddEntry("K", "Kies");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadBytes(dir / "#daten/#comboboxtexte/#1.veri.comboboxtexte"), "[K][Kies]\r\n");
}

TEST(ComboboxTexte, AddEntryPutsTheTextInFront) {
  CComboboxTexte store;
  store.SetAt("A", "a|c");
  store.AddEntry("A", "b");
  EXPECT_EQ(store.Lookup("A"), "b|a|c");
  store.AddEntry("NEW", "b");
  EXPECT_EQ(store.Lookup("NEW"), "b");
  store.SetAt("E", "");
  store.AddEntry("E", "b");
  EXPECT_EQ(store.Lookup("E"), "b|");
  EXPECT_EQ(store.Lookup("ABSENT"), "");
}

TEST(ComboboxTexte, LoadingReadsKeysAndListsAndSkipsEmptyKeys) {
  TempDir dir;
  WriteBytes(dir / "#daten/#comboboxtexte/p.comboboxtexte", "[K1][x|y]\r\n[][x]\n[K2]\r\n[K1][z]\r\n");
  CComboboxTexte store;
  ASSERT_TRUE(store.Load(dir.str(), "p"));
  EXPECT_EQ(store.Lookup("K1"), "z") << "a key read twice keeps the last list";
  EXPECT_EQ(store.Lookup("K2"), "");
  EXPECT_FALSE(store.IsModified());
}

TEST(ComboboxTexte, BracketsInAnEntryCannotBreakItsList) {
  TempDir dir;
  std::filesystem::create_directories(dir / "#daten");
  CComboboxTexte store;
  store.Load(dir.str(), "p");
  store.AddEntry("K", "Sieb [mm] 8");
  store.AddEntry("K", "neu");
  store.SetAt("L", "");
  ASSERT_TRUE(store.Save());
  CComboboxTexte again;
  ASSERT_TRUE(again.Load(dir.str(), "p"));
  EXPECT_EQ(again.Lookup("K"), "neu|Sieb  mm  8");
  EXPECT_EQ(ReadBytes(again.Path()).find("[L]"), std::string::npos) << "an emptied key disappears";
}

TEST(ComboboxTexte, AFailedSaveIsReported) {
  TempDir dir;
  CComboboxTexte store;
  store.Load(dir.str(), "p");
  std::filesystem::create_directories(store.Path());  // a folder where the file should be
  store.AddEntry("K", "x");
  EXPECT_FALSE(store.Save());
}

// A file that is there but cannot be read (far too large: a sparse file of
// 40 MiB; a link to a file of the user's) offers nothing, is told with what
// stands there, and is never written over: what the user enters is kept
// for this run alone.
TEST(ComboboxTexte, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  constexpr std::uintmax_t kGross = std::uintmax_t{40} << 20;
  const struct {
    const char* what;
    std::function<void(const std::string& path, const std::string& outside)> place;
    std::string grund;
  } cases[] = {
      {"far too large",
       [](const std::string& path, const std::string&) {
         WriteBytes(path, "[K][alt]\r\n");
         std::filesystem::resize_file(path, kGross);
       },
       "ist mit mehr als 41,9 MB zu gro\xDF"},
      {"a link",
       [](const std::string& path, const std::string& outside) { std::filesystem::create_symlink(outside, path); },
       "ist eine Verkn\xFCpfung"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string outside = dir / "privat";
    WriteBytes(outside, "[K][geheim]\r\n");
    const std::string path = dir / "#daten/#comboboxtexte/p.comboboxtexte";
    std::filesystem::create_directories(dir / "#daten/#comboboxtexte");
    c.place(path, outside);
    CComboboxTexte store;
    EXPECT_FALSE(store.Load(dir.str(), "p"));
    EXPECT_TRUE(store.IsUnlesbar());
    EXPECT_EQ(store.Lookup("K"), "");
    EXPECT_NE(GemerkteEingabenUnlesbarText(path).find("\"" + path + "\" " + c.grund), std::string::npos)
        << GemerkteEingabenUnlesbarText(path);
    store.AddEntry("K", "neu");
    EXPECT_EQ(store.Lookup("K"), "neu");
    EXPECT_TRUE(store.Save());
    if (std::filesystem::is_symlink(path)) {
      EXPECT_EQ(std::filesystem::read_symlink(path), outside) << "left as it is";
    } else {
      EXPECT_EQ(std::filesystem::file_size(path), kGross) << "left as it is";
    }
    EXPECT_EQ(ReadBytes(outside), "[K][geheim]\r\n");
  }
}

}  // namespace
