#include "common/unlesbare_datei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A size is told as it is, in decimal units, never more than it is: a file
// a byte above a bound of 32 MiB is "more than 33,5 MB", never "32 MB".
TEST(GroesseText, TellsTheSizeExactlyInDecimalUnitsAndNeverMoreThanItIs) {
  const struct {
    std::uintmax_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 Bytes"},
      {1, "1 Byte"},
      {999, "999 Bytes"},
      {1'000, "1 KB"},
      {1'550, "mehr als 1,5 KB"},
      {16'000'000, "16 MB"},
      {16'000'001, "mehr als 16 MB"},
      {34'600'000, "34,6 MB"},
      {(std::uintmax_t{32} << 20) + 1, "mehr als 33,5 MB"},
      {std::uintmax_t{64} << 30, "mehr als 68,7 GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(GroesseText(c.bytes), c.text) << c.bytes;
}

// A file above the bound of the readers of its kind: told with its size,
// "viel zu groß" only where it is more than twice the bound; a material by
// its own bound, which is told with it.
TEST(ZuGrossGrund, TellsTheSizeAndTheKindOfFileTheReadersTakeItFor) {
  TempDir dir;
  const std::string path = dir / "datei";
  const struct {
    const char* what;
    std::uintmax_t size;
    DateiArt art;
    bool zuGross;
    std::string grund;
  } cases[] = {
      {"a data file as large as the bound", platform::kSharedDataFile.largest, DateiArt::Daten, false, ""},
      {"a data file a byte larger", platform::kSharedDataFile.largest + 1, DateiArt::Daten, true,
       "ist mit mehr als 33,5 MB zu groß für eine Datei des Datenordners (die Programme lesen solche Dateien bis 33.554.432 Bytes) und wird nicht gelesen"_cp},
      {"a sparse data file of 64 GiB", std::uintmax_t{64} << 30, DateiArt::Daten, true,
       "ist mit mehr als 68,7 GB viel zu groß für eine Datei des Datenordners (die Programme lesen solche Dateien bis 33.554.432 Bytes) und wird nicht gelesen"_cp},
      {"a material as large as its bound", platform::kMaterialFile.largest, DateiArt::Material, false, ""},
      {"a material a byte larger", platform::kMaterialFile.largest + 1, DateiArt::Material, true,
       "ist mit mehr als 16 MB zu groß für eine Materialdefinition: die Programme lesen Materialdateien bis 16 MB, "
       "damit jede Labornummer mit dem Material lesbar bleibt; sie wird nicht gelesen"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, "");
    fs::resize_file(path, c.size);
    EXPECT_EQ(IsZuGross(path, c.art), c.zuGross);
    if (c.zuGross) {
      EXPECT_EQ(ZuGrossGrund(path, c.art), c.grund);
      EXPECT_EQ(UnlesbarGrund(path, c.art), c.grund);
      EXPECT_EQ(UnlesbarHinweis(path, c.art), "\n\nDie Datei \"" + path + "\" " + c.grund + ".");
    } else {
      EXPECT_EQ(UnlesbarHinweis(path, c.art), "");
    }
  }
}

// A file that was expected whole and was not taken is told by what it is
// now: never "empty, cut or unreadable" at once.
TEST(NichtGanzGrund, TellsWhyAFileExpectedWholeWasNotTaken) {
  TempDir dir;
  const std::string path = dir / "verzeichnis";
  const struct {
    const char* what;
    std::function<void()> place;
    std::string grund;
  } cases[] = {
      {"empty", [&] { WriteBytes(path, ""); }, "ist leer"},
      {"cut", [&] { WriteBytes(path, "v0\r\n#a.la"); }, UnvollstaendigGrund()},
      {"far too large",
       [&] {
         WriteBytes(path, "v0\r\n");
         fs::resize_file(path, std::uintmax_t{40} << 20);
       },
       "ist mit mehr als 41,9 MB zu groß für eine Datei des Datenordners (die Programme lesen solche Dateien bis 33.554.432 Bytes) und wird nicht gelesen"_cp},
      {"a folder", [&] { fs::create_directory(path); }, "ist ein Ordner, keine Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path);
    c.place();
    EXPECT_EQ(NichtGanzGrund(path), c.grund);
  }
}

}  // namespace
