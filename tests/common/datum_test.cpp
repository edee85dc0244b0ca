#include "common/datum.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"

namespace {

TEST(Datum, RecordDatesAreReadOnlyWhenTheyAreRealDates) {
  struct {
    const char* text;
    bool read;
    Datum datum;
  } cases[] = {
      {"20230415", true, {2023, 4, 15}}, {"20240229", true, {2024, 2, 29}},
      {"20230229", false, {}},           {"2023041", false, {}},
      {"202304150", false, {}},          {"2023-4-1", false, {}},
      {"20231301", false, {}},           {"", false, {}},
  };
  for (const auto& c : cases) {
    Datum datum;
    EXPECT_EQ(ParseDatum(c.text, datum), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(datum, c.datum) << c.text;
      EXPECT_EQ(FormatDatum(datum), c.text);
    }
  }
}

TEST(Datum, TypedDatesAreTakenTheGermanWayOrNotAtAll) {
  struct {
    const char* typed;
    std::optional<Datum> datum;
  } cases[] = {
      {"05.01.2023", Datum{2023, 1, 5}},
      {"5.1.2023", Datum{2023, 1, 5}},
      {"05012023", Datum{2023, 1, 5}},
      {" 5.01.2023 ", Datum{2023, 1, 5}},
      {"29.02.2024", Datum{2024, 2, 29}},
      {"31.12.9999", Datum{9999, 12, 31}},
      // No such day: refused, never moved to another one.
      {"29.02.2023", std::nullopt},
      {"31.04.2023", std::nullopt},
      {"32.01.2023", std::nullopt},
      {"05.13.2023", std::nullopt},
      {"00.01.2023", std::nullopt},
      {"05.01.0000", std::nullopt},
      {"31022023", std::nullopt},
      // Not the German form.
      {"05.01.23", std::nullopt},
      {"2023.01.05", std::nullopt},
      {"050123", std::nullopt},
      {"5.1.", std::nullopt},
      {"05..2023", std::nullopt},
      {"1.1.1.2023", std::nullopt},
      {"005.01.2023", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDatumEingabe(c.typed), c.datum) << c.typed;
}

TEST(Datum, IsShownAndToldInGerman) {
  EXPECT_EQ(FormatDatumEingabe({2023, 1, 5}), "05.01.2023");
  EXPECT_EQ(DatumFehlerText(" 31.02.2023"),
            "\"31.02.2023\" ist kein gültiges Datum.\n\nBitte das Datum als TT.MM.JJJJ "
            "eingeben, zum Beispiel 05.01.2023, 5.1.2023 oder 05012023."_cp);
}

TEST(Datum, APossibleDateLiesBetween1900AndOneYearAfterToday) {
  struct {
    Datum heute;
    Datum datum;
    bool moeglich;
  } cases[] = {
      {{2024, 3, 10}, {2023, 1, 5}, true},
      {{2024, 3, 10}, {1900, 1, 1}, true},
      {{2024, 3, 10}, {1899, 12, 31}, false},
      {{2024, 3, 10}, {223, 1, 5}, false},
      {{2024, 3, 10}, {2025, 3, 10}, true},
      {{2024, 3, 10}, {2025, 3, 11}, false},
      {{2024, 3, 10}, {3000, 1, 1}, false},
      // A year after a 29 February is the 28th.
      {{2024, 2, 29}, {2025, 2, 28}, true},
      {{2024, 2, 29}, {2025, 3, 1}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsMoeglichesDatum(c.datum, c.heute), c.moeglich)
        << FormatDatumEingabe(c.datum) << " on " << FormatDatumEingabe(c.heute);
  EXPECT_EQ(SpaetestesDatum({2024, 2, 29}), (Datum{2025, 2, 28}));
}

TEST(Datum, AnImpossibleDateIsToldWithTheDaysThatArePossible) {
  EXPECT_EQ(DatumZeitraumFehlerText("01.01.3000", {2024, 3, 10}),
            "\"01.01.3000\" liegt nicht zwischen dem 01.01.1900 und dem 10.03.2025.\n\nBitte ein Datum in diesem "
            "Zeitraum mit vierstelliger Jahreszahl eingeben, zum Beispiel 05.01.2023."_cp);
  // How a slip of the year was read is told beside it.
  EXPECT_TRUE(
      DatumZeitraumFehlerText(" 05010223", {2024, 3, 10}).starts_with("\"05010223\" (05.01.0223) liegt nicht "));
}

}  // namespace
