#include "addressbook/adress_dialoge.h"

#include <gtest/gtest.h>

#include "addressbook/addressbook_doc.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class AdressDialogeTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(Path(),
               "START\r\n[3|a]\r\n[ 7 |Betonwerk{{CR}}Rottal|Str. 1|84307|Eggenfelden|202301050815N]\r\n"
               "[12|c]\r\nSTOPP\r\n");
    ASSERT_EQ(doc_.OnNewDocument(dir_.str()), RegisterStatus::Gelesen);
  }
  std::string Path() const { return dir_ / "#daten/#auftraggeberadressen"; }
  CAdresse& Record(int index) { return *doc_.GetAdressen()[static_cast<size_t>(index)]; }

  TempDir dir_;
  CAddressbookDoc doc_;
};

TEST_F(AdressDialogeTest, NewAddressTakesTheProposalAndRefusesATakenNumber) {
  CNeuDlgModel model;
  model.LoadFrom(doc_);
  EXPECT_EQ(model.felder, (AdressFelder{"13", "", "", "", ""}));

  model.felder.nr = "7";
  EXPECT_FALSE(model.Accept(doc_, "202402011200N")) << "\" 7 \" holds it";
  EXPECT_EQ(NummerVergebenText(), "Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."_cp);
  model.felder.nr = "";
  EXPECT_TRUE(model.Accept(doc_, "202402011200N")) << "an empty number while no record has one";

  model.felder = {"13", "Muster\nBau\n", "Am Damm [Nord] 3|5", "84034", "Lands\r\nhut"};
  ASSERT_TRUE(model.Accept(doc_, "202402011200N"));
  CAdresse& neu = model.StoreTo(doc_);
  EXPECT_EQ(neu.GetLine(), "[13|Muster{{CR}}Bau|Am Damm (Nord) 3;5|84034|Lands hut|202402011200N]");
  EXPECT_EQ(&neu, doc_.GetAdressen().back().get());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);

  // Read again: the typed separators did not shift a field.
  CAddressbookDoc again;
  ASSERT_EQ(again.OnNewDocument(dir_.str()), RegisterStatus::Gelesen);
  const CAdresse& gelesen = *again.GetAdressen().back();
  EXPECT_EQ(AdressFelderVon(gelesen), (AdressFelder{"13", "Muster\nBau", "Am Damm (Nord) 3;5", "84034", "Lands hut"}));
  EXPECT_EQ(gelesen.GetZeitstempel(), "202402011200N");
}

TEST_F(AdressDialogeTest, ChangeKeepsTheNumberAndStoresOnlyWhatChanged) {
  CAdresse& record = Record(1);
  const std::string before = record.GetLine();
  CAendDlgModel model;
  model.LoadFrom(record);
  EXPECT_EQ(model.felder, (AdressFelder{"7", "Betonwerk\nRottal", "Str. 1", "84307", "Eggenfelden"}));

  // OK without an edit: the record keeps its line and time stamp.
  model.Accept("202402011200C");
  EXPECT_FALSE(model.StoreTo(doc_, record));
  EXPECT_EQ(record.GetLine(), before);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Unveraendert);

  model.felder.nr = "99";  // the number is read-only; a changed one is ignored
  model.felder.strasse = "Postfach 12 | 34";
  model.Accept("202402011205C");
  EXPECT_TRUE(model.StoreTo(doc_, record));
  EXPECT_EQ(record.GetLine(), "[7|Betonwerk{{CR}}Rottal|Postfach 12 ; 34|84307|Eggenfelden|202402011205C]");
  EXPECT_EQ(record.GetStrasse(), "Postfach 12 ; 34");
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);
  EXPECT_NE(ReadBytes(Path()).find("\r\n[7|Betonwerk{{CR}}Rottal|Postfach 12 ; 34|"), std::string::npos);
}

TEST(AdressFelder, StoredForm) {
  struct Case {
    std::string typed, feld, name;
  };
  const Case cases[] = {
      {"  a|b  ", "a;b", "a;b"},
      {"[x]", "(x)", "(x)"},
      {"eins\r\nzwei\ndrei\r", "eins zwei drei", "eins{{CR}}zwei{{CR}}drei"},
      {"\nMuster\n\n", "Muster", "Muster"},
      {"Stra\xDF"
       "e",
       "Stra\xDF"
       "e",
       "Stra\xDF"
       "e"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdressFeldText(c.typed), c.feld) << c.typed;
    EXPECT_EQ(AdressNameText(c.typed), c.name) << c.typed;
  }
}

}  // namespace
