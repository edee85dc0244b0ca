// Speed of the grain-size evaluation: 10,000 sieve analyses, each as the
// grain-size dialog runs it on OK. The masses become percentages; for each of
// three specifications the passing column is evaluated (chart model, grading
// curve, fraction table and the actual values of the grading requirements);
// the characteristic values and the stored texts are derived once.
//
// Judging the actual values against a specification's requirements belongs
// into EvaluateSpecification: add it there and the benchmark covers it.
//
// Usage: grading_bench [number of analyses]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/istwerte.h"
#include "veri/grading/kennwerte.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/siebanalyse.h"
#include "veri/grading/siebkurve.h"
#include "veri/grading/sts_tabelle.h"

namespace {

const char* kSieveTower = "0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5";

// What a specification brings along for the grading evaluation.
struct Specification {
  std::string id;
  std::string klD, grD, klDDurch2, grDMal14, grDMal2;  // characteristic sizes in mm
  std::vector<std::string> zwSiebAB;                   // ZWSIEB_A0 .. ZWSIEB_B5
  std::vector<std::string> zwSiebC;                    // ZWSIEB_C0 .. ZWSIEB_C5
  std::string sollkurven;
};

std::vector<Specification> ThreeSpecifications() {
  Specification tl{"TL_SOB", "0", "31.5", "", "45", "63", {}, {}, ""};
  tl.zwSiebAB = {"1|0.5||5|SP|35||1",
                 "1|2||23|SP|40||1",
                 "1|8||43|SP|60||1",
                 "1|16||63|SP|77||1",
                 "0|||||||",
                 "",
                 "1|1|2|4|SP|15||1",
                 "1|2|4|7|SP|20||1",
                 "",
                 "",
                 "",
                 ""};
  tl.zwSiebC = {"1|4|8|10|SP|25||1", "1|8|16|10|SP|25||1", "", "", "", ""};
  tl.sollkurven = "[0/32][STS 0/32 TL SoB][0.5 10|2 23|8 43|31.5 90][0.5 30|2 40|8 60|31.5 100][allg]";
  Specification en{"EN_13242", "0", "32", "", "45", "63", {}, {}, ""};
  en.zwSiebAB = {"1|1||10|SP|45||0", "1|4||30|SP|70||0", "", "", "", "", "", "", "", "", "", ""};
  en.zwSiebC = {"", "", "", "", "", ""};
  en.sollkurven = "[0/32][Gk 0/32][0.063 0|1 15|16 60|32 85][0.063 5|1 40|16 90|32 100][SDV]";
  Specification ztv{"ZTV_SOB", "0", "32", "", "45", "63", {}, {}, ""};
  ztv.zwSiebAB = {"1|0.063||0|LE|5||1", "", "", "", "", "", "", "", "", "", "", ""};
  ztv.zwSiebC = {"1|2|4|5|SP|20||1", "", "", "", "", ""};
  return {tl, en, ztv};
}

// The masses retained on the sieves (the pan first, left to the balance)
// of a plausible 0/32 mixture, varied per analysis.
std::vector<std::string> RandomMasses(std::mt19937& random) {
  static const double kShare[] = {0, 3, 5, 8, 12, 12, 11, 7, 9, 9, 10, 8, 6, 0};
  std::uniform_real_distribution<double> factor(0.6, 1.4);
  std::vector<std::string> masses;
  for (double share : kShare) masses.push_back(FormatDouble(share * 9.5 * factor(random), 1));
  return masses;
}

struct Run {
  long checksum = 0;  // keeps the work from being optimised away
};

// The evaluation of the grading against one specification.
void EvaluateSpecification(const Specification& spec, const std::string& sizes, const std::string& passing,
                           const KornTab& table, CSiebkurve& curve, Run& run) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.SetKurve(sizes, passing);
  curve.SetPunkte(sizes, passing);
  std::vector<std::string> istwerte;
  for (const std::string* size : {&spec.klDDurch2, &spec.klD, &spec.grD, &spec.grDMal14, &spec.grDMal2})
    istwerte.push_back(DurchgangIstwert(curve, *size));
  istwerte.push_back(GrobfeinIstwert(curve));
  istwerte.push_back(FeinheitsmodulIstwert(curve));
  istwerte.push_back(FeinanteilIstwert(curve));
  for (const auto& record : spec.zwSiebAB)
    if (auto text = ZwSiebIstwert(curve, record)) istwerte.push_back(*text);
  for (const auto& record : spec.zwSiebC) istwerte.push_back(ZwSiebDifferenzIstwert(table, record));
  for (int k = 0;; ++k) {
    std::string curveRecord = GetField(spec.sollkurven, '\xBF', k);
    if (curveRecord.empty()) break;
    model.AddSollkurve(curveRecord);
  }
  for (const auto& record : spec.zwSiebAB) {
    if (GetField(record, '|', 0) != "1" || !GetField(record, '|', 2).empty()) continue;
    double lower = TextToDouble(GetField(record, '|', 3)), upper = TextToDouble(GetField(record, '|', 5));
    double size = TextToDouble(GetField(record, '|', 1));
    if (lower > 0.01) model.AddDreieck(size, lower, 1, GetField(record, '|', 7) != "1");
    if (upper < 99.9) model.AddDreieck(size, upper, 0, GetField(record, '|', 7) != "1");
  }
  run.checksum += static_cast<long>(istwerte.size() + model.gitterLinien.size() + model.dreiecke.size()) +
                  static_cast<long>(kornsummenlinie::DreieckeText(model.dreiecke).size());
}

void OneAnalysis(const std::vector<std::string>& masses, const std::vector<Specification>& specifications, Run& run) {
  const int rows = static_cast<int>(masses.size());
  Siebanalyse analysis;
  analysis.Init(rows);
  analysis.SetAuswaagen("", "");
  std::string massList;
  for (const auto& m : masses) massList += m + ";";
  analysis.SetAuswaagen(massList, "1000");
  if (!analysis.HatErgebnis()) return;
  std::string outMasses, percentages, cumulative, total, sum, first;
  analysis.GetListen(outMasses, percentages, cumulative, total, sum, first);

  std::string sizes = kSieveTower;
  ReplaceAll(sizes, " ", ";");
  std::vector<std::string> massRows(25), retainedRows(25), passingRows(25);
  for (int i = 0; i < rows; ++i) {
    massRows[static_cast<size_t>(i)] = GetField(outMasses, ';', i);
    retainedRows[static_cast<size_t>(i)] = GetField(percentages, ';', i);
    passingRows[static_cast<size_t>(i)] = GetField(cumulative, ';', i);
  }
  retainedRows[0] = passingRows[0] = first;
  std::string passing;
  KornTab table;
  for (int i = 0; i < rows - 1; ++i) {
    passing += passingRows[static_cast<size_t>(i)] + ";";
    table.AddZeile(GetField(sizes, ';', i), massRows[static_cast<size_t>(i)], retainedRows[static_cast<size_t>(i)],
                   passingRows[static_cast<size_t>(i)]);
  }

  CSiebkurve curve;
  for (const auto& spec : specifications) EvaluateSpecification(spec, sizes, passing, table, curve, run);

  CKornKennwerte kennwerte;
  KENNWERTE k = kennwerte.Fill(curve);
  std::map<std::string, std::string> record;
  kornsummenlinie::SetRecordPaare(record, massRows, retainedRows, passingRows, 0, false);
  std::string sumProz = kornsummenlinie::ZeilenListe(passingRows);
  std::string sts =
      BuildStsTabelle(specifications[0].sollkurven, "0.5 12|1 20|2 30|4 45|8 62|16 85", kSieveTower, sumProz);
  run.checksum +=
      static_cast<long>(kennwerte.GetAuswahlText("").size() + sts.size() + record[kornsummenlinie::kSumProz].size() +
                        kornsummenlinie::Kleiner0063Text(k.p0063).size());
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (count <= 0) count = 10000;
  std::mt19937 random(13);
  std::vector<std::vector<std::string>> inputs;
  inputs.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) inputs.push_back(RandomMasses(random));
  std::vector<Specification> specifications = ThreeSpecifications();

  Run run;
  auto start = std::chrono::steady_clock::now();
  for (const auto& masses : inputs) OneAnalysis(masses, specifications, run);
  auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

  std::printf("%d sieve analyses, %zu specifications each: %s ms in all, %s us per analysis (checksum %ld)\n", count,
              specifications.size(), FormatDouble(elapsed / 1000.0, 0).c_str(),
              FormatDouble(elapsed / count, 1).c_str(), run.checksum);
  return 0;
}
