#include "veri/specs/material.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const char kMaterialFile[] =
    "BEZEICHNUNG=Edelsplitt 2/8 Basalt\r\n"
    "VERI_ID=0815\r\n"
    "KL_D=2\r\n"
    "GR_D=8\r\n"
    "LEER=\r\n"
    "\r\n"
    "\r\n"
    "VORSCHRIFT_START\r\n"
    "ID=0001\r\n"
    "RELEVANT=1\r\n"
    "LA_SPLITT=LA20\r\n"
    "ERGAENZENDE_BEZ=Basalt\r\n"
    "VORSCHRIFT_STOPP\r\n"
    "\r\n"
    "VORSCHRIFT_START\r\n"
    "ID=0002\r\n"
    "RELEVANT=0\r\n"
    "VORSCHRIFT_STOPP\r\n"
    "\r\n";

TEST(Material, LoadReadsValuesAndBlocks) {
  TempDir dir;
  WriteBytes(dir / "#1.material", kMaterialFile);
  CMaterial m;
  ASSERT_TRUE(m.Load(dir / "#1.material"));
  EXPECT_EQ(m.GetPath(), dir / "#1.material");
  EXPECT_EQ(m.GetFileName(), "#1.material");
  EXPECT_EQ(m.GetValue("BEZEICHNUNG"), "Edelsplitt 2/8 Basalt");
  EXPECT_EQ(m.GetValue("LEER"), "");
  EXPECT_EQ(m.GetValues().count("LEER"), 0u) << "an empty value is no entry";
  EXPECT_EQ(m.FindAnforderung("0001", "LA_SPLITT"), "LA20");
  EXPECT_EQ(m.FindAnforderung("0002", "LA_SPLITT"), "");
  EXPECT_EQ(m.FindAnforderung("0009", "LA_SPLITT"), "");
  EXPECT_EQ(m.GetBloecke().count("0009"), 0u) << "a lookup adds nothing";
  EXPECT_EQ(m.GetDruckBezeichnungMitErgaenzung("0001"), "2/8 Basalt");
  EXPECT_EQ(m.GetDruckBezeichnungMitErgaenzung("0002"), "2/8 ");

  std::vector<std::string> ids{"x"};
  m.GetRelevantVorschriften(ids);
  EXPECT_EQ(ids, (std::vector<std::string>{"x", "0001"}));
}

TEST(Material, SaveAndLoadGiveTheSameDefinitionAndText) {
  TempDir dir;
  CMaterial m;
  m.InitNew(dir / "#2.material", "0815");
  m.SetValue("KL_D", "0");
  m.SetValue("LEER", "");
  m.SetAnforderung("0003", "METHYLEN_BLAU", "MB_F10");
  m.SetAnforderung("0003", "RELEVANT", "1");
  ASSERT_TRUE(m.Save());
  const std::string bytes = ReadBytes(dir / "#2.material");
  EXPECT_EQ(bytes,
            "BEZEICHNUNG=unbenannt\r\nKL_D=0\r\nVERI_ID=0815\r\n\r\n\r\n"
            "VORSCHRIFT_START\r\nID=0003\r\nMETHYLEN_BLAU=MB_F10\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n\r\n");

  CMaterial again;
  ASSERT_TRUE(again.Load(dir / "#2.material"));
  EXPECT_EQ(again.GetValue("KL_D"), "0") << "a value of 0 survives";
  EXPECT_EQ(again.FindAnforderung("0003", "METHYLEN_BLAU"), "MB_F10")
      << "a block made by SetAnforderung is read back under its id";
  m.SetValue("LEER", "");
  EXPECT_EQ(again.FormatText(), m.FormatText());
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(ReadBytes(dir / "#2.material"), bytes);

  CMaterial copy(again);
  copy.SetAnforderung("0003", "METHYLEN_BLAU", "MB_F25");
  EXPECT_EQ(again.FindAnforderung("0003", "METHYLEN_BLAU"), "MB_F10") << "a copy is independent";
}

TEST(Material, SaveFailureComesBackAsFalse) {
  TempDir dir;
  CMaterial m;
  m.SetValue("BEZEICHNUNG", "x");
  EXPECT_FALSE(m.Save()) << "no path";
  m.SetPath(dir / "missing/#3.material");
  EXPECT_FALSE(m.Save());
  WriteBytes(dir / "#4.material", "BEZEICHNUNG=alt\n");
  std::filesystem::create_directories(dir / "#4.material.dir");
  m.SetPath(dir / "#4.material.dir");
  EXPECT_FALSE(m.Save()) << "a folder of that name";
  EXPECT_EQ(ReadBytes(dir / "#4.material"), "BEZEICHNUNG=alt\n");
}

TEST(Material, LoadOfAMissingFileKeepsThePath) {
  TempDir dir;
  CMaterial m;
  EXPECT_FALSE(m.Load(dir / "none.material"));
  EXPECT_EQ(m.GetPath(), dir / "none.material");
  EXPECT_TRUE(m.GetValues().empty());
}

TEST(Material, LineRules) {
  CMaterial m;
  m.ParseLines({"  KEY  =  value  ", "A=b=c", "; COMMENT=1", "NOEQUALS", "EMPTY=", "A2=1", "A2=2", "=novalue"});
  EXPECT_EQ(m.GetValue("  KEY  "), "  value") << "leading blanks stay in the key, trailing ones go";
  EXPECT_EQ(m.GetValue("A"), "b=c");
  EXPECT_EQ(m.GetValue("; COMMENT"), "");
  EXPECT_EQ(m.GetValue("A2"), "2");
  EXPECT_EQ(m.GetValue(""), "novalue");
  EXPECT_EQ(m.GetValues().size(), 4u);
}

TEST(Material, BlockRules) {
  CMaterial m;
  m.ParseText(
      "VORSCHRIFT_STOPP\n"  // stray: ignored
      "VORSCHRIFT_START\nID=1\nA=first\nB=x\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=1\nA=second\nVORSCHRIFT_STOPP\n"  // same id replaces the block
      "VORSCHRIFT_START\nA=without id\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=2\nVORSCHRIFT_START\nID=3\nVORSCHRIFT_STOPP\n"  // the open block 2 is dropped
      "VORSCHRIFT_START\nID=4\nA=unclosed\n");
  EXPECT_EQ(m.FindAnforderung("1", "A"), "second");
  EXPECT_EQ(m.FindAnforderung("1", "B"), "");
  EXPECT_EQ(m.FindAnforderung("", "A"), "without id");
  EXPECT_EQ(m.GetBloecke().count("2"), 0u);
  EXPECT_EQ(m.GetBloecke().count("3"), 1u);
  EXPECT_EQ(m.GetBloecke().count("4"), 0u);
  EXPECT_EQ(m.GetBloecke().size(), 3u);
  // The block without id is written back without an ID line.
  EXPECT_NE(m.FormatText().find("VORSCHRIFT_START\nA=without id\nVORSCHRIFT_STOPP\n"), std::string::npos);
}

TEST(Material, DruckBezeichnung) {
  CMaterial m;
  EXPECT_EQ(m.GetDruckBezeichnung(), "/");
  m.SetValue("KL_D", "2");
  m.SetValue("GR_D", "8");
  EXPECT_EQ(m.GetDruckBezeichnung(), "2/8");
  EXPECT_EQ(m.FormatKorngroessen(), "2/8");
  m.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "Edelsplitt 2/8");
  EXPECT_EQ(m.GetDruckBezeichnung(), "Edelsplitt 2/8");
  EXPECT_EQ(m.FormatKorngroessen(), "2/8");
}

TEST(Material, KornverteilungsNorm) {
  struct Case {
    const char* kgvDin;
    const char* bezeichnung;
    const char* norm;
  };
  const Case cases[] = {
      {"DIN EN 933-10", "Kies", "DIN EN 933-10"},   {" DIN EN 933-1 ", "F\xFCller", "DIN EN 933-1"},
      {"", "F\xFCller Kalkstein", "DIN EN 933-10"}, {"", "F\xFClle", "DIN EN 933-1"},
      {"", "Edelsplitt", "DIN EN 933-1"},
  };
  for (const Case& c : cases) {
    CMaterial m;
    m.SetValue("KGV_DIN", c.kgvDin);
    m.SetValue("BEZEICHNUNG", c.bezeichnung);
    EXPECT_EQ(m.GetKornverteilungsNorm(), c.norm) << c.kgvDin << "/" << c.bezeichnung;
  }
}

TEST(Material, FindBasisturmValue) {
  struct Case {
    std::string turm, sieve, value;
  };
  const Case cases[] = {
      {"0.063 a 0.125 b", "0.125", "b"},
      {"0.063 a 0.125 b", "a", "0.125"},  // every token is compared
      {"0.063 a 0.125 b", "b", ""},
      {"0.063 a 0.125 b", "0.25", ""},
      {"0.063 a 0.125 b", "", ""},
      {"0.063  0.125 b", "0.125", ""},  // two blanks end the search
      {"0.063 a ", "a", ""},
      {"", "0.063", ""},
  };
  for (const Case& c : cases) {
    CMaterial m;
    m.SetValue("BASISTURM", c.turm);
    EXPECT_EQ(m.FindBasisturmValue(c.sieve), c.value) << "'" << c.turm << "' / '" << c.sieve << "'";
  }
}

TEST(Material, IsMaterialOfVeri) {
  TempDir dir;
  WriteBytes(dir / "a.material", "BEZEICHNUNG=x\r\nVERI_ID=ab\r\nVERI_ID=cd\r\n");
  EXPECT_TRUE(CMaterial::IsMaterialOfVeri(dir / "a.material", "ab"));
  EXPECT_FALSE(CMaterial::IsMaterialOfVeri(dir / "a.material", "cd")) << "the first line counts";
  EXPECT_FALSE(CMaterial::IsMaterialOfVeri(dir / "a.material", "AB"));
  EXPECT_FALSE(CMaterial::IsMaterialOfVeri(dir / "none.material", ""));
  WriteBytes(dir / "b.material", "BEZEICHNUNG=x\n");
  EXPECT_FALSE(CMaterial::IsMaterialOfVeri(dir / "b.material", ""));
}

TEST(Material, RcKatKeys) {
  EXPECT_EQ(GetRcKatName(0), "rc_kat_rc");
  EXPECT_EQ(GetRcKatName(11), "rc_kat_fl");
  EXPECT_EQ(GetRcKatName(12), "");
  EXPECT_EQ(GetRcKatName(-1), "");
  for (int i = 0; i < kRcKatCount; ++i) EXPECT_EQ(FindRcKatIndex(GetRcKatName(i)), i);
  EXPECT_EQ(FindRcKatIndex("rc_kat_X"), 8);
  EXPECT_EQ(FindRcKatIndex("RC_KAT_X"), -1);
  EXPECT_EQ(FindRcKatIndex("rc_other"), -1);
  EXPECT_EQ(FindRcKatIndex(""), -1);
}

TEST(Material, ArbitraryBytesNeverBreakTheReader) {
  std::mt19937 random(42);
  const std::string pieces[] = {"VORSCHRIFT_START", "VORSCHRIFT_STOPP", "ID=", "=", "\n", "\r\n", ";", " ", "\xBF"};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      if (random() % 2)
        text += pieces[random() % std::size(pieces)];
      else
        text += static_cast<char>(random() % 256);
    }
    CMaterial m;
    m.ParseText(text);
    CMaterial again;
    again.ParseText(m.FormatText());
    EXPECT_EQ(again.FormatText(), m.FormatText());
    m.FindBasisturmValue(text);
  }
}

}  // namespace
