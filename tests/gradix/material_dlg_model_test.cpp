#include "gradix/material_dlg_model.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "platform/file_io.h"

namespace {

const std::string kShipped = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten";

VorschriftListe Katalog() {
  VorschriftListe katalog;
  std::string text;
  EXPECT_TRUE(platform::ReadTextFile(kShipped + "/#vorschriften", text));
  ParseVorschriften(katalog, text);
  return katalog;
}

// Criterion 15, "Los Angeles Splitt", stored as "LA_SPLITT".
constexpr int kLaSplitt = 15;

CMaterial Splitt() {
  CMaterial m;
  m.SetPath("/daten/#daten/#materialien/#230103081600.material");
  m.SetValue("BEZEICHNUNG", "Edelsplitt");
  m.SetValue("KL_D", "2");
  m.SetValue("GR_D", "8");
  m.SetValue("KL_D_DURCH_2", "1");
  m.SetValue("GR_D_MAL_14", "11.2");
  m.SetValue("GR_D_MAL_2", "16");
  m.SetValue("EIGENER_WERT", "bleibt");
  m.SetAnforderung("0001", "RELEVANT", "1");
  m.SetAnforderung("0001", "UNTERK_KL_D", "0-10");
  m.SetAnforderung("0001", "UEBERK_GR_D", "90-99");
  m.SetAnforderung("0001", "UNTERUEBER_KAT", "G<t>C<n>|alt");
  m.SetAnforderung("0001", "LA_SPLITT", "LA<t>20<n>|LE_20");
  m.SetAnforderung("0001", "KORNFORM_KAT", "SI<t>20<n>|LE_20");
  m.SetAnforderung("0001", "EIGENER_SCHLUESSEL", "bleibt");
  m.SetAnforderung("0002", "RELEVANT", "0");
  m.SetAnforderung("0002", "LA_SPLITT", "LA<t>35<n>|LE_35");
  m.SetAnforderung("fremd", "RELEVANT", "1");
  return m;
}

TEST(MaterialDlgModel, LoadsCellsAndRelevanceAndStoresThemBack) {
  const VorschriftListe katalog = Katalog();
  CMaterialDlgModel model(katalog);
  model.LoadFrom(Splitt());
  EXPECT_TRUE(model.IsRelevant(0));
  EXPECT_FALSE(model.IsRelevant(1));
  const int la = model.physik.ZeileVon(kLaSplitt);
  ASSERT_GE(la, 0);
  EXPECT_EQ(model.physik.Zelle(la, 0), "LA<t>20<n>|LE_20");
  EXPECT_EQ(model.physik.Zelle(la, 1), "LA<t>35<n>|LE_35");
  EXPECT_EQ(model.geometrie.Zelle(kZeileUnterUeberKat, 0), "G<t>C<n>|90/10") << "recomputed from rows 6 and 7";
  EXPECT_EQ(model.geometrie.Zeile(5).einheit, "1") << "the sieves of the undersize and oversize rows";
  EXPECT_EQ(model.geometrie.Zeile(9).einheit, "16");
  EXPECT_EQ(model.KorngroessenText(), "2/8");

  model.bezeichnung = "Edelsplitt 2/8";
  model.SetRelevant(1, true);
  model.physik.SetZelle(la, 1, "");
  model.geometrie.SetZelle(model.geometrie.ZeileVon(237), 1, "  ");
  CMaterial m;
  model.StoreTo(m);
  EXPECT_EQ(m.GetValue("BEZEICHNUNG"), "Edelsplitt 2/8");
  EXPECT_EQ(m.GetValue("GESTEINSKOERNUNG_AUSDRUCK"), "2/8") << "no print designation: d/D";
  EXPECT_EQ(m.GetValue("KGV_DIN"), "DIN EN 933-1");
  EXPECT_EQ(m.GetValue("EIGENER_WERT"), "bleibt");
  EXPECT_EQ(m.GetPath(), "/daten/#daten/#materialien/#230103081600.material");
  EXPECT_EQ(m.FindAnforderung("0002", "RELEVANT"), "1");
  EXPECT_EQ(m.FindAnforderung("0002", "LA_SPLITT"), "");
  EXPECT_EQ(m.FindAnforderung("0001", "EIGENER_SCHLUESSEL"), "bleibt");
  EXPECT_EQ(m.FindAnforderung("0016", "ID"), "0016") << "every specification of the catalogue gets a block";
  EXPECT_EQ(m.FindAnforderung("0016", "RELEVANT"), "0");
  EXPECT_EQ(m.FindAnforderung("fremd", "RELEVANT"), "1") << "blocks outside the catalogue are kept";
  EXPECT_EQ(m.FindAnforderung("0001", "GEOSEITE_IDS"),
            "UNTER_UEBERSCHRIFT UNTER_D UEBER_UEBERSCHRIFT UEBER_D KORNFORM_UEBERSCHRIFT KORNFORM_KORNFORM");
  EXPECT_EQ(m.FindAnforderung("0002", "GEOSEITE_IDS"), "") << "a cell of blanks asks for nothing";

  // What is stored reads back the same.
  CMaterialDlgModel wieder(katalog);
  wieder.LoadFrom(m);
  CMaterial nochmal;
  wieder.StoreTo(nochmal);
  EXPECT_EQ(nochmal.FormatText(), m.FormatText());
}

TEST(MaterialDlgModel, GradingStandardAndItsDefault) {
  const VorschriftListe katalog = Katalog();
  struct Fall {
    std::string bezeichnung, kgvDin, erwartet;
  };
  for (const Fall& f : {Fall{"Füller Kalkstein"_cp, "", "DIN EN 933-10"}, Fall{"Fülle"_cp, "", "DIN EN 933-1"},
                        Fall{"Sand", "din en 933-10", "DIN EN 933-10"}, Fall{"Sand", "DIN EN 933-2", ""}}) {
    CMaterial m;
    m.SetValue("BEZEICHNUNG", f.bezeichnung);
    m.SetValue("KGV_DIN", f.kgvDin);
    CMaterialDlgModel model(katalog);
    model.LoadFrom(m);
    EXPECT_EQ(model.kgvDin, f.erwartet) << f.bezeichnung << " " << f.kgvDin;
    CMaterial gespeichert;
    model.StoreTo(gespeichert);
    EXPECT_EQ(gespeichert.GetValue("KGV_DIN"), f.erwartet);
  }
}

TEST(MaterialDlgModel, UnderAndOversizeCategory) {
  struct Fall {
    const char *kategorie, *unterD, *ueberD, *erwartet;
  };
  for (const Fall& f :
       {Fall{"G<t>C<n>", "0-20", "85-99", "G<t>C<n>|85/20"}, Fall{"G<t>C<n>|80/15", "", "", "G<t>C<n>|?"},
        Fall{"GF", "", "", "GF|?"}, Fall{"", "0-20", "85-99", ""}, Fall{"G<t>A<n>", "", "90-100", "G<t>A<n>|90"}}) {
    EXPECT_EQ(UnterUeberKategorie(f.kategorie, f.unterD, f.ueberD), f.erwartet) << f.kategorie;
  }
}

TEST(MaterialDlgModel, RelevanceIsKeptForACatalogueOfAnySize) {
  VorschriftListe katalog;
  for (int i = 0; i < 40; ++i) katalog.push_back({"V" + std::to_string(i), "", "", "", ""});
  CMaterial m;
  m.SetAnforderung("V39", "RELEVANT", "1");
  CMaterialDlgModel model(katalog);
  model.LoadFrom(m);
  EXPECT_TRUE(model.IsRelevant(39));
  model.SetRelevant(35, true);
  CMaterial gespeichert;
  model.StoreTo(gespeichert);
  EXPECT_EQ(gespeichert.FindAnforderung("V35", "RELEVANT"), "1");
  EXPECT_EQ(gespeichert.FindAnforderung("V39", "RELEVANT"), "1");
}

}  // namespace
