// Speed of judging sieve analyses: 5,000 analyses of a 0/32 mixture, each
// judged against three specifications with the requirements made ready once
// (CSiebanalyseBewertung: the curve read, the actual values of every grading
// requirement judged, the result groups and outcome digits), against the
// limit of 100,000 a second. Beside it the grain-size dialog's whole OK: the
// masses made percentages, the judging, the characteristic values and the
// stored texts.
//
// Usage: grading_bench [number of analyses]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "common/numbers.h"
#include "common/record_string.h"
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

// What every analysis is judged against.
struct Bench {
  CMaterial material = BenchMaterial();
  VorschriftListe specifications = ThreeSpecifications();
  Nennkornsiebe nennkornsiebe{{"32", "31.5"}, {"45", "45"}, {"63", "63"}};
};

// The dialog's rows of an analysis: the masses become percentages, the dry
// mass leaves about 5 % for the pan (row 0, the balance).
struct Rows {
  std::vector<std::string> masses, retained, passing;
  std::vector<KornZeile> zeilen;
};

Rows Analyse(const std::vector<std::string>& masses) {
  const int rows = static_cast<int>(masses.size());
  Siebanalyse analysis;
  analysis.Init(rows);
  std::string massList;
  double retained = 0;
  for (const auto& m : masses) {
    massList += m + ";";
    retained += StringToDouble(m);
  }
  analysis.SetAuswaagen(massList, FormatDouble(retained / 0.95, 1));
  std::string outMasses, percentages, cumulative, total, sum, first;
  analysis.GetListen(outMasses, percentages, cumulative, total, sum, first);
  Rows r;
  r.masses.resize(25);
  r.retained.resize(25);
  r.passing.resize(25);
  for (int i = 0; i < rows; ++i) {
    const auto k = static_cast<size_t>(i);
    r.masses[k] = GetField(outMasses, ';', i);
    r.retained[k] = GetField(percentages, ';', i);
    r.passing[k] = GetField(cumulative, ';', i);
  }
  r.retained[0] = r.passing[0] = first;
  for (size_t k = 0; k < static_cast<size_t>(rows); ++k) r.zeilen.push_back({r.masses[k], r.retained[k], r.passing[k]});
  return r;
}

CSollListCtrl_eineVorsch DialogList(const Bench& bench) {
  CSollListCtrl_eineVorsch list;
  list.SetMaterial(&bench.material);
  list.SetVorschriften(bench.specifications);
  list.SetKeinUeberkorn(false);
  return list;
}

// The grain-size dialog's OK on an analysis, as before its judging: the
// percentages, every specification judged (BewerteVorschriften, which also
// leaves the last one's chart values in the dialog), the characteristic
// values and the stored texts.
long DialogOk(const std::vector<std::string>& masses, const Bench& bench) {
  Rows r = Analyse(masses);
  CSollListCtrl_eineVorsch list = DialogList(bench);
  CSiebkurve curve;
  std::vector<VSE_DREIECK> marks;
  const VorschriftenUrteil urteil =
      BewerteVorschriften(bench.specifications, bench.material, bench.nennkornsiebe, r.zeilen, curve, list, marks);
  CKornKennwerte kennwerte;
  KENNWERTE k = kennwerte.Fill(curve);
  std::map<std::string, std::string> record;
  kornsummenlinie::SetRecordPaare(record, r.masses, r.retained, r.passing, 0, false);
  std::string sumProz = kornsummenlinie::ZeilenListe(r.passing);
  std::string sts = BuildStsTabelle(bench.material.GetSollkurven(bench.specifications.back().ID),
                                    "0.5 12|1 20|2 30|4 45|8 62|16 85", kSieveTower, sumProz);
  return static_cast<long>(kennwerte.GetAuswahlText("").size() + sts.size() + record[kornsummenlinie::kSumProz].size() +
                           kornsummenlinie::Kleiner0063Text(k.p0063).size() + urteil.ergebnisse.size() +
                           kornsummenlinie::StatusCode(urteil.statusZiffern, false).size());
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  int count = argc > 1 ? std::atoi(argv[1]) : 5000;
  if (count <= 0) count = 5000;
  std::mt19937 random(13);
  std::vector<std::vector<std::string>> inputs;
  for (int i = 0; i < count; ++i) inputs.push_back(RandomMasses(random));
  const Bench bench;
  std::vector<Rows> analyses;
  for (const auto& masses : inputs) analyses.push_back(Analyse(masses));
  const int runs = bench::Runs(7);

  // Judging: the requirements made ready once, then every analysis judged
  // against the three specifications; and the dialog's OK on each, in turns
  // with the judging.
  long checksum = 0;
  std::map<std::string, int> codes;
  CSiebanalyseBewertung bewertung(DialogList(bench), bench.specifications, bench.material, bench.nennkornsiebe);
  bench::Samples judging, ok;
  for (int run = 0; run < runs; ++run) {
    judging.values.push_back(bench::TimeMs(1, [&] {
                               for (const Rows& r : analyses) {
                                 const VorschriftenUrteil urteil = bewertung.Bewerte(r.zeilen);
                                 checksum += static_cast<long>(urteil.ergebnisse.size());
                                 ++codes[kornsummenlinie::StatusCode(urteil.statusZiffern, false)];
                               }
                             }).values[0]);
    ok.values.push_back(bench::TimeMs(1, [&] {
                          for (const auto& masses : inputs) checksum += DialogOk(masses, bench);
                        }).values[0]);
  }
  judging = judging.Times(1000.0 / count);
  ok = ok.Times(1000.0 / count);
  bench::PrintRow("judging a sieve analysis against 3 specifications", "limit: 100,000 per second", bench::Fixed(10),
                  judging, "us", "<= 1");
  bench::PrintRow("the grain-size dialog's OK (percentages, judging, values, texts)", "the judging alone", judging, ok,
                  "us");

  std::printf("%d analyses, checksum %ld\n", count, checksum);
  for (const auto& [code, n] : codes) std::printf("  outcome code %s: %d judgements\n", code.c_str(), n);
  return 0;
}
