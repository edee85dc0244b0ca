#include "addressbook/adress_liste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addressbook/addressbook_doc.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

class AdressListeTest : public testing::Test {
 protected:
  void Open(const std::vector<std::string>& zeilen) {
    WriteBytes(dir_ / "#daten/#auftraggeberadressen", FormatAdressRegister(zeilen));
    ASSERT_EQ(doc_.OnNewDocument(dir_.str()), RegisterStatus::Gelesen);
    liste_.Fill(doc_);
  }
  std::string Column(int column) const {
    std::string text;
    for (int row = 0; row < liste_.Count(); ++row) text += (row ? " " : "") + liste_.Text(row, column);
    return text;
  }

  TempDir dir_;
  CAddressbookDoc doc_;
  CAdressListe liste_;
};

TEST_F(AdressListeTest, RowsShowTheFieldsAndThePreviewTheCurrentRecord) {
  Open({"[1|Muster{{CR}}Bau{{CR}}GmbH|Hauptstr. 1|84034|Landshut|202301050815N]", "[2|Zweite]"});
  ASSERT_EQ(liste_.Count(), 2);
  const std::vector<std::string> row0 = {"1", "Muster, Bau, GmbH", "Hauptstr. 1", "84034", "Landshut", "202301050815N"};
  for (int column = 0; column < kAdressSpalten; ++column) EXPECT_EQ(liste_.Text(0, column), row0[column]);
  EXPECT_EQ(kAdressSpaltenKoepfe[1].titel, std::string("Name"));
  EXPECT_EQ(kAdressSpaltenKoepfe[1].breite, 300);

  EXPECT_FALSE(liste_.HasCurrentRow());
  EXPECT_EQ(liste_.Vorschau(), "");
  liste_.SetCurrentRow(0);
  EXPECT_EQ(liste_.Vorschau(), "Nr.:  1\nMuster\nBau\nGmbH\nHauptstr. 1\n\n84034  Landshut");
  liste_.SetCurrentRow(1);
  EXPECT_EQ(liste_.Vorschau(), "Nr.:  2\nZweite\n\n\n  ");
  liste_.SetCurrentRow(2);
  EXPECT_FALSE(liste_.HasCurrentRow()) << "a row that does not exist is none";
}

TEST_F(AdressListeTest, DeletingTheCurrentRowFlagsTheRecordAndLeavesNoCurrentRow) {
  Open({"[1|A]", "[2|B]", "[3|C]"});
  liste_.SetCurrentRow(2);
  liste_.RemoveRow(0);
  EXPECT_EQ(liste_.CurrentRow(), 1) << "the current row stays on its record";
  EXPECT_EQ(liste_.Adresse(1).GetNr(), "3");
  liste_.RemoveRow(0);
  liste_.SetCurrentRow(0);
  CAdresse& last = liste_.Adresse(0);
  EXPECT_TRUE(liste_.DeleteCurrent(doc_));
  EXPECT_TRUE(last.IsDeleted());
  EXPECT_EQ(liste_.Count(), 0);
  EXPECT_FALSE(liste_.HasCurrentRow());
  EXPECT_EQ(liste_.Vorschau(), "");
  EXPECT_FALSE(liste_.DeleteCurrent(doc_));

  // A new fill leaves deleted records out; a new record's row goes at the end.
  liste_.Fill(doc_);
  EXPECT_EQ(Column(0), "1 2");
  EXPECT_EQ(liste_.AppendRow(doc_.AddAdresse("[0|neu]")), 2);
  EXPECT_EQ(Column(0), "1 2 0");
  EXPECT_EQ(liste_.FindRow(doc_.GetAdressen().back().get()), 2);
  EXPECT_EQ(liste_.FindRow(&last), -1);
}

TEST_F(AdressListeTest, ColumnClicksSortAscendingThenReverse) {
  Open({"[10|ärger|b]"_cp, "[9|Zoo|a]", "[100|Ärmel|c]"_cp, "[9a|apfel|d]", "[|ABC|e]"});
  liste_.OnColumnClick(0);
  EXPECT_EQ(Column(0), " 9 10 9a 100") << "numbers by value: right-aligned in ten characters";
  EXPECT_FALSE(liste_.IsDescending());
  liste_.OnColumnClick(0);
  EXPECT_EQ(Column(0), "100 9a 10 9 ");
  EXPECT_TRUE(liste_.IsDescending());
  liste_.OnColumnClick(0);
  EXPECT_FALSE(liste_.IsDescending()) << "a third click ascends again";

  liste_.SetCurrentRow(1);
  const CAdresse* current = &liste_.Adresse(1);
  ASSERT_EQ(current->GetName(), "Zoo");
  liste_.OnColumnClick(1);
  EXPECT_EQ(Column(1), "ABC apfel Zoo ärger Ärmel"_cp) << "case folded for every letter, umlauts too";
  EXPECT_EQ(liste_.LastColumn(), 1);
  EXPECT_FALSE(liste_.IsDescending()) << "another column starts ascending";
  EXPECT_EQ(&liste_.Adresse(liste_.CurrentRow()), current) << "the current row follows its record";
  liste_.OnColumnClick(1);
  EXPECT_EQ(Column(1), "Ärmel ärger Zoo apfel ABC"_cp);
}

TEST(CompareAdressen, KeysWithoutRegardToCase) {
  struct Case {
    std::string a, b;
    int sortParam;
    int order;
  };
  const std::vector<Case> cases = {
      {"[9|x]", "[10|x]", 0, -1},         {"[9|x]", "[10|x]", 100, 1},
      {"[007|x]", "[7|x]", 0, 1},         {"[1|MÜLLER]"_cp, "[2|müller]"_cp, 1, 0},
      {"[1|a|Weg]", "[2|b|weg]", 2, 0},   {"[1|a||84034]", "[2|b||84000]", 103, -1},
      {"[1|a|||Au]", "[2|b|||au]", 4, 0}, {"[1|a||||2023N]", "[2|b||||2022N]", 5, 1},
      {"[1|a]", "[2|b]", 6, 0},           {"[1|a]", "[2|b]", -1, 0},
  };
  for (const Case& c : cases) {
    const int order = CompareAdressen(CAdresse(c.a), CAdresse(c.b), c.sortParam);
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " " << c.b << " " << c.sortParam;
  }
  EXPECT_EQ(AdressSortKey(CAdresse("[42|x]"), 0), "        42");
  EXPECT_EQ(AdressSortKey(CAdresse("[12345678901|x]"), 100), "12345678901");
  EXPECT_EQ(AdresseLoeschenFrage(), "Wollen Sie die gewählte Adresse wirklich löschen?"_cp);
}

}  // namespace
