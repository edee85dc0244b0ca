#include "veri/specs/pruefkriterium.h"

#include <gtest/gtest.h>

#include <set>

#include "common/record_string.h"
#include "common/text_literal.h"

namespace {

TEST(Pruefkriterium, DescriptorLinesReproduceTheCatalogueRows) {
  struct Case {
    int id;
    std::string line;
  };
  const Case cases[] = {
      {15, "+|DIN EN 1097-2 Abs. 5|15|PC_LA_SPLITT|Los Angeles Splitt|Asphalt, SoB, ToB|1,1|1,0|ja|M.-%"},
      {200, "||0|PC_||||||"},
      {1, "||1|PC_|physikalische Anforderungen|||||"},
      {4,
       "+|DIN EN 1097-6 Anhang A|4|PC_ROHDICHTE_STANDARD|Rohdichte|Asphalt, Beton, SoB, ToB|2, 3|1, 2|nein|Mg/m\xB3"},
      // The row whose usage holds what looks like a values text stays as it is.
      {58, "|DIN EN 1744-6|58|PC_WASSERLOESLICHE_BESTANDTEILE|wasserl\xF6sliche Bestandteile|1, 0|1, 0|||min"},
      {59, "||59|PC_ERSTARRUNGSZEITBEGINN|Erstarrungszeitbeginn|xxxxxxxxxxx||||"},
      {76,
       "|DIN EN 13179-1|76|PC_RING_KUGEL_FUELLER|F\xFCller-Erweichungspunkt|Asphalt|1, 1|1, 1  -- 0,5|ja|\xB0"
       "C"},
      {236, "||236|PC_xxxWERKTYP_KORNSZUSAMMENSETZUNG|werktyp. Kornzusammensetzung|||||"},
      {242, "|DIN EN 933-11|242|PC_STOFFL_ZUSAMMENSETZUNG|Stoffliche Zusammensetzung|||||M.-% u. cm\xB3/kg"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPruefkriteriumZeile(FindPruefkriterium(c.id)), c.line) << c.id;
}

TEST(Pruefkriterium, UnknownIdsGiveTheEmptyRecord) {
  for (int id : {0, -1, 101, 150, 199, 200, 243, 1000}) {
    const PRUEFKRITERIUM& r = FindPruefkriterium(id);
    EXPECT_EQ(r.id, 0) << id;
    EXPECT_EQ(r.code, "") << id;
    EXPECT_EQ(r.name, "") << id;
    EXPECT_EQ(r.kindMark, '\0') << id;
    EXPECT_EQ(r.plusMark, '\0') << id;
    EXPECT_EQ(r.flags, 0) << id;
    EXPECT_EQ(GetPruefkriteriumResultKey(r), "PC_");
  }
  EXPECT_EQ(FindPruefkriterium(201).code, "ANW_MOEGLICHKEITEN");
  EXPECT_EQ(FindPruefkriterium(100).code, "ROHDICHTE_SAND");
}

TEST(Pruefkriterium, TableHoldsEveryIdInItsSlot) {
  const std::vector<PRUEFKRITERIUM>& table = GetPruefkriterien();
  ASSERT_EQ(static_cast<int>(table.size()), kPruefkriteriumCount);
  for (int slot = 0; slot < kPruefkriteriumCount; ++slot) {
    const int id = slot < 100 ? slot + 1 : slot + 101;
    EXPECT_EQ(table[slot].id, id);
    EXPECT_EQ(&FindPruefkriterium(id), &table[slot]) << "the lookup hands out the table's own record";
    // No text holds "|", so every descriptor line has exactly ten fields.
    EXPECT_EQ(CountFields(FormatPruefkriteriumZeile(table[slot]), '|'), 10) << id;
  }
}

TEST(Pruefkriterium, HeadingRowsAndPartialCriteria) {
  for (int id : {1, 38, 52, 72, 92}) {
    const PRUEFKRITERIUM& r = FindPruefkriterium(id);
    EXPECT_EQ(r.kindMark, '.') << id;
    EXPECT_EQ(r.code, "") << id;
    EXPECT_EQ(GetField(FormatPruefkriteriumZeile(r), '|', 3), "PC_") << id;
  }
  EXPECT_EQ(FindPruefkriterium(1).name, FindPruefkriterium(38).name);
  EXPECT_EQ(FindPruefkriterium(72).name, "F\xFClleranforderungen");

  std::set<int> partial;
  for (const PRUEFKRITERIUM& r : GetPruefkriterien())
    if (IsTeilkriterium(r)) partial.insert(r.id);
  EXPECT_EQ(partial, (std::set<int>{16, 18, 21, 23, 26, 29}));
}

TEST(Pruefkriterium, EmptyLongNameReadsAsTheName) {
  EXPECT_EQ(FindPruefkriterium(3).longName, "Sandäquivalent-Wert"_cp);
  EXPECT_EQ(FindPruefkriterium(15).longName, "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient)"_cp);
  EXPECT_EQ(FindPruefkriterium(0).longName, "");
}

TEST(Pruefkriterium, KeysAndRecordKeys) {
  ASSERT_NE(GetPruefkriteriumSchluessel(2), nullptr);
  EXPECT_EQ(*GetPruefkriteriumSchluessel(2), "methylenblau");
  EXPECT_EQ(GetPruefkriteriumSchluessel(3), nullptr);
  EXPECT_EQ(GetPruefkriteriumSchluessel(200), nullptr);
  // Two records share a key and stay apart.
  EXPECT_EQ(*GetPruefkriteriumSchluessel(88), *GetPruefkriteriumSchluessel(100));
  EXPECT_EQ(FindPruefkriterium(88).code, "ROHDICHTE_FUELLER");

  const PRUEFKRITERIUM& la = FindPruefkriterium(15);
  EXPECT_EQ(GetPruefkriteriumResultKey(la), "PC_LA_SPLITT");
  EXPECT_EQ(GetPruefkriteriumBerechnungKey(la), "PC_LA_SPLITT_BERECHNUNG");
}

TEST(Pruefkriterium, ValuesAndResultParts) {
  const PRUEFKRITERIUM& polieren = FindPruefkriterium(31);  // "4, 0" and "1, runden_auf_0"
  EXPECT_EQ(GetEinzelwertAnzahl(polieren), 4);
  EXPECT_EQ(GetEinzelwertDezimalCode(polieren), "0");
  EXPECT_EQ(GetErgebnisDezimalCode(polieren), "runden_auf_0");
  const PRUEFKRITERIUM& wasser = FindPruefkriterium(14);  // "1,e2"
  EXPECT_EQ(GetEinzelwertDezimalCode(wasser), "e2");
  const PRUEFKRITERIUM& cbrKlasse = FindPruefkriterium(12);  // "5" and ""
  EXPECT_EQ(GetEinzelwertAnzahl(cbrKlasse), 5);
  EXPECT_EQ(GetEinzelwertDezimalCode(cbrKlasse), "");
  EXPECT_EQ(GetErgebnisDezimalCode(cbrKlasse), "");
  EXPECT_EQ(GetEinzelwertAnzahl(FindPruefkriterium(51)), 2);  // "2-3 Zeiten, auf 5%"
}

TEST(Pruefkriterium, PythonLineSplitsTheStandard) {
  EXPECT_EQ(FormatPruefkriteriumPythonZeile(FindPruefkriterium(15)),
            "'PC_LA_SPLITT': [u'+',u'DIN EN 1097-2',u'Abs. 5',u'PC_LA_SPLITT',"
            "u'Widerstand gegen Zertr\xFCmmerung (Los Angeles-Koeffizient)',u'Asphalt, SoB, ToB',u'1,1',u'1,0',"
            "u'ja',u'M.-%'],\n");
  EXPECT_EQ(FormatPruefkriteriumPythonZeile(FindPruefkriterium(0)),
            "'PC_': [u'',u'',u'',u'PC_',u'',u'',u'',u'',u'',u''],\n");

  struct Case {
    std::string standard, first, second;
  };
  const Case cases[] = {
      {"DIN EN 1097-2 Abs. 5", "DIN EN 1097-2", "Abs. 5"},
      {"TP Gestein-StB Teil 6.6.3, Anhang 2", "TP Gestein-StB Teil 6.6.3,", "Anhang 2"},
      {"TP Gestein-StB Teil 3.1.3", "TP Gestein-StB", "Teil 3.1.3"},
      {"DIN EN 1097-2 Anh. B2", "DIN EN 1097-2 Anh. B2", ""},
      {"Anhang D Teil 2", "Anhang D", "Teil 2"},  // a word at the start does not split
      {"Anhang", "Anhang", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string first = "x", second = "x";
    SplitPruefkriteriumNorm(c.standard, first, second);
    EXPECT_EQ(first, c.first) << c.standard;
    EXPECT_EQ(second, c.second) << c.standard;
  }
}

TEST(Pruefkriterium, FormatPruefkriteriumTitle) {
  std::string key;
  EXPECT_EQ(FormatPruefkriteriumTitle(
                "+|DIN EN 1097-2 Abs. 5|15|PC_LA_SPLITT|Los Angeles Splitt|Asphalt, SoB, ToB|1,1|1,0|ja|M.-%", key),
            "Los Angeles Splitt DIN EN 1097-2 Abs. 5  [M.-%]");
  EXPECT_EQ(key, "PC_LA_SPLITT");
  EXPECT_EQ(FormatPruefkriteriumTitle("|DIN EN 1097-6|7|PC_3ROHDICHTEWASSER|3x Rohdichte||||| ", key),
            "3x Rohdichte DIN EN 1097-6  [-]");
  EXPECT_EQ(FormatPruefkriteriumTitle("", key), "   [-]");
  EXPECT_EQ(key, "");
}

TEST(Pruefkriterium, StripKeyPrefix) {
  EXPECT_EQ(StripKeyPrefix("PC_LA_SPLITT"), "LA_SPLITT");
  EXPECT_EQ(StripKeyPrefix("PC_"), "");
  EXPECT_EQ(StripKeyPrefix("P"), "");
}

}  // namespace
