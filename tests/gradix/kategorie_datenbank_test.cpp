#include "gradix/kategorie_datenbank.h"

#include <gtest/gtest.h>

#include <set>

#include "common/numbers.h"
#include "common/record_string.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/vorschrift.h"

namespace {

const std::string kSystem = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/";
using Liste = std::vector<std::string>;

TEST(KategorieDatenbank, LinesKeptAsTheyAreWithoutTrailingBlanks) {
  EXPECT_EQ(ParseKategorieZeilen("; Kommentar  \r\n\r\n#soll_x\xBF[A|]\xBF[|LE_5] \r\nirgendwas\n"),
            (Liste{"; Kommentar", "", "#soll_x\xBF[A|]\xBF[|LE_5]", "irgendwas"}));
}

// A single line without groups: the choice the dialog offers and the record
// a chosen requirement gives.
TEST(KategorieDatenbank, ChoiceWithoutGroups) {
  const Liste zeilen = {"#soll_x\xBF[A|]\xBF[|LE_5]", "#soll_xy\xBF[B|]\xBF", "#soll_x!fg\xBF[C|LE_1]\xBF"};
  KategorieAuswahl auswahl = FindKategorieAuswahl({zeilen[0], zeilen[1]}, "x");
  EXPECT_EQ(auswahl.gruppen, Liste{});
  EXPECT_EQ(auswahl.kategorien, Liste{"|A|"});
  EXPECT_EQ(auswahl.anforderungen, Liste{"||LE_5"});
  EXPECT_EQ(KategorieEintragText("x", auswahl.anforderungen[0]), "|LE_5");

  std::string record = "alt";
  ASSERT_TRUE(MakeKategorieWahl(zeilen, "x", "", "0001", "|LE_5", false, {}, record));
  EXPECT_EQ(record, "|1||LE_5||[@@@@LE_5]");

  auswahl = FindKategorieAuswahl(zeilen, "x");
  EXPECT_EQ(auswahl.gruppen, Liste{"fg"});
  EXPECT_EQ(auswahl.kategorien, (Liste{"|A|", "fg|C|LE_1"}));
}

TEST(KategorieDatenbank, PlaceholdersAndReachableCategories) {
  const Liste zeilen = {"#soll_p!gg\xBF[C<t>XXX<n>|GE_YYY]\xBF", "#ist_p!gg#0002\xBF[A|LE_1][B|LE_2]",
                        "#ist_p#0002\xBF[ohne Gruppe|LE_9]"};
  std::string record;
  ASSERT_TRUE(MakeKategorieWahl(zeilen, "p", "gg", "0002", "C<t>XXX<n>|GE_YYY", true, {"10", "20", ""}, record));
  EXPECT_EQ(record, "gg|0|C<t>10<n>|GE_20|[A@LE_1][B@LE_2]|[10@20@@C<t>XXX<n>@GE_YYY]");
  EXPECT_EQ(FindIstKategorien(zeilen, "p", "", "0002"), "[ohne Gruppe|LE_9]");
  EXPECT_EQ(FindIstKategorien(zeilen, "p", "gg", "0001"), "");

  record = "unverändert";
  EXPECT_FALSE(MakeKategorieWahl(zeilen, "p", "gg", "0002", "C<t>XXX<n>|GE_YYY", true, {"10", "", ""}, record));
  EXPECT_EQ(record, "unverändert") << "a missing placeholder value keeps the old value";
  ASSERT_TRUE(MakeKategorieWahl(zeilen, "p", "gg", "0002", "XXX|", true, {"a|b[c]\xBF", "", ""}, record));
  EXPECT_EQ(GetField(record, '|', 2), "a;b(c) ") << "typed text cannot break the record";
}

TEST(KategorieDatenbank, CrushedSurfacesEntryJoinsItsParts) {
  EXPECT_EQ(KategorieEintragText("bruchflaechigkeit", "gg|C<t>90/1<n>|GE_90|-|LE_1"), "C<t>90/1<n>|GE_90 - LE_1");
  EXPECT_EQ(KategorieEintragText("andere", "gg|C<t>90/1<n>|GE_90|-|LE_1"), "C<t>90/1<n>|GE_90");
}

// --- The shipped database ---------------------------------------------------

Liste Shipped() {
  Liste zeilen;
  EXPECT_TRUE(LoadKategorieZeilen(kSystem + kKategorieDatenbank, zeilen));
  return zeilen;
}

std::string Kopf(const std::string& zeile) {
  return GetField(zeile, '\xBF', 0);
}

// Property and group of a "#soll_"/"#ist_" head.
std::pair<std::string, std::string> EigenschaftUndGruppe(std::string kopf) {
  kopf = kopf.substr(kopf.find('_') + 1);
  kopf = GetField(kopf, '#', 0);
  return {GetField(kopf, '!', 0), GetField(kopf, '!', 1)};
}

TEST(KategorieDatenbank, ShippedLinesNameKnownPropertiesGroupsAndSpecifications) {
  std::set<std::string> keys;
  for (int id = 1; id <= 242; ++id)
    if (const std::string* key = GetPruefkriteriumSchluessel(id)) keys.insert(*key);
  for (int i = 0; i < 12; ++i) keys.insert(GetRcKatName(i));
  const std::set<std::string> gruppen = {"", "ng", "fg", "gg", "kg", "moe", "sob", "pfl", "hos"};
  VorschriftListe katalog;
  ASSERT_TRUE(LoadVorschriftenFile(katalog, kSystem + kVorschriftenDatei));
  std::set<std::string> ids;
  for (const VORSCHRIFT& v : katalog) ids.insert(v.ID);

  int soll = 0, ist = 0;
  for (const std::string& zeile : Shipped()) {
    if (zeile.empty() || zeile.starts_with(";")) continue;
    SCOPED_TRACE(zeile);
    ASSERT_TRUE(zeile.starts_with("#soll_") || zeile.starts_with("#ist_"));
    auto [eigenschaft, gruppe] = EigenschaftUndGruppe(Kopf(zeile));
    EXPECT_EQ(keys.count(eigenschaft), 1u) << eigenschaft;
    EXPECT_EQ(gruppen.count(gruppe), 1u) << gruppe;
    if (zeile.starts_with("#ist_")) {
      ++ist;
      EXPECT_EQ(ids.count(GetField(Kopf(zeile), '#', 2)), 1u);
      EXPECT_EQ(CountFields(zeile, '\xBF'), 2);
    } else {
      ++soll;
      EXPECT_EQ(CountFields(zeile, '\xBF'), 3);
    }
  }
  EXPECT_GT(soll, 20);
  EXPECT_GT(ist, 40);
}

// The properties the demo materials and the geometric tests use can be chosen.
TEST(KategorieDatenbank, ShippedChoicesOfTheMainProperties) {
  const Liste zeilen = Shipped();
  for (const char* eigenschaft :
       {"kornformkennzahl", "plattigkeitskennzahl", "fliesskoeffizient", "bruchflaechigkeit", "muschelschalengehalt",
        "max_feinanteile", "min_feinanteile", "losangelessplitt", "schlagwertsplitt", "frostversuch", "magesiumsulfat",
        "wasseraufnahme_verwitterung", "psv", "saeureloeslichessulfat", "rc_kat_rb", "rc_kat_fl"}) {
    KategorieAuswahl auswahl = FindKategorieAuswahl(zeilen, eigenschaft);
    EXPECT_FALSE(auswahl.anforderungen.empty()) << eigenschaft;
  }
  EXPECT_EQ(FindKategorieAuswahl(zeilen, "max_feinanteile").gruppen, (Liste{"gg", "fg", "ng", "kg", "sob"}));
  // Placeholders fill like any other entry.
  std::string record;
  ASSERT_TRUE(
      MakeKategorieWahl(zeilen, "max_feinanteile", "gg", "0002", "f<t>XXX<n>|LE_XXX", true, {"5", "", ""}, record));
  EXPECT_EQ(record, "gg|0|f<t>5<n>|LE_5|[f<t>1,5<n>@LE_1.5][f<t>4<n>@LE_4]|[5@@@f<t>XXX<n>@LE_XXX]");
}

// Every reachable-category list holds categories the property offers, the
// strictest first: a value right at the limit of a category reaches exactly
// that category when the laboratory program judges it.
TEST(KategorieDatenbank, ShippedReachableCategoriesAreOrderedForTheJudging) {
  const Liste zeilen = Shipped();
  for (const std::string& zeile : zeilen) {
    if (!zeile.starts_with("#ist_")) continue;
    SCOPED_TRACE(zeile);
    auto [eigenschaft, gruppe] = EigenschaftUndGruppe(Kopf(zeile));
    KategorieAuswahl auswahl = FindKategorieAuswahl(zeilen, eigenschaft);
    std::set<std::string> angeboten;
    for (const std::string& k : auswahl.kategorien)
      if (GetField(k, '|', 0) == gruppe) angeboten.insert(k.substr(k.find('|') + 1));

    const std::string liste = GetField(zeile, '\xBF', 1);
    const std::string mitAt = ReplaceAllCopy(liste, "|", "@");
    ASSERT_FALSE(GetEnclosed(liste, '[', ']', 0).empty());
    for (int n = 0;; ++n) {
      std::string item = GetEnclosed(liste, '[', ']', n);
      if (item.empty()) break;
      EXPECT_EQ(angeboten.count(item), 1u) << item << " is not offered";
      if (eigenschaft == "bruchflaechigkeit") {
        std::string kriterium = GetField(item, '|', 1) + " " + GetField(item, '|', 2) + " " + GetField(item, '|', 3);
        // Each part's figure as the share it is judged on: above 90 (field 0),
        // crushed or broken, above 50 (field 4), totally rounded (field 3).
        auto zahl = [&](int teil) {
          std::string text = GetField(item, '|', teil);
          return text == "-" ? std::string() : text.substr(text.find('_') + 1);
        };
        std::string ist = zahl(1) + "|||" + zahl(3) + "|" + zahl(2);
        EXPECT_EQ(FindBruchflaechigkeitKategorie(ist, mitAt), GetField(item, '|', 0) + "|" + kriterium) << ist;
        continue;
      }
      std::string kriterium = GetField(item, '|', 1);
      std::string grenze = GetField(kriterium, '_', 1);
      ASSERT_TRUE(IsNumberText(grenze)) << kriterium;
      std::string erreicht = eigenschaft.ends_with("feinanteile") ? FindFeinanteileKategorie(mitAt, grenze)
                                                                  : FindIstKategorie(grenze, mitAt);
      EXPECT_EQ(erreicht, item) << "value " << grenze;
    }
  }
}

}  // namespace
