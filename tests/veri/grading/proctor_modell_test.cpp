// The models of the Proctor test dialog: loading and storing the block
// record, the cylinder from the equipment file, sorting, the manual mode,
// and the graph settings with their checks.
#include "veri/grading/proctor_modell.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/geraetedaten.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// The records of an equipment file written as the lab keeps it.
std::vector<std::string> Zylinderdatei(const TempDir& dir, const std::string& zeilen) {
  // The bytes must land where ProctorGeraeteDateiPath looks for them, so the two paths have to
  // stay in step. The load is checked with EXPECT_TRUE because ASSERT_TRUE only compiles in a
  // function returning void; a caller has to check the record count itself before it indexes.
  WriteBytes(dir / "#daten/gd_proctor.db", zeilen);
  CGeraeteListe liste;
  liste.path = ProctorGeraeteDateiPath(dir.str());
  EXPECT_TRUE(liste.Load());
  return liste.records;
}

// The cylinder of the file: form A, 4000 g.
constexpr const char* kZ1 = "999|Z1|100|120|300|2500|3|25|20||4000||||0";

// A test with five points typed in, on the cylinder (none for "").
CProctor2Model FuenfPunkte(const std::string& zylinder = kZ1) {
  CProctor2Model versuch;
  versuch.LoadFrom("", "");
  // Skipping the choice leaves a test that has every reading but no cylinder, the case the hint
  // test needs.
  if (!zylinder.empty()) versuch.ChooseCylinder(zylinder);
  CPP_Proctor1Model& m = versuch.messwerte;
  m.korndichte = "2.70";
  const std::array<const char*, 5> w{"7", "9", "11", "13", "15"};
  const std::array<const char*, 5> mzf{"5865.7", "5972.5", "6040.0", "6034.2", "5994.3"};
  // A delta of "0" is a reading like any other and gives the full cylinder volume; an empty one
  // would drop the column. For the second column, (5972.5 - 4000) / 942.5 = 2.093, and divided by
  // 1.09 this is the dry density 1.920. The five densities climb to about 1.95 at 11 % and fall
  // again, so the maximum lies inside the points.
  for (size_t c = 0; c < 5; ++c) m.spalten[c].w = w[c], m.spalten[c].delta = "0", m.spalten[c].mzf = mzf[c];
  // This comes after the readings because switching the mode also evaluates the test: several
  // tests read volumes or axes from the returned model without calling Recalculate.
  versuch.SetManuell(true);
  return versuch;
}

// The three records are chosen one after another on the same test, so each choice must also
// replace what the previous cylinder left behind.
TEST(CProctor2Model, CylinderFromTheEquipmentFile) {
  TempDir dir;
  const auto records = Zylinderdatei(dir,
                                     "\r\n[999|Z1|100|120|300|2500|3|25|20||2300||||0]\r\n\r\n"
                                     "\r\n[999|Z2|150,5|125|450|4500|3|22|31,5|25|8300,0||||1]\r\n\r\n"
                                     "\r\n[999|kurz|100]\r\n\r\n");
  // The record with only three fields counts too: loading keeps it, and the gaps are dealt with
  // when it is chosen. ASSERT stops here because the lines below index into the list.
  ASSERT_EQ(records.size(), 3u);
  CProctor2Model versuch;
  versuch.LoadFrom("", "");
  versuch.ChooseCylinder(records[0]);
  // A reference, so the checks after the later choices see the new state without fetching it
  // again.
  const CPP_Proctor1Model& m = versuch.messwerte;
  EXPECT_EQ(m.zylinder[kZylinderTyp], "A");
  EXPECT_EQ(m.zylinder[kZylinderD1], "100.0");
  EXPECT_EQ(m.zylinder[kZylinderH1], "120.0");
  EXPECT_EQ(m.zylinder[kZylinderMasse], "2300.0");
  // The drop weight keeps its text as it stands in the record, while diameter, height and mass are
  // given one decimal.
  EXPECT_EQ(m.zylinder[kZylinderFallgewicht], "2500");
  EXPECT_EQ(m.zylinder[kZylinderMaxUeberkorn], "");
  // Choosing a cylinder fills its values into the columns at once, even though nothing has been
  // typed there. The height of 120 arrives as 12.0, a tenth, which is the scale "Zylinder Delta"
  // is typed in.
  for (const ProctorSpalte& s : m.spalten) {
    EXPECT_EQ(s.mz, "2300.0");
    EXPECT_EQ(s.h, "12.0");
  }

  versuch.ChooseCylinder(records[1]);  // "," read as "."
  EXPECT_EQ(m.zylinder[kZylinderTyp], "B");
  EXPECT_EQ(m.zylinder[kZylinderD1], "150.5");
  EXPECT_EQ(m.zylinder[kZylinderGroesstkorn], "31.5");
  // The last of the ten columns, to show that the new mass reaches the end of the table.
  EXPECT_EQ(m.spalten[9].mz, "8300.0");

  versuch.ChooseCylinder(records[2]);  // missing fields give empty texts
  EXPECT_EQ(m.zylinder[kZylinderTyp], "");
  EXPECT_EQ(m.zylinder[kZylinderMasse], "");
  // The diameter of the short record replaces 150.5, and the missing mass empties the columns
  // instead of leaving 8300.0, so nothing is calculated with the mass of an earlier cylinder.
  EXPECT_EQ(m.zylinder[kZylinderD1], "100.0");
  EXPECT_EQ(m.spalten[0].mz, "");
}

// Three things have to hold together here: the scaled inputs in block 2, the results and report
// copies taken from the same evaluation, and a second store that repeats the first exactly.
TEST(CProctor2Model, StoresAndReopensTheSameTest) {
  CProctor2Model versuch = FuenfPunkte();
  versuch.messwerte.spalten[7].w = "12.5";  // no point: the column has no delta
  versuch.messwerte.ueberkorn = "20", versuch.messwerte.ueberkornWasser = "2.5";
  versuch.messwerte.ueberkornDichte = "2.65";
  std::string daten, grafik;
  ASSERT_TRUE(versuch.StoreTo(daten, grafik));

  const CRecordEditor satz(daten);
  // Block 2 holds percentages times 100 with three decimals: 12.5 becomes 1250.000, and below, 20
  // becomes 2000.000 and 2.5 becomes 250.000. Sub-values count from 0, so 7 is the eighth column,
  // which is stored although it gives no point.
  EXPECT_EQ(satz.GetSubValue(2, 3, 7), "1250.000");
  EXPECT_EQ(satz.GetValue(2, 7), "2000.000");
  EXPECT_EQ(satz.GetValue(2, 8), "250.000");
  EXPECT_EQ(satz.GetValue(2, 11), "A");
  EXPECT_EQ(satz.GetValue(2, 13), "100.0");
  EXPECT_EQ(satz.GetValue(2, 22), "1");
  // The cylinder mass is stored for the tenth column as well, which has no readings.
  EXPECT_EQ(satz.GetSubValue(2, 4, 9), "4000.0");
  // Results: fractions and densities with 3 decimals, water contents in %.
  EXPECT_EQ(satz.GetValue(3, 0), "0.200");
  // The same 2.5 % that block 2 holds as 250.000 is the fraction 0.025 here, so the two blocks
  // must not be read with one scale.
  EXPECT_EQ(satz.GetValue(3, 1), "0.025");
  EXPECT_EQ(satz.GetValue(3, 3), "2.700");
  // The evaluation keeps the optimum water content as a fraction; the factor 100 turns it into the
  // percentage the record holds.
  EXPECT_EQ(satz.GetValue(3, 4), FormatDouble(versuch.messwerte.ergebnis.wOptOhne * 100, 1));
  // From here on the record must hold the very text the graph page shows, so that page and report
  // cannot differ by a rounding.
  EXPECT_EQ(satz.GetValue(3, 5), versuch.grafik.rhoProctorOhne);
  EXPECT_EQ(satz.GetValue(3, 6), versuch.grafik.wassergehalte[0]);
  EXPECT_EQ(satz.GetValue(3, 7), versuch.grafik.dichten[kStufe100]);
  // The report copy: columns, the graph page's values, the cylinder.
  EXPECT_EQ(satz.GetSubValue(4, 6, 1), "942.5");
  // The second column again: 1972.5 g in 942.5 at 9 % water gives 1.920.
  EXPECT_EQ(satz.GetSubValue(4, 10, 1), "1.920");
  EXPECT_EQ(satz.GetSubValue(4, 14, 1), versuch.messwerte.spalten[1].wStrich);
  for (int i = 0; i < kProctorWassergehalte; ++i) {
    EXPECT_EQ(satz.GetSubValue(4, 19, i), versuch.grafik.wassergehalte[static_cast<size_t>(i)]);
    EXPECT_EQ(satz.GetSubValue(4, 22, i), versuch.grafik.luftporen[static_cast<size_t>(i)]) << i;
  }
  // The loop above would not notice extra values at the end of the list; the count fixes its
  // length at seven.
  EXPECT_EQ(CountFields(satz.GetValue(4, 22), '@'), 7);
  EXPECT_EQ(satz.GetValue(4, 25), "A");
  EXPECT_EQ(satz.GetValue(4, 28), "942.5");  // 3.14159 x 50 x 50 x 120 / 1000
  EXPECT_EQ(satz.GetValue(4, 29), "4000.0");
  EXPECT_EQ(satz.GetValue(4, 31), "2500");
  EXPECT_EQ(satz.GetValue(4, 35), "");
  // Block 5 and the diagram text agree.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(satz.GetValue(5, k), GetField(grafik, '|', k)) << k;
  // The diagram text separates its fields with "|" and the values inside a field with "@"; field 2
  // holds the water contents of the points.
  EXPECT_EQ(GetField(grafik, '|', 2), versuch.grafik.punkteW);

  // Reopened, the page shows what was typed.
  CProctor2Model wieder;
  wieder.LoadFrom(daten, grafik);
  EXPECT_EQ(wieder.messwerte.spalten[7].w, "12.5");
  // Typed as "20", it comes back as "20.0": the text is rebuilt from the stored 2000.000, so the
  // value survives but not its spelling.
  EXPECT_EQ(wieder.messwerte.ueberkorn, "20.0");
  EXPECT_EQ(wieder.messwerte.ueberkornWasser, "2.5");
  EXPECT_TRUE(wieder.messwerte.manuell);
  EXPECT_EQ(wieder.grafik.dichten, versuch.grafik.dichten);
  std::string daten2, grafik2;
  // Opening and storing without a change must give identical texts. A rounding that drifted on
  // each pass would show up here.
  ASSERT_TRUE(wieder.StoreTo(daten2, grafik2));
  EXPECT_EQ(daten2, daten);
  EXPECT_EQ(grafik2, grafik);
}

TEST(CProctor2Model, ManualModeStoresNoMasses) {
  CProctor2Model versuch;
  versuch.LoadFrom("", "");
  versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
  ProctorSpalte& s = versuch.messwerte.spalten[0];
  // These give (330 - 300) / (300 - 100) = 0.15, the 15.0 expected after the evaluation.
  s.mT = "100", s.mTd = "300", s.mTf = "330";
  versuch.Recalculate();
  EXPECT_EQ(s.w, "15.0");
  EXPECT_TRUE(versuch.messwerte.MassenEditierbar());

  versuch.SetManuell(true);
  EXPECT_FALSE(versuch.messwerte.MassenEditierbar());
  s.w = "9.5";
  versuch.Recalculate();
  EXPECT_EQ(s.w, "9.5");  // typed, not computed from the masses
  std::string daten, grafik;
  ASSERT_TRUE(versuch.StoreTo(daten, grafik));
  const CRecordEditor satz(daten);
  // Fields 0 to 2 hold the lists of tare masses, in block 2 as input and in block 4 as the report
  // copy. Both must be empty although masses were typed before the switch, or the record would
  // show masses that do not belong to the typed water content.
  for (int feld : {0, 1, 2}) {
    EXPECT_EQ(satz.GetValue(2, feld), "") << feld;
    EXPECT_EQ(satz.GetValue(4, feld), "") << feld;
  }
  EXPECT_EQ(satz.GetSubValue(2, 3, 0), "950.000");
}

TEST(CProctor2Model, SortingByWaterContent) {
  CProctor2Model versuch;
  versuch.LoadFrom("", "");
  versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
  versuch.SetManuell(true);
  // The values tell a numeric sort from a text sort, which would put "10" before "8". The two "8"
  // show whether equal values keep their order, and the gaps show where empty ones go.
  const std::array<const char*, 7> w{"12", "8", "", "10", "8", "", "9"};
  for (size_t c = 0; c < w.size(); ++c) {
    versuch.messwerte.spalten[c].w = w[c];
    versuch.messwerte.spalten[c].mzf = std::to_string(5000 + c);  // marks the column
  }
  versuch.SortColumns();
  const std::array<const char*, 10> erwartet{"8.0", "8.0", "9.0", "10.0", "12.0", "", "", "", "", ""};
  // 5001 stays ahead of 5004, so equal water contents keep their typed order; the empty columns
  // 5002 and 5005 follow at the end, also in order. Whole columns move, not just the water
  // contents.
  const std::array<const char*, 7> marken{"5001.0", "5004.0", "5006.0", "5003.0", "5000.0", "5002.0", "5005.0"};
  for (size_t c = 0; c < 10; ++c) {
    EXPECT_EQ(versuch.messwerte.spalten[c].w, erwartet[c]) << c;
    if (c < marken.size()) {
      EXPECT_EQ(versuch.messwerte.spalten[c].mzf, marken[c]) << c;
    }
    EXPECT_EQ(versuch.messwerte.spalten[c].mz, "4000.0");
  }
}

// An empty "Zylinder Delta" means no volume, so its column is left out (it
// is not taken as 0); the page names every column with readings without it.
TEST(CPP_Proctor1Model, AColumnWithoutDeltaIsLeftOutAndNamed) {
  const std::string grund =
      " nicht ausgewertet: „Zylinder Delta“ fehlt (Probe bündig mit dem Zylinderrand: 0 eintragen)."_cp;
  // The hint counts columns from 1 as the page does, while ohneVolumen holds indices from 0: index
  // 2 is "Spalte 3".
  struct Fall {
    const char* name;
    std::function<void(CProctor2Model&)> aendern;
    std::string hinweis;
    std::vector<size_t> ohneVolumen;
  };
  const Fall faelle[] = {
      {"every delta typed, 0 too", [](CProctor2Model&) {}, "", {}},
      {"one delta empty",
       [](CProctor2Model& v) { v.messwerte.spalten[2].delta.clear(); },
       "Spalte 3 wird" + grund,
       {2}},
      {"two deltas empty",
       [](CProctor2Model& v) { v.messwerte.spalten[0].delta.clear(), v.messwerte.spalten[4].delta.clear(); },
       "Spalten 1, 5 werden" + grund,
       {0, 4}},
      {"masses only, not manual",
       [](CProctor2Model& v) {
         // Outside manual mode a single tare mass is enough to count as a reading. Columns 1 to 5
         // have their deltas, so only column 7 is named.
         v.SetManuell(false);
         v.messwerte.spalten[6].mT = "100";
       },
       "Spalte 7 wird" + grund,
       {6}},
      {"a water content typed",
       [](CProctor2Model& v) { v.messwerte.spalten[8].w = "12"; },
       "Spalte 9 wird" + grund,
       {8}},
      {"a delta without readings", [](CProctor2Model& v) { v.messwerte.spalten[7].delta = "0"; }, "", {}},
  };
  for (const Fall& fall : faelle) {
    CProctor2Model versuch = FuenfPunkte();
    fall.aendern(versuch);
    // The cases write straight into the columns, so the results are stale until this call.
    versuch.Recalculate();
    EXPECT_EQ(versuch.messwerte.DeltaHinweis(), fall.hinweis) << fall.name;
    for (size_t c : fall.ohneVolumen) {
      // Empty, not "0.0": a column without delta has no volume at all, unlike one whose volume
      // works out as zero.
      EXPECT_EQ(versuch.messwerte.spalten[c].V, "") << fall.name << " " << c;
      EXPECT_EQ(versuch.messwerte.spalten[c].rhoD, "") << fall.name << " " << c;
    }
  }
  // Without the delta of one of five points, four points give the curve.
  CProctor2Model versuch = FuenfPunkte();
  versuch.messwerte.spalten[2].delta.clear();
  versuch.Recalculate();
  EXPECT_EQ(versuch.grafik.punkteW, "7.0@9.0@13.0@15.0");
}

// Whenever a column shows no dry density the page says what is missing: the
// cylinder, a delta, masses, or what makes the values unusable. A test
// without cylinder that has every reading (delta 0) shows the volume 0.0 and
// no density, and says so.
TEST(CPP_Proctor1Model, TheHintSaysWhatKeepsAColumnFromItsDensity) {
  const std::string keinZylinder =
      "Kein Proctorzylinder gewählt: „Gerätedaten“ übernimmt einen aus der Liste der Zylinder (ist sie noch "
      "leer, öffnet sich gleich das Formular für den ersten)."_cp;
  const std::string keineMesswerte =
      "Noch keine Messwerte: je Versuch „Zylinder Delta“, „Zylindermasse + Feuchtmasse“ und die Taramassen "
      "eintragen (oder mit „manuell“ den Wassergehalt)."_cp;
  const std::string ohneMassen =
      " ohne Dichte: „Zylindermasse + Feuchtmasse“, „Taramasse“, „Taramasse + Trockenmasse“, „Taramasse + "
      "Feuchtmasse“ fehlen."_cp;
  // Column 1 weighed by tare masses, not typed as a water content.
  auto gewogen = [](CProctor2Model& v, const char* mT, const char* mTd, const char* mTf, const char* delta) {
    // The mode has to be left first, because in manual mode the water content is not computed from
    // the masses.
    v.SetManuell(false);
    ProctorSpalte& s = v.messwerte.spalten[0];
    s.mT = mT, s.mTd = mTd, s.mTf = mTf, s.delta = delta, s.mzf = "5865.7";
  };
  struct Fall {
    const char* name;
    std::function<void(CProctor2Model&)> aendern;  // on a fresh test without cylinder
    std::string hinweis;
  };
  // The cases with [&] use gewogen by reference, so it must outlive the loop that runs them.
  // Missing readings are named according to the mode: the tare masses when weighing,
  // "Wassergehalt" in manual mode.
  const Fall faelle[] = {
      {"a new test", [](CProctor2Model&) {}, keinZylinder + "\n" + keineMesswerte},
      {"no cylinder, every reading", [](CProctor2Model& v) { v = FuenfPunkte(""); }, keinZylinder},
      {"a cylinder without its mass",
       [](CProctor2Model& v) { v = FuenfPunkte("999|Z1|100|120|300|2500|3|25|20||||||0"); },
       "Am Proctorzylinder fehlt: Masse [g] (oben eintragen oder unter „Gerätedaten“ ergänzen)."_cp},
      {"a cylinder, nothing typed", [](CProctor2Model& v) { v.ChooseCylinder(kZ1); }, keineMesswerte},
      {"a cylinder, readings without delta",
       [](CProctor2Model& v) {
         // The assignment replaces the whole model, cylinder and mode included, so nothing of the
         // fresh test remains.
         v = FuenfPunkte();
         for (ProctorSpalte& s : v.messwerte.spalten) s.delta.clear();
       },
       "Spalten 1, 2, 3, 4, 5 werden nicht ausgewertet: „Zylinder Delta“ fehlt (Probe bündig mit dem "
       "Zylinderrand: 0 eintragen)."_cp},
      {"a cylinder and deltas, no masses",
       [](CProctor2Model& v) {
         v.ChooseCylinder(kZ1);
         v.messwerte.spalten[0].delta = "0", v.messwerte.spalten[1].delta = "0.5";
       },
       "Spalten 1, 2" + ohneMassen},
      {"every reading", [](CProctor2Model& v) { v = FuenfPunkte(); }, ""},
      {"one wet mass missing",
       [](CProctor2Model& v) {
         v = FuenfPunkte();
         v.messwerte.spalten[2].mzf.clear();
       },
       "Spalte 3 ohne Dichte: „Zylindermasse + Feuchtmasse“ fehlt."_cp},
      {"two water contents missing",
       [](CProctor2Model& v) {
         v = FuenfPunkte();
         v.messwerte.spalten[1].w.clear(), v.messwerte.spalten[3].w.clear();
       },
       "Spalten 2, 4 ohne Dichte: „Wassergehalt“ fehlt."_cp},
      {"one tare mass missing",
       [&](CProctor2Model& v) {
         v.ChooseCylinder(kZ1);
         gewogen(v, "100", "300", "", "0");
       },
       "Spalte 1 ohne Dichte: „Taramasse + Feuchtmasse“ fehlt."_cp},
      {"equal tare masses",
       [&](CProctor2Model& v) {
         // All masses are there, but the dry mass is 100 - 100 = 0 and the water content would be
         // a division by zero. The hint therefore asks to check the masses instead of calling one
         // missing.
         v.ChooseCylinder(kZ1);
         gewogen(v, "100", "100", "130", "0");
       },
       "Spalte 1 ohne Dichte: aus den Taramassen ergibt sich kein Wassergehalt (Taramassen prüfen)."_cp},
      {"a delta as deep as the cylinder",
       [&](CProctor2Model& v) {
         // The cylinder is 12.0 high in the columns' scale, so a delta of 12 leaves no height for
         // the sample and the volume is zero.
         v.ChooseCylinder(kZ1);
         gewogen(v, "100", "300", "330", "12");
       },
       "Spalte 1 ohne Dichte: kein Volumen („Zylinder Delta“ prüfen)."_cp},
      {"weighed whole",
       [&](CProctor2Model& v) {
         v.ChooseCylinder(kZ1);
         gewogen(v, "100", "300", "330", "0");
       },
       ""},
  };
  for (const Fall& fall : faelle) {
    CProctor2Model versuch;
    versuch.LoadFrom("", "");
    fall.aendern(versuch);
    versuch.Recalculate();
    EXPECT_EQ(versuch.messwerte.Hinweis(), fall.hinweis) << fall.name;
    // The hint is there exactly while a column with a reading lacks its density.
    bool ohneDichte = false;
    // Only the wet mass and the delta count as readings here. The reverse does not hold: a new
    // test has a hint although no column has a reading.
    for (const ProctorSpalte& s : versuch.messwerte.spalten)
      if ((!s.mzf.empty() || !s.delta.empty()) && s.rhoD.empty()) ohneDichte = true;
    if (ohneDichte) {
      EXPECT_NE(versuch.messwerte.Hinweis(), "") << fall.name;
    }
  }
  CProctor2Model ohneZylinder = FuenfPunkte("");
  EXPECT_EQ(ohneZylinder.messwerte.spalten[0].V, "0.0");
  EXPECT_EQ(ohneZylinder.messwerte.spalten[0].rhoD, "");
}

TEST(CProctor2Model, ReadOnlyGivesNothingBack) {
  CProctor2Model versuch = FuenfPunkte();
  versuch.nurLesen = true;
  // The marker text tells untouched strings from cleared ones: a refused store must leave the
  // caller's record as it was, not empty it.
  std::string daten = "alt", grafik = "alt";
  EXPECT_FALSE(versuch.StoreTo(daten, grafik));
  EXPECT_EQ(daten, "alt");
  EXPECT_EQ(grafik, "alt");
}

TEST(CProctorGrafikAnpassenModel, ChecksOfTheManualRanges) {
  struct Fall {
    const char *xVon, *xBis, *yVon, *yBis;
    bool xFehler, yFehler;
  };
  // The cases fix the limits: no negative start, no y above 10, and a span of 0.01 is too narrow
  // while 0.03 will do. With both axes wrong the x-axis is reported, so it is checked first. A
  // decimal comma is accepted.
  for (const Fall& fall : {Fall{"8", "8.01", "1.8", "2.0", true, false}, Fall{"-0.5", "16", "1.8", "2.0", true, false},
                           Fall{"8", "16", "1.8", "10.5", false, true}, Fall{"8", "8.01", "1.8", "10.5", true, false},
                           Fall{"8", "16", "-0.1", "2.0", false, true}, Fall{"8", "16", "1.8", "1.81", false, true},
                           Fall{"0", "16", "0", "10", false, false}, Fall{"8", "8,03", "1,8", "1,83", false, false}}) {
    CProctorGrafikAnpassenModel m;
    m.modus = CProctorGrafikAnpassenModel::kManuell;
    m.xVon = fall.xVon, m.xBis = fall.xBis, m.yVon = fall.yVon, m.yBis = fall.yBis;
    const std::string meldung = m.Pruefen();
    if (fall.xFehler)
      EXPECT_EQ(meldung, "Die Werte für die x-Achse sind unzulässig!"_cp) << fall.xVon << " " << fall.xBis;
    else if (fall.yFehler)
      EXPECT_EQ(meldung, "Die Werte für die y-Achse sind unzulässig!"_cp) << fall.yVon << " " << fall.yBis;
    else
      EXPECT_EQ(meldung, "") << fall.xVon << " " << fall.xBis;
  }
  // Automatic mode closes without checks.
  CProctorGrafikAnpassenModel automatisch;
  // The same range in manual mode would be narrower than the 0.01 refused above.
  automatisch.xVon = "8", automatisch.xBis = "8";
  EXPECT_EQ(automatisch.Pruefen(), "");
}

TEST(CProctorGrafikAnpassenModel, TakenIntoTheRecordAndTheDiagram) {
  CProctor2Model versuch = FuenfPunkte();
  // Kept before any setting is changed, to compare with after the return to automatic mode.
  const std::string autoX = versuch.grafik.xTicksAuto;
  // A copy of the settings: changes to it reach the test only through TakeGrafikEinstellungen, so
  // a dialog can be dropped without effect.
  CProctorGrafikAnpassenModel einstellungen = versuch.GrafikEinstellungen();
  EXPECT_EQ(einstellungen.modus, CProctorGrafikAnpassenModel::kAutomatisch);
  EXPECT_FALSE(einstellungen.BereicheAktiv());
  EXPECT_EQ(einstellungen.xVon, "6.0");

  einstellungen.modus = CProctorGrafikAnpassenModel::kManuell;
  einstellungen.xVon = "8.345", einstellungen.xBis = "14", einstellungen.yVon = "1.8", einstellungen.yBis = "2";
  ASSERT_EQ(einstellungen.Pruefen(), "");
  // Pruefen also rewrites the texts with two decimals, 8.345 becoming 8.35. It therefore has to
  // run before the settings are taken, since the record receives these texts.
  EXPECT_EQ(einstellungen.xVon, "8.35");
  versuch.TakeGrafikEinstellungen(einstellungen);
  // Field 26 holds the mode and fields 27 to 30 the ranges, from the start of x to the end of y.
  EXPECT_EQ(versuch.satz.GetValue(2, 26), "1");
  EXPECT_EQ(versuch.satz.GetValue(2, 27), "8.35");
  EXPECT_EQ(versuch.satz.GetValue(2, 30), "2.00");
  // The x-axis starts at the tick 8.0 below the set 8.35, so the diagram can begin a little before
  // the typed range.
  EXPECT_EQ(GetField(versuch.grafik.diagrammText, '|', 0), "8.0@10.0@12.0@14.0");
  EXPECT_EQ(GetField(versuch.grafik.diagrammText, '|', 1), "1.80@1.85@1.90@1.95@2.00");
  // Taking the settings updates block 5 at once, without waiting for StoreTo.
  EXPECT_EQ(versuch.satz.GetValue(5, 0), "8.0@10.0@12.0@14.0");
  versuch.Recalculate();  // an evaluation keeps the set axes
  EXPECT_EQ(GetField(versuch.grafik.diagrammText, '|', 0), "8.0@10.0@12.0@14.0");

  // Back to automatic: field 26 "0", the ranges stay.
  einstellungen = versuch.GrafikEinstellungen();
  EXPECT_TRUE(einstellungen.BereicheAktiv());
  einstellungen.modus = CProctorGrafikAnpassenModel::kAutomatisch;
  ASSERT_EQ(einstellungen.Pruefen(), "");
  versuch.TakeGrafikEinstellungen(einstellungen);
  EXPECT_EQ(versuch.satz.GetValue(2, 26), "0");
  EXPECT_EQ(versuch.satz.GetValue(2, 27), "8.35");
  // The stored ranges have no effect in automatic mode: the ticks are those from before the
  // change.
  EXPECT_EQ(GetField(versuch.grafik.diagrammText, '|', 0), autoX);

  // Anything but "1" opens in automatic mode.
  CRecordEditor satz;
  // The record is otherwise empty, so this also loads settings whose ranges are missing.
  satz.SetValue(2, 26, "x", false);
  CProctorGrafikAnpassenModel gelesen;
  gelesen.LoadFrom(satz);
  EXPECT_EQ(gelesen.modus, CProctorGrafikAnpassenModel::kAutomatisch);
}

}  // namespace
