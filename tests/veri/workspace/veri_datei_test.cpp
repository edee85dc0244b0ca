#include "veri/workspace/veri_datei.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

CVeriDatei Parse(const std::string& text) {
  CVeriDatei datei;
  datei.ParseText(text);
  return datei;
}

TEST(VeriDatei, LinesAreSplitAtTheFirstEqualsSign) {
  struct Case {
    const char* line;
    const char* key;
    const char* value;
  } cases[] = {
      {"NAME=Kies=Sand", "NAME", "Kies=Sand"}, {"  NAME=x", "  NAME", "x"}, {"NAME=x ;y", "NAME", "x ;y"},
      {"NAME=Nord \t \t", "NAME", "Nord"},     {"NAME=", "NAME", ""},       {"=leer", "", "leer"},
  };
  for (const auto& c : cases) {
    CVeriDatei datei = Parse(std::string(c.line) + "\r\n");
    ASSERT_EQ(datei.values.size(), 1u) << c.line;
    EXPECT_EQ(datei.values.begin()->first, c.key) << c.line;
    EXPECT_EQ(datei.values.begin()->second, c.value) << c.line;
  }
}

TEST(VeriDatei, CommentsAndLinesWithoutEqualsAreIgnored) {
  CVeriDatei datei = Parse(";NAME=x\n\nohne Gleichheitszeichen\n;ID=1\nPETROGR_TYP=Kalkstein\n");
  ASSERT_EQ(datei.values.size(), 1u);
  EXPECT_EQ(datei.GetValue("PETROGR_TYP"), "Kalkstein");
  EXPECT_EQ(datei.id, "") << "a file without ID has an empty id";
}

TEST(VeriDatei, OldKeysAreReadUnderTheirNewNamesAndOnlyTheNewNamesAreSaved) {
  TempDir dir;
  WriteBytes(dir / "p.veri", "VERANTWORTLICH_INTERN=A\r\nORTDESLABORS_INTERN=Labor 1\r\nWBK_INTERN=B\r\n");
  CVeriDatei datei;
  ASSERT_TRUE(datei.Load(dir / "p.veri"));
  EXPECT_EQ(datei.GetValue("WBK_INTERN"), "B") << "the later line wins";
  EXPECT_EQ(datei.GetValue("WBK_INTERN_ADRESSE"), "Labor 1");
  ASSERT_TRUE(datei.Save());
  EXPECT_EQ(ReadBytes(dir / "p.veri"), "WBK_INTERN=B\r\nWBK_INTERN_ADRESSE=Labor 1\r\n\r\n\r\n");
}

TEST(VeriDatei, ANewPlantFileHoldsExactlyIdAndName) {
  TempDir dir;
  std::string path = dir / "#230517101500.veri";
  CVeriDatei datei;
  ASSERT_TRUE(datei.Create(path, "230517101500", "Kieswerk Nord"));
  EXPECT_EQ(ReadBytes(path), "\r\nID=230517101500\r\nNAME=Kieswerk Nord\r\n");
  EXPECT_EQ(datei.path, path);
  EXPECT_EQ(datei.id, "230517101500");
  EXPECT_EQ(datei.values.size(), 2u);
  EXPECT_EQ(datei.GetValue("NAME"), "Kieswerk Nord");
}

TEST(VeriDatei, SaveWritesEveryNonEmptyPairAndKeepsUnknownKeys) {
  TempDir dir;
  std::string path = dir / "p.veri";
  WriteBytes(path,
             "\r\nID=1\r\nNAME=Werk\r\nUMWELTVERTRAEGLICHKEIT_NACH=LAGA{{CR}}M 20\r\nEIGENER_SCHLUESSEL=bleibt\r\n");
  CVeriDatei datei;
  ASSERT_TRUE(datei.Load(path));
  datei.values["UMWELTVERTRAEGLICHKEIT_NACH"] = "";
  datei.values["WERKSADRESSE"] = "Kieswerk Nord|Werk 2|Am See 1|12345|Seedorf|";
  datei.values["TEXT1"] = "Sch\xF6nau";  // Windows-1252 as stored
  ASSERT_TRUE(datei.Save());
  EXPECT_EQ(ReadBytes(path),
            "EIGENER_SCHLUESSEL=bleibt\r\nID=1\r\nNAME=Werk\r\nTEXT1=Sch\xF6nau\r\n"
            "WERKSADRESSE=Kieswerk Nord|Werk 2|Am See 1|12345|Seedorf|\r\n\r\n\r\n");
  CVeriDatei again;
  ASSERT_TRUE(again.Load(path));
  datei.values.erase("UMWELTVERTRAEGLICHKEIT_NACH");
  EXPECT_EQ(again.values, datei.values);
}

TEST(VeriDatei, ALineBreakPastedIntoAValueNeverBreaksTheFile) {
  // A single-line edit takes pasted line breaks as they are: an address
  // copied from a letter must not lose its further lines, nor turn one of
  // them into a key of its own.
  TempDir dir;
  std::string path = dir / "p.veri";
  CVeriDatei datei;
  datei.path = path;
  datei.values["ID"] = "230517101500";
  datei.values["NAME"] = "Kieswerk\r\nNord";
  datei.values["WBK_INTERN_ADRESSE"] = "Labor\nHauptstr. 1\rID=999999999999";
  ASSERT_TRUE(datei.Save());
  EXPECT_EQ(ReadBytes(path),
            "ID=230517101500\r\nNAME=Kieswerk{{CR}}Nord\r\n"
            "WBK_INTERN_ADRESSE=Labor{{CR}}Hauptstr. 1{{CR}}ID=999999999999\r\n\r\n\r\n");
  CVeriDatei again;
  ASSERT_TRUE(again.Load(path));
  EXPECT_EQ(again.id, "230517101500");
  EXPECT_EQ(again.values.size(), 3u);
  EXPECT_EQ(again.GetValue("WBK_INTERN_ADRESSE"), "Labor{{CR}}Hauptstr. 1{{CR}}ID=999999999999");
}

TEST(VeriDatei, FailuresAreReportedAsFalse) {
  TempDir dir;
  CVeriDatei missing;
  EXPECT_FALSE(missing.Load(dir / "fehlt.veri"));
  EXPECT_EQ(missing.path, dir / "fehlt.veri") << "the path is kept for a later save";
  EXPECT_TRUE(missing.values.empty());

  std::filesystem::create_directories(dir / "ordner.veri");  // a folder where the file should be
  CVeriDatei blocked;
  blocked.path = dir / "ordner.veri";
  blocked.values["NAME"] = "x";
  EXPECT_FALSE(blocked.Save());
  EXPECT_FALSE(blocked.Load(dir / "ordner.veri"));

  CVeriDatei created;
  EXPECT_FALSE(created.Create(dir / "kein/ordner/#1.veri", "1", "x"));

  WriteBytes(dir / "alt.veri", "NAME=alt\r\n");
  CVeriDatei readOnlyFolder;
  ASSERT_TRUE(readOnlyFolder.Load(dir / "alt.veri"));
  readOnlyFolder.path = dir / "kein/ordner/alt.veri";
  EXPECT_FALSE(readOnlyFolder.Save());
  EXPECT_EQ(ReadBytes(dir / "alt.veri"), "NAME=alt\r\n");
}

TEST(VeriDatei, AnEmptyFileLoads) {
  TempDir dir;
  WriteBytes(dir / "leer.veri", "");
  CVeriDatei datei;
  EXPECT_TRUE(datei.Load(dir / "leer.veri"));
  EXPECT_TRUE(datei.values.empty());
}

}  // namespace
