// `veri` reads the register `addressbook` writes: a client entered with
// separators typed into its fields shows whole in the client selection.
#include <gtest/gtest.h>

#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_dialoge.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/auftraggeber.h"

namespace {

TEST(VeriLiestRegister, AClientEnteredHereIsOfferedWhole) {
  testing_support::TempDir dir;
  testing_support::WriteBytes(dir / "#daten/#auftraggeberadressen", "START\r\n[1|Alt|||]\r\nSTOPP\r\n");
  CAddressbookDoc doc;
  ASSERT_EQ(doc.OnNewDocument(dir.str()), RegisterStatus::Gelesen);
  CNeuDlgModel model;
  model.LoadFrom(doc);
  model.felder.name = "Kieswerk ]Nord[\nGmbH";
  model.felder.strasse = "Weg 3|5]";
  ASSERT_TRUE(model.Accept(doc, "202402011200N"));
  model.StoreTo(doc);
  ASSERT_EQ(doc.SaveAdressen(), SpeicherStatus::Gespeichert);

  std::vector<std::string> adressen;
  ASSERT_EQ(LoadAuftraggeberadressen(AuftraggeberadressenPfad(dir.str()), adressen), AdressenStatus::Gelesen);
  ASSERT_EQ(adressen.size(), 2u);
  EXPECT_EQ(adressen[1], "2|Kieswerk )Nord({{CR}}GmbH|Weg 3;5)|||202402011200N");
  EXPECT_EQ(AuftraggeberSpaltenText(adressen[1], 2), "Weg 3;5)");
  EXPECT_EQ(AuftraggeberSpaltenText(adressen[1], 5), "202402011200N");
}

}  // namespace
