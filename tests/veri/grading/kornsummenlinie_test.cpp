// One sieve analysis the way the grain-size dialog runs it: masses to
// percentages, the passing column to the grading curve, the curve to the
// characteristic values and the stored texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/record_string.h"
#include "veri/grading/istwerte.h"
#include "veri/grading/kennwerte.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/siebanalyse.h"
#include "veri/grading/siebkurve.h"

namespace {

TEST(Kornsummenlinie, TenSievesFromMassesToStoredValues) {
  const std::string tower = "0.063 0.125 0.25 0.5 1 2 4 8 16 31.5";
  const std::vector<std::string> onSieves{"30", "70", "130", "150", "150", "150", "150", "100", "50", "0"};
  const int rows = static_cast<int>(onSieves.size()) + 1;  // the pan, then one row per sieve

  Siebanalyse analysis;
  analysis.Init(rows);
  analysis.SetAuswaagen("", "");  // the dialog's first computation, nothing stored yet
  std::string masses = "0.0;";
  for (const auto& m : onSieves) masses += m + ";";
  analysis.SetAuswaagen(masses, "1000");
  ASSERT_TRUE(analysis.HatErgebnis());

  std::string massList, percentList, cumulativeList, total, sum, first;
  analysis.GetListen(massList, percentList, cumulativeList, total, sum, first);
  std::vector<std::string> massRows(25), retainedRows(25), passingRows(25);
  for (int i = 0; i < rows; ++i) {
    massRows[static_cast<size_t>(i)] = GetField(massList, ';', i);
    retainedRows[static_cast<size_t>(i)] = GetField(percentList, ';', i);
    passingRows[static_cast<size_t>(i)] = GetField(cumulativeList, ';', i);
  }
  retainedRows[0] = passingRows[0] = first;  // the pan's share keeps its decimal
  massRows[static_cast<size_t>(rows)] = total;
  retainedRows[static_cast<size_t>(rows)] = sum;

  EXPECT_EQ(massRows[0], "20.0");
  EXPECT_EQ(kornsummenlinie::ZeilenListe(passingRows), "2.0;5;12;25;40;55;70;85;95;100;100");
  EXPECT_EQ(kornsummenlinie::ZeilenListe(retainedRows), "2.0;3.0;7.0;13.0;15.0;15.0;15.0;15.0;10.0;5.0;0.0;100.0");
  EXPECT_EQ(kornsummenlinie::ZeilenListe(massRows),
            "20.0;30.0;70.0;130.0;150.0;150.0;150.0;150.0;100.0;50.0;0.0;1000.0");

  std::string sizes = tower;
  ReplaceAll(sizes, " ", ";");
  std::string passing;
  for (int i = 0; i < rows - 1; ++i) passing += passingRows[static_cast<size_t>(i)] + ";";
  CSiebkurve curve;
  curve.SetPunkte(sizes, passing);
  ASSERT_EQ(curve.Punkte().size(), 10u);

  CKornKennwerte kennwerte;
  KENNWERTE k = kennwerte.Fill(curve);
  EXPECT_EQ(kennwerte.GetText(8), "2.520");
  EXPECT_EQ(kornsummenlinie::Kleiner0063Text(k.p0063), "2.0");
  EXPECT_EQ(GrobfeinIstwert(curve), "25|CP");
  EXPECT_EQ(kennwerte.GetAuswahlText("#kw_d60#kw_U#"), "U [-]\xBF" + kennwerte.GetText(0) +
                                                           "|d60 [mm]\xBF"
                                                           "2.520");
}

}  // namespace
