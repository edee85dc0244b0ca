#include "veri/specs/material_auswahl.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

class MaterialAuswahl : public ::testing::Test {
 protected:
  std::string Folder() const { return dir / "#daten/#materialien"; }

  void WriteMaterial(const std::string& name, const std::string& bezeichnung, const std::string& veriId = "W1") {
    WriteBytes(Folder() + "/" + name, "BEZEICHNUNG=" + bezeichnung + "\r\nVERI_ID=" + veriId + "\r\n\r\n\r\n");
  }
  void WriteList(const std::string& lines) { WriteBytes(GetMaterialListePfad(dir.str(), "W1"), "v0\r\n" + lines); }
  void WriteOrder(const std::string& line) { WriteBytes(GetReihenfolgePfad(dir.str(), "W1"), line + "\r\n"); }

  std::vector<std::string> Offered() const {
    std::vector<std::string> names;
    for (const CMaterial& m : LoadVeriMaterialien(dir.str(), "W1")) names.push_back(m.GetValue("BEZEICHNUNG"));
    return names;
  }

  TempDir dir;
};

using Names = std::vector<std::string>;

TEST_F(MaterialAuswahl, PathsOfThePlantFiles) {
  EXPECT_EQ(GetMaterialListePfad("/d", "W1"), "/d/#daten/#materialien/#W1.veriGradixs");
  EXPECT_EQ(GetReihenfolgePfad("/d", "W1"), "/d/#daten/#materialien/#reihenfolge_werkid_W1");
}

TEST_F(MaterialAuswahl, ListShowsTheLastMaterialFirstUntilOrdered) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#b.material", "B");
  WriteMaterial("#c.material", "C");
  WriteList("#a.material\r\n#b.material\r\n#c.material\r\n");
  EXPECT_EQ(Offered(), (Names{"C", "B", "A"}));

  WriteOrder("#b.material");
  EXPECT_EQ(Offered(), (Names{"B", "C", "A"}));

  WriteOrder("#a.material\xBF#unknown.material\xBF#b.material\xBF\xBF#c.material");
  EXPECT_EQ(Offered(), (Names{"A", "B", "C"})) << "unknown names are ignored, an empty name ends the order";
}

TEST_F(MaterialAuswahl, ListLeavesOutUnreadableForeignAndOutsideMaterials) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#fremd.material", "Fremd", "W2");
  WriteMaterial("sub/#s.material", "Unterordner");
  WriteMaterial("#w.material", "Anderes Werk", "W10");
  WriteBytes(dir / "#daten/#x.material", "BEZEICHNUNG=Draussen\r\nVERI_ID=W1\r\n");
  WriteList(
      "#a.material\r\n#fehlt.material\r\n#fremd.material\r\nsub/#s.material\r\n..\\#x.material\r\n"
      "../#x.material\r\n\r\n#w.material\r\n");
  EXPECT_EQ(Offered(), (Names{"A"}));
}

TEST_F(MaterialAuswahl, AListHidesNoMaterialOfThePlantAndACutOffListIsNone) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#b.material", "B");
  WriteMaterial("#c.material", "C");
  WriteBytes(GetMaterialListePfad(dir.str(), "W2"), "v0\r\n#c.material\r\n");
  WriteList("");
  EXPECT_EQ(Offered(), (Names{"B", "A"})) << "the files no list names; another plant's list keeps its own";
  WriteList("#b.material\r\n");
  EXPECT_EQ(Offered(), (Names{"A", "B"})) << "the list's, then the files no list names, the last first";
  WriteList("#a.material\r\n#b.mat");
  EXPECT_EQ(Offered(), (Names{"C", "B", "A"})) << "the folder is scanned";
}

TEST_F(MaterialAuswahl, WithoutListTheFolderIsScannedForThePlantsMaterials) {
  WriteMaterial("#1.material", "Eins");
  WriteMaterial("#2.material", "Zwei");
  WriteMaterial("#3.material", "Klein", "w1");
  WriteMaterial("#4.material~", "Geloescht");
  WriteMaterial("#5.material.DELETED", "Auch geloescht");
  std::filesystem::create_directories(Folder() + "/#ordner.material");
  EXPECT_EQ(Offered(), (Names{"Zwei", "Eins"}));
  WriteOrder("#1.material");
  EXPECT_EQ(Offered(), (Names{"Eins", "Zwei"}));
}

TEST_F(MaterialAuswahl, NoFolderOffersNothing) {
  EXPECT_EQ(Offered(), Names{});
}

TEST(MaterialAuswahlTexte, ParseListAndOrder) {
  EXPECT_EQ(ParseMaterialListe(""), Names{});
  EXPECT_EQ(ParseMaterialListe("#a.material\n#b.material"), Names{"#b.material"}) << "the first line is skipped";
  EXPECT_EQ(ParseMaterialListe("v0\r\n #a.material \r\n"), Names{" #a.material "}) << "names are not trimmed";

  EXPECT_EQ(ParseReihenfolge("a\xBF"
                             "b\xBF"
                             "c  \r\nd\xBF"
                             "e\n"),
            (Names{"a", "b", "c"}));
  EXPECT_EQ(ParseReihenfolge("\xBF"
                             "a"),
            Names{});
  EXPECT_EQ(ParseReihenfolge(""), Names{});
}

// File names copied in by hand are UTF-8: "п" is D0 BF, "ÿ" C3 BF, "ο" CE BF,
// "¿" C2 BF, each carrying the order file's separator.
TEST(MaterialAuswahlTexte, EveryNameByteSurvivesTheOrderFile) {
  struct Fall {
    const char* was;
    Names names;
    std::string line;  // as written, without the line end
  };
  const Fall faelle[] = {
      {"plain names as ever", {"#1.material", "#2.material"}, "#1.material\xBF#2.material"},
      {"no names", {}, ""},
      {"Cyrillic",
       {"#\xD0\xBF\xD0\xB5\xD1\x81\xD0\xBE\xD0\xBA.material", "#2.material"},
       "#\xD0/BF\xD0\xB5\xD1\x81\xD0\xBE\xD0\xBA.material\xBF#2.material"},
      {"a name ending in the byte, then others",
       {"Schotter \xC2\xBF", "Kies \xC3\xBF.material", "\xCE\xBF", "#3.material"},
       "Schotter \xC2/BF\xBFKies \xC3/BF.material\xBF\xCE/BF\xBF#3.material"},
      {"a last name ending in a space", {"#1.material", "Sand "}, "#1.material\xBFSand/20"},
      {"line ends and a slash (no file name has one)",
       {"a\r\nb", "c/d"},
       "a/0D/0Ab\xBF"
       "c/2Fd"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    EXPECT_EQ(FormatReihenfolge(fall.names), fall.line + "\n");
    EXPECT_EQ(ParseReihenfolge(FormatReihenfolge(fall.names)), fall.names);
    EXPECT_EQ(ParseReihenfolge(fall.line + "\r\n"), fall.names);
  }
  // Files of older versions hold no "/": they read as they always did, and a
  // "/" without two hex digits is kept (the name matches no file).
  EXPECT_EQ(ParseReihenfolge("#1.material\xBF#2.material  \r\n"), (Names{"#1.material", "#2.material"}));
  EXPECT_EQ(ParseReihenfolge("#1.material\xBF#\xD0\xBF.material\r\n"), (Names{"#1.material", "#\xD0", ".material"}));
  EXPECT_EQ(ParseReihenfolge("a/4\xBF/\xBF/zz\xBF/41"), (Names{"a/4", "/", "/zz", "A"}));
}

// Rows are "name:label"; the order names files.
TEST(MaterialAuswahlTexte, OrderPutsEachNamedRowAtItsPlace) {
  struct Fall {
    const char* was;
    Names rows, order, expected;
  };
  const Fall faelle[] = {
      {"no order", {"A:1", "B:2"}, {}, {"A:1", "B:2"}},
      {"one name to the front", {"A:1", "B:2", "C:3"}, {"C"}, {"C:3", "A:1", "B:2"}},
      {"every name, unknown ones ignored", {"A:1", "B:2", "C:3"}, {"C", "X", "A", "B"}, {"C:3", "A:1", "B:2"}},
      {"the unnamed keep their order behind", {"A:1", "B:2", "C:3", "D:4"}, {"D", "B"}, {"D:4", "B:2", "A:1", "C:3"}},
      {"a name given twice counts last", {"A:1", "B:2", "C:3"}, {"A", "B", "A"}, {"B:2", "A:1", "C:3"}},
      {"rows of one name keep their order", {"A:1", "B:2", "A:3"}, {"B", "A"}, {"B:2", "A:1", "A:3"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    std::vector<CMaterial> rows;
    for (const std::string& row : fall.rows) {
      rows.emplace_back();
      rows.back().SetPath("/m/" + row.substr(0, row.find(':')));
      rows.back().SetValue("BEZEICHNUNG", row.substr(row.find(':') + 1));
    }
    ApplyReihenfolge(rows, fall.order);
    Names shown;
    for (const CMaterial& m : rows) shown.push_back(m.GetFileName() + ":" + m.GetValue("BEZEICHNUNG"));
    EXPECT_EQ(shown, fall.expected);
  }
}

TEST(MaterialAuswahlTexte, OrderNamingARowTwiceStaysInBounds) {
  std::vector<CMaterial> rows(3);
  rows[0].SetPath("/m/A");
  rows[1].SetPath("/m/B");
  rows[2].SetPath("/m/C");
  ApplyReihenfolge(rows, {"C", "C", "C", "C", "C", "A"});
  ASSERT_EQ(rows.size(), 3u);
  Names names;
  for (const CMaterial& m : rows) names.push_back(m.GetFileName());
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "A"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "B"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "C"), 1);

  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    std::vector<CMaterial> many(random() % 5);
    for (size_t i = 0; i < many.size(); ++i) many[i].SetPath(std::string(1, static_cast<char>('a' + random() % 3)));
    Names order;
    for (unsigned i = random() % 8; i > 0; --i) order.push_back(std::string(1, static_cast<char>('a' + random() % 4)));
    const size_t count = many.size();
    ApplyReihenfolge(many, order);
    EXPECT_EQ(many.size(), count);
  }
}

}  // namespace
