// Speed of the grain-size evaluation: 10,000 sieve analyses, each as the
// grain-size dialog runs it on OK. The masses become percentages; for each of
// three specifications the grading is evaluated (chart model, grading curve,
// fraction table, the actual values of every grading requirement) and judged
// by the requirement list, which gives the result groups and the outcome
// digit; the characteristic values and the stored texts are derived once.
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
#include "veri/grading/anforderungen.h"
#include "veri/grading/kennwerte.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/siebanalyse.h"
#include "veri/grading/siebkurve.h"
#include "veri/grading/sts_tabelle.h"
#include "veri/specs/material.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

namespace {

const char* kSieveTower = "0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5";
const char* kSollkurveTl = "[0/32][STS 0/32 TL SoB][0.5 10|2 23|8 43|31.5 90][0.5 30|2 40|8 60|31.5 100][allg]";

// A 0/32 mixture with the grading requirements of three specifications.
CMaterial BenchMaterial() {
  CMaterial material;
  material.SetValue("SIEBTURM", kSieveTower);
  material.SetValue("KL_D", "0");
  material.SetValue("GR_D", "32");
  material.SetValue("GR_D_MAL_14", "45");
  material.SetValue("GR_D_MAL_2", "63");
  auto set = [&material](const char* id, const std::vector<std::pair<const char*, const char*>>& entries) {
    for (const auto& [key, value] : entries) material.SetAnforderung(id, key, value);
  };
  set("TL_SOB", {{"UEBERK_GR_D", "90-99"},
                 {"UEBERK_GR_D_MAL_14", "100"},
                 {"UEBERK_GR_D_MAL_2", "100"},
                 {"ZWSIEB_A0", "1|0.5||5|SP|35|1|1"},
                 {"ZWSIEB_A1", "1|2||30|SP|50|1|1"},
                 {"ZWSIEB_A2", "1|8||55|SP|75|1|1"},
                 {"ZWSIEB_A3", "1|16||75|SP|92|1|1"},
                 {"ZWSIEB_A4", "0|||||||"},
                 {"ZWSIEB_B0", "1|1|2|4|SP|15|1|1"},
                 {"ZWSIEB_B1", "1|2|4|7|SP|20|1|1"},
                 {"ZWSIEB_C0", "1|4|8|10|SP|25|1|1"},
                 {"ZWSIEB_C1", "1|8|16|10|SP|25|1|1"},
                 {"GROBFEIN", "1"},
                 {"MAX_FEINANTEILE", "|x|UF<t>5|LE_5|[UF<t>3@LE_3][UF<t>5@LE_5][UF<t>7@LE_7][UF<t>NR@=IST]"},
                 {"SOLLKURVEN", kSollkurveTl}});
  set("EN_13242", {{"UEBERK_GR_D", "85-99"},
                   {"UEBERK_GR_D_MAL_2", "100"},
                   {"ZWSIEB_A0", "1|1||10|SP|45|0|0"},
                   {"ZWSIEB_A1", "1|4||30|SP|70|0|0"},
                   {"FEINHEITSIEBLINIE", "1"},
                   {"MIN_FEINANTEILE", "|x|f<t>NR|GE_0|[f<t>2@GE_2]"},
                   {"MAX_FEINANTEILE", "|x|f<t>9|LE_9|[f<t>3@LE_3][f<t>9@LE_9]"},
                   {"SOLLKURVEN", "[0/32][Gk 0/32][0.063 0|1 15|16 60|32 85][0.063 5|1 40|16 90|32 100][SDV]"}});
  set("ZTV_SOB", {{"UEBERK_GR_D", "90-100"},
                  {"ZWSIEB_A0", "1|0.063|||LE|5|1|1"},
                  {"ZWSIEB_C0", "1|2|4|5|SP|20|1|1"},
                  {"MAX_FEINANTEILE", "|x|UF<t>5|LE_5|[UF<t>5@LE_5]"}});
  return material;
}

VorschriftListe ThreeSpecifications() {
  return {{"EN_13242", "TL Gestein-StB", "DIN EN 13242", "ungebunden", "1"},
          {"ZTV_SOB", "ZTV SoB-StB", "", "Frostschutzschicht", ""},
          {"TL_SOB", "TL SoB-StB", "", "Schottertragschicht", ""}};
}

// The masses retained on the sieves (the pan first, left to the balance)
// of a plausible 0/32 mixture, varied per analysis.
std::vector<std::string> RandomMasses(std::mt19937& random) {
  static const double kShare[] = {0, 3, 5, 8, 12, 12, 11, 7, 9, 9, 10, 8, 6, 1};
  std::uniform_real_distribution<double> factor(0.6, 1.4);
  std::vector<std::string> masses;
  for (double share : kShare) masses.push_back(FormatDouble(share * 9.5 * factor(random), 1));
  return masses;
}

struct Run {
  long checksum = 0;                 // keeps the work from being optimised away
  std::map<std::string, int> codes;  // how often each outcome code came out
};

// The evaluation of the grading against one specification and its judging,
// as the dialog's OK runs it.
void EvaluateSpecification(const VORSCHRIFT& spec, const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                           const std::vector<KornZeile>& zeilen, CSiebkurve& curve, CSollListCtrl_eineVorsch& list,
                           std::vector<VSE_DREIECK>& marks, std::string& results, std::string& digits, Run& run) {
  list.SetVorschrift(spec.ID, true);
  CLogDia_generic model;
  EvaluateAnforderungen(model, material, nennkornsiebe, spec.ID, zeilen, curve, list, marks);
  results += list.FormatErgebnisse();
  digits += list.GetErfuelltStatus();
  run.checksum += static_cast<long>(model.gitterLinien.size() + model.dreiecke.size() + marks.size()) +
                  static_cast<long>(kornsummenlinie::DreieckeText(model.dreiecke).size());
}

// What every analysis is judged against.
struct Bench {
  CMaterial material = BenchMaterial();
  VorschriftListe specifications = ThreeSpecifications();
  Nennkornsiebe nennkornsiebe{{"32", "31.5"}, {"45", "45"}, {"63", "63"}};
};

void OneAnalysis(const std::vector<std::string>& masses, const Bench& bench, Run& run) {
  const int rows = static_cast<int>(masses.size());
  Siebanalyse analysis;
  analysis.Init(rows);
  analysis.SetAuswaagen("", "");
  // The dry mass leaves about 5 % for the pan (row 0, the balance).
  std::string massList;
  double retained = 0;
  for (const auto& m : masses) {
    massList += m + ";";
    retained += StringToDouble(m);
  }
  analysis.SetAuswaagen(massList, FormatDouble(retained / 0.95, 1));
  if (!analysis.HatErgebnis()) return;
  std::string outMasses, percentages, cumulative, total, sum, first;
  analysis.GetListen(outMasses, percentages, cumulative, total, sum, first);

  std::vector<std::string> massRows(25), retainedRows(25), passingRows(25);
  std::vector<KornZeile> zeilen(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    const auto r = static_cast<size_t>(i);
    massRows[r] = GetField(outMasses, ';', i);
    retainedRows[r] = GetField(percentages, ';', i);
    passingRows[r] = GetField(cumulative, ';', i);
  }
  retainedRows[0] = passingRows[0] = first;
  for (size_t r = 0; r < zeilen.size(); ++r) zeilen[r] = {massRows[r], retainedRows[r], passingRows[r]};

  // The dialog's requirement list, curve and marks; judged per specification.
  CSollListCtrl_eineVorsch list;
  list.SetMaterial(&bench.material);
  list.SetVorschriften(bench.specifications);
  list.SetKeinUeberkorn(false);
  CSiebkurve curve;
  std::vector<VSE_DREIECK> marks;
  std::string results, digits;
  for (const auto& spec : bench.specifications)
    EvaluateSpecification(spec, bench.material, bench.nennkornsiebe, zeilen, curve, list, marks, results, digits, run);
  std::string status = kornsummenlinie::StatusCode(digits, false);
  ++run.codes[status];

  CKornKennwerte kennwerte;
  KENNWERTE k = kennwerte.Fill(curve);
  std::map<std::string, std::string> record;
  kornsummenlinie::SetRecordPaare(record, massRows, retainedRows, passingRows, 0, false);
  std::string sumProz = kornsummenlinie::ZeilenListe(passingRows);
  // The composition table of the last specification.
  std::string sts = BuildStsTabelle(bench.material.GetSollkurven(bench.specifications.back().ID),
                                    "0.5 12|1 20|2 30|4 45|8 62|16 85", kSieveTower, sumProz);
  run.checksum +=
      static_cast<long>(kennwerte.GetAuswahlText("").size() + sts.size() + record[kornsummenlinie::kSumProz].size() +
                        kornsummenlinie::Kleiner0063Text(k.p0063).size() + results.size());
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (count <= 0) count = 10000;
  std::mt19937 random(13);
  std::vector<std::vector<std::string>> inputs;
  inputs.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) inputs.push_back(RandomMasses(random));
  const Bench bench;

  Run run;
  auto start = std::chrono::steady_clock::now();
  for (const auto& masses : inputs) OneAnalysis(masses, bench, run);
  auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

  std::printf("%d sieve analyses, %zu specifications each: %s ms in all, %s us per analysis (checksum %ld)\n", count,
              bench.specifications.size(), FormatDouble(elapsed / 1000.0, 0).c_str(),
              FormatDouble(elapsed / count, 1).c_str(), run.checksum);
  for (const auto& [code, n] : run.codes) std::printf("  outcome code %s: %d analyses\n", code.c_str(), n);
  return 0;
}
