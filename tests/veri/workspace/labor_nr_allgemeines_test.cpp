/*
 * Moves the general data of a lab number between a CLaborNr record, whose values are texts under
 * field names, and the typed members of a CLaborNrAllgemeinesModel, and takes today's date from
 * the replaceable platform clock. LoadFrom is handed today's date as an argument, so its fallback
 * is checked here without setting the clock.
 */
#include "veri/workspace/labor_nr_allgemeines.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "veri/workspace/labor_nr.h"

namespace {

TEST(LaborNrAllgemeines, TodayComesFromTheOneClock) {
  platform::SetClock([] { return std::time_t{1709208000}; });  // 2024-02-29 12:00 UTC
  const Datum heute = HeutigesDatum();
  // The clock is reset before the checks, so the fixed noon does not reach later tests.
  platform::SetClock(nullptr);
  EXPECT_EQ(heute.jahr, 2024);
  EXPECT_EQ(heute.monat, 2);
  EXPECT_EQ(heute.tag, 29);
}

TEST(LaborNrAllgemeines, LoadAndStore) {
  CLaborNr record;
  record.SetValue("PROBENAHME_DATUM", "20230415");
  record.SetValue("PROBENAHME_STELLE", "Halde");
  record.SetValue("DEKLARATION", "RC 0/32");
  record.SetValue("WIEDERHOLUNGSPRUEFUNG", "1");
  const Datum heute{2025, 1, 2};
  CLaborNrAllgemeinesModel model;
  model.LoadFrom(record, true, heute);
  EXPECT_EQ(model.probenahmeDatum, (Datum{2023, 4, 15}));
  EXPECT_EQ(model.probenahmeStelle, "Halde");
  EXPECT_EQ(model.deklaration, "RC 0/32");
  EXPECT_TRUE(model.wiederholung);
  EXPECT_TRUE(model.deklarationZeigen);

  model.probenahmeDatum = {2024, 3, 7};
  model.wiederholung = false;
  model.status = "0";
  model.StoreTo(record);
  EXPECT_EQ(record.GetValue("PROBENAHME_DATUM"), "20240307");
  // Storing derives the year field from the date: 2024 leaves its last two digits.
  EXPECT_EQ(record.GetValue("PROBENAHME_JAHR"), "24");
  EXPECT_EQ(record.GetValue("WIEDERHOLUNGSPRUEFUNG"), "0");
  EXPECT_EQ(record.GetValue("ALLGEMEINES_ROT_GRUEN_STATUS"), "0");

  CLaborNr undated;
  undated.SetValue("PROBENAHME_DATUM", "2023041");
  CLaborNrAllgemeinesModel today;
  today.LoadFrom(undated, false, heute);
  EXPECT_EQ(today.probenahmeDatum, heute) << "not eight characters: today";
  EXPECT_FALSE(today.deklarationZeigen);
  EXPECT_FALSE(today.wiederholung);
}

}  // namespace
