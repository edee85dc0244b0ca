// The axis-text store: defaults per key and index, and the file form.
#include "veri/workspace/achs_texte.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(CAchsTexte, DefaultsOfAnEmptyStore) {
  const CAchsTexte store;
  // The Proctor diagram puts its names in front of these units.
  EXPECT_EQ(store.LookupAxisText(kAchsTextProctor, 0), "[ Mg/m³ ]"_cp);
  EXPECT_EQ(store.LookupAxisText(kAchsTextProctor, 1), "[ M.-% ]");
  // No diagram gets the units of another: a grain-size axis is in mm.
  EXPECT_EQ(store.LookupAxisText(kAchsTextKornverteilung, 0), "Korndurchmesser [mm]");
  EXPECT_EQ(store.LookupAxisText(kAchsTextKornverteilung, 1), "Siebdurchgang in M.-%");
  EXPECT_EQ(store.LookupAxisText(kAchsTextPlattendruck, 1), "Setzung [mm]");
  // Unknown keys and other indexes.
  EXPECT_EQ(store.LookupAxisText("GIBT_ES_NICHT", 0), "[ Mg/m³ ]"_cp);
  EXPECT_EQ(store.LookupAxisText("GIBT_ES_NICHT", 1), "[ M.-% ]");
  for (const char* key : {kAchsTextProctor, kAchsTextRammsonde, "GIBT_ES_NICHT"}) {
    EXPECT_EQ(store.LookupAxisText(key, 2), "FEHLER");
    EXPECT_EQ(store.LookupAxisText(key, -1), "FEHLER");
  }
}

TEST(CAchsTexte, ReadsTheBlocksOfAFile) {
  TempDir dir;
  WriteBytes(dir / "achsen.txt",
             "KEY=(vorher;nicht)\r\n"
             "DATA_START=(;)\r\n"
             "; KOMMENTAR=(x;y)\r\n"
             "KEY=(Wassergehalt;Trockendichte)\r\n"
             "OHNE_MARKE=Wassergehalt\r\n"
             "=(leer;key)\r\n"
             "DATA_STOP\r\n"
             "DANACH=(a;b)\r\n");
  CAchsTexte store;
  EXPECT_TRUE(store.LoadAxisTexts(dir / "achsen.txt"));
  ASSERT_EQ(store.werte.size(), 1u);
  EXPECT_EQ(store.LookupAxisText("KEY", 0), "Wassergehalt");
  EXPECT_EQ(store.LookupAxisText("KEY", 1), "Trockendichte");
  EXPECT_EQ(store.LookupAxisText("KEY", 2), "");
  EXPECT_EQ(store.anfangsZeichen, "(");
  EXPECT_EQ(store.trennZeichen, ";");
  EXPECT_EQ(store.endZeichen, ")");
}

TEST(CAchsTexte, ABlockLeftOpenKeepsItsEntriesButFails) {
  CAchsTexte store;
  EXPECT_FALSE(store.ReadAxisTexts("DATA_START=(;)\nKEY=(Wassergehalt;Trockendichte)\n"));
  EXPECT_EQ(store.LookupAxisText("KEY", 1), "Trockendichte");
  // A later entry replaces an earlier one; new marks apply from their line on.
  EXPECT_TRUE(store.ReadAxisTexts("DATA_START=(;)\nKEY=(a;b)\nDATA_START=<|>\nZWEI=<c|d>\nDATA_STOP\n"));
  EXPECT_EQ(store.werte["KEY"], "a;b");
  EXPECT_EQ(store.LookupAxisText("ZWEI", 1), "d");
}

TEST(CAchsTexte, AnUnreadableFileChangesNothing) {
  TempDir dir;
  CAchsTexte store;
  store.werte["KEY"] = "x";
  EXPECT_FALSE(store.LoadAxisTexts(dir / "fehlt.txt"));
  EXPECT_EQ(store.werte.size(), 1u);
}

}  // namespace
