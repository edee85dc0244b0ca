#include "veri/workspace/werk_angaben.h"

#include <gtest/gtest.h>

#include <map>

#include "common/cr_marker.h"
#include "common/messages.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/veri_datei.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;

std::string Feld(const std::vector<std::pair<std::string, std::string>>& felder, const std::string& id) {
  for (const auto& [feldId, text] : felder)
    if (feldId == id) return text;
  ADD_FAILURE() << "no field " << id;
  return {};
}

TEST(WerkAngaben, PlantAddressLineClosesTheGapsOfEmptyFields) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"Kieswerk||Hauptstr. 1|12345|Musterstadt|", "Kieswerk, Hauptstr. 1, 12345 Musterstadt"},
      {"Kieswerk|Nord|Hauptstr. 1|12345|Musterstadt|", "Kieswerk, Nord, Hauptstr. 1, 12345 Musterstadt"},
      // An empty postcode leaves its blank.
      {"Kieswerk||||Musterstadt|", "Kieswerk,  Musterstadt"},
      {"Kieswerk||Hauptstr. 1||Musterstadt|", "Kieswerk, Hauptstr. 1,  Musterstadt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWerksadresseZeile(c.stored), c.shown) << c.stored;
}

TEST(WerkAngaben, ClientLineShowsNumberNamePostcodeAndTown) {
  EXPECT_EQ(
      FormatAuftraggeberZeile("1003|Betonwerk Rottal{{CR}}Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|t3"),
      "Nr.: 1003, Betonwerk Rottal, Eggenfelden, 84307 Eggenfelden");
  EXPECT_EQ(FormatAuftraggeberZeile(""), "");
}

TEST(WerkAngaben, AddressFieldsAreJoinedWithBarsAndCleaned) {
  EXPECT_EQ(JoinWerksadresse({"Kieswerk", "", "Hauptstr. 1", "12345", "Musterstadt"}),
            "Kieswerk||Hauptstr. 1|12345|Musterstadt|");
  // A typed "|" cannot move the fields; a typed 0xA5 ("¥") is ordinary text.
  EXPECT_EQ(JoinWerksadresse({"A|B", "Yen \xA5", "", "", "Ort"}), "A;B|Yen \xA5|||Ort|");
  const WerksadresseFelder back = SplitWerksadresse("A;B|Yen \xA5|||Ort|");
  EXPECT_EQ(back, (WerksadresseFelder{"A;B", "Yen \xA5", "", "", "Ort"}));
}

TEST(WerkAngaben, LineBreaksTurnIntoMarkersAndBack) {
  EXPECT_EQ(LinesToCrMarker("line1\nline2 \n\n"), "line1{{CR}}line2");
  EXPECT_EQ(LinesToCrMarker("a\r\nb\rc"), "a{{CR}}b{{CR}}c");
  EXPECT_EQ(DecodeCrMarker("line1{{CR}}line2"), "line1\nline2");
}

TEST(WerkAngaben, PageFieldsFollowThePlantRecord) {
  CVeriDatei plant;
  plant.ParseText(
      "NAME=Kieswerk Nord\nBOOL_RCWERK=1\nUMWELTVERTRAEGLICHKEIT_NACH=LAGA{{CR}}TL Gestein\n"
      "WERKSADRESSE=Kieswerk||Hauptstr. 1|12345|Musterstadt|\n");
  auto felder = WerkSeitenFelder(plant);
  EXPECT_EQ(felder.size(), 16u);
  EXPECT_EQ(Feld(felder, "1008"), "Kieswerk Nord");
  EXPECT_EQ(Feld(felder, "1029"), "Ja");
  EXPECT_EQ(Feld(felder, "1032"), "Ja") << "a missing BOOL_NOTPGESTEIN counts as 1";
  EXPECT_EQ(Feld(felder, "1030"), "LAGA\nTL Gestein");
  EXPECT_EQ(Feld(felder, "1027"), "Kieswerk, Hauptstr. 1, 12345 Musterstadt");
  EXPECT_EQ(Feld(felder, "1021"), "");

  plant.values["BOOL_RCWERK"] = "0";
  plant.values["BOOL_NOTPGESTEIN"] = "0";
  felder = WerkSeitenFelder(plant);
  EXPECT_EQ(Feld(felder, "1029"), "Nein");
  EXPECT_EQ(Feld(felder, "1032"), "Nein");
}

TEST(WerkAngaben, AenderModelWritesBothFlagsAndKeepsTheEnvironmentOnlyForRecycling) {
  CVeriDatei plant;
  plant.ParseText("ID=1\nNAME=Alt\nUMWELTVERTRAEGLICHKEIT_NACH=LAGA\nBOOL_RCWERK=1\nANDERES=bleibt\n");
  CAenderModel model;
  model.LoadFrom(plant);
  EXPECT_TRUE(model.rcWerk);
  EXPECT_TRUE(model.ohneTpGestein);
  EXPECT_EQ(model.Text("NAME"), "Alt");
  EXPECT_EQ(model.umwelt, "LAGA");

  model.Text("NAME") = "Neu";
  model.Text("BRECHRUNDRCETC") = "Brechkorn";
  model.StoreTo(plant);
  EXPECT_EQ(plant.GetValue("NAME"), "Neu");
  EXPECT_EQ(plant.GetValue("BRECHRUNDRCETC"), "Brechkorn");
  EXPECT_EQ(plant.GetValue("BOOL_NOTPGESTEIN"), "1");
  EXPECT_EQ(plant.GetValue("UMWELTVERTRAEGLICHKEIT_NACH"), "LAGA");

  model.rcWerk = false;
  model.ohneTpGestein = false;
  model.StoreTo(plant);
  EXPECT_EQ(plant.GetValue("BOOL_RCWERK"), "0");
  EXPECT_EQ(plant.GetValue("BOOL_NOTPGESTEIN"), "0");
  const std::string text = plant.FormatText();
  EXPECT_EQ(text.find("UMWELTVERTRAEGLICHKEIT_NACH"), std::string::npos) << text;
  EXPECT_NE(text.find("ANDERES=bleibt\n"), std::string::npos) << text;
}

TEST(WerkAngaben, DepositTextsUseTheKeysText1ToText9) {
  CVeriDatei plant;
  plant.ParseText("TEXT1=a{{CR}}b\nTEXT9=neun\n");
  WerkTexte texte = LoadWerkTexte(plant);
  EXPECT_EQ(texte[0], "a{{CR}}b");
  EXPECT_EQ(texte[8], "neun");
  texte[1] = "zwei\nZeilen  \n";
  texte[8] = "";
  StoreWerkTexte(texte, plant);
  EXPECT_EQ(plant.GetValue("TEXT2"), "zwei{{CR}}Zeilen");
  EXPECT_EQ(plant.FormatText().find("TEXT9"), std::string::npos);
}

TEST(WerkAngaben, RecyclingDataKeepsSeventeenFieldsWhateverIsTyped) {
  RcAnlageFelder felder;
  for (int i = 0; i < kRcAnlageFelder; ++i) felder[static_cast<size_t>(i)] = "f" + std::to_string(i);
  felder[0] = "Ort|mit Strich";
  felder[5] = "zwei\nZeilen \n";
  felder[16] = "Ende\n";
  const std::string value = JoinRcAnlage(felder);
  EXPECT_EQ(value, "Ort;mit Strich|f1|f2|f3|f4|zwei{{CR}}Zeilen|f6|f7|f8|f9|f10|f11|f12|f13|f14|f15|Ende");
  const RcAnlageFelder back = SplitRcAnlage(value);
  EXPECT_EQ(back[0], "Ort;mit Strich");
  EXPECT_EQ(back[5], "zwei\nZeilen");
  EXPECT_EQ(back[15], "f15");
  EXPECT_EQ(back[16], "Ende");

  const RcAnlageFelder kurz = SplitRcAnlage("nur eins");
  EXPECT_EQ(kurz[0], "nur eins");
  EXPECT_EQ(kurz[16], "");
  EXPECT_EQ(JoinRcAnlage(RcAnlageFelder{}), std::string(16, '|'));
}

TEST(WerkAngaben, AFailedSaveOfThePlantFileIsTold) {
  TempDir dir;
  MessageCapture messages;
  CVeriDatei plant;
  plant.path = dir / "kein Ordner/#1.veri";
  plant.values["NAME"] = "Kieswerk";
  EXPECT_FALSE(SaveVeriDatei(plant));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);

  plant.path = dir / "#1.veri";
  EXPECT_TRUE(SaveVeriDatei(plant));
  EXPECT_EQ(ReadBytes(plant.path), "NAME=Kieswerk\r\n\r\n\r\n");
  EXPECT_EQ(messages.Messages().size(), 1u);
}

}  // namespace
