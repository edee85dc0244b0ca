/*
 * Checks the sieve arithmetic on plain strings, from finding the nearest sieve up to the finished
 * tower. ComputeSiebkennwerte first turns a base tower and the keys of d and D into limits, and
 * ComputeSiebturm then uses these to cut the tower out of the same base.
 */
#include "gradix/siebsatz.h"

#include <gtest/gtest.h>

#include "veri/specs/system_daten.h"

namespace {

const std::string kNennkornsiebe = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/#nennkornsiebe";
const std::string kTurm = "0.063 0.125 0.25 0.5 1 2 4 8 11.2 16 22.4 31.5 45";

std::map<std::string, std::string> NachWert() {
  std::map<std::string, std::string> siebe, nachWert;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns a map.
  EXPECT_TRUE(LoadNennkornsiebe(kNennkornsiebe, siebe));
  for (const auto& [key, sieb] : siebe) nachWert[sieb] = key;
  return nachWert;
}

TEST(Siebsatz, NearestSieve) {
  struct Fall {
    const char* liste;
    double wert;
    const char* sieb;
  };
  // 0.75 is equally far from 0.5 and 1, and the earlier sieve wins. An empty entry acts as the end
  // of the list: a leading blank gives no sieve, a double blank hides 0.5 behind it. 2000 is too
  // far from 2 to match.
  for (const Fall& f : {Fall{"0.063 0.125 0.25", 0.1, "0.125"}, Fall{"0.25 0.5 1", 0.75, "0.5"}, Fall{"", 1, ""},
                        Fall{" 0.25 0.5", 0.5, ""}, Fall{"0.25  0.5", 0.5, "0.25"}, Fall{"1 2", 2000, ""},
                        Fall{"31.5 45", 32, "31.5"}}) {
    EXPECT_EQ(FindNaechstesSieb(f.liste, f.wert), f.sieb) << "'" << f.liste << "' " << f.wert;
  }
}

TEST(Siebsatz, SievesToNominalSizeKeys) {
  const auto nachWert = NachWert();
  EXPECT_EQ(SiebwerteZuSchluesseln("0.063 2 5.6 11.2 22.4 31.5 45", nachWert), "0 0.063 2 5 11 22 32 45");
  // Sizes without a key are dropped; the leading 0 is there regardless.
  EXPECT_EQ(SiebwerteZuSchluesseln("3 7", nachWert), "0");
  NennkornAuswahl auswahl = NennkornAuswahlFuer("0.063 2 5.6 8", nachWert);
  EXPECT_EQ(auswahl.d, (std::vector<std::string>{"0", "0.063", "2", "5"})) << "all but the largest";
  EXPECT_EQ(auswahl.D, (std::vector<std::string>{"0.063", "2", "5", "8"})) << "all but 0";
}

TEST(Siebsatz, TowerFromBaseTowerDAndD) {
  Siebkennwerte w = ComputeSiebkennwerte(kTurm, "2", "16");
  EXPECT_EQ(w.dHalbe, "1");
  EXPECT_EQ(w.DMal14, "22.4");
  EXPECT_EQ(w.DMal2, "31.5");
  EXPECT_EQ(w.DDurch14, "11.2");
  EXPECT_EQ(w.DHalbe, "8");
  EXPECT_EQ(w.DDurchKlD, "8");
  EXPECT_EQ(ComputeSiebturm(kTurm, w, false), "0.063 1 2 4 8 11.2 16 22.4 31.5");
  EXPECT_EQ(ComputeSiebturm(kTurm, w, true), "0.063 1 2 4 8 11.2 16 22.4 31.5 45");
  EXPECT_EQ(FormatSiebkennwerte(w),
            "d/2   = 1\nd     = 2\nD     = 16\n1.4D  = 22.4\n2D    = 31.5\nD/d   = 8\nD/1.4 = 11.2\nD/2   = 8");
}

TEST(Siebsatz, AllInMaterialStartsAtTheSmallestSieve) {
  // With d = 0 there is no d/2 and no quotient, so the tower starts at its smallest sieve. 1.4D =
  // 44.8 and 2D = 64 both land on 45.
  Siebkennwerte w = ComputeSiebkennwerte(kTurm, "0", "32");
  EXPECT_EQ(w.dHalbe, "");
  EXPECT_EQ(w.DDurchKlD, "");
  EXPECT_EQ(w.DMal14, "45");
  EXPECT_EQ(w.DMal2, "45") << "the nearest sieve of the tower";
  EXPECT_EQ(ComputeSiebturm(kTurm, w, false), kTurm);
}

TEST(Siebsatz, FillerTowerKeepsItsFinestSieve) {
  const std::string fueller = "0.02 0.063 0.125 0.25 0.5 1 2";
  Siebkennwerte w = ComputeSiebkennwerte(fueller, "0.125", "1");
  EXPECT_EQ(w.dHalbe, "0.063");
  EXPECT_EQ(ComputeSiebturm(fueller, w, false), "0.02 0.063 0.125 0.25 0.5 1 2");
  // d/2 = 0.25 now cuts off 0.125, but not the two finer sieves.
  w = ComputeSiebkennwerte(fueller, "0.5", "1");
  EXPECT_EQ(ComputeSiebturm(fueller, w, false), "0.02 0.063 0.25 0.5 1 2") << "0.063 and 0.02 always in front";
}

TEST(Siebsatz, EmptyBaseTowerGivesOnlyTheFinesSieve) {
  Siebkennwerte w = ComputeSiebkennwerte("", "2", "16");
  EXPECT_EQ(w.DMal2, "");
  // 0.063 is put in front even when the base tower does not contain it.
  EXPECT_EQ(ComputeSiebturm("", w, false), "0.063");
}

}  // namespace
