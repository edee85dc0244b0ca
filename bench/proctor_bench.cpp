// Speed of the Proctor evaluation: a test of ten trial columns (masses,
// cylinder, oversize correction) evaluated as the measured-values page does
// after every change: water contents, densities, the 320-interval spline,
// optimum, 98/97/95 % water contents, pores, air voids and the diagram data.
// Beside it the test's OK, which writes every value into the block record,
// and both on a damaged record that carries megabytes in a field it does not
// use: they cost a few copies of the record, not one for every value.
//
// Usage: proctor_bench [number of evaluations]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_table.h"
#include "common/numbers.h"
#include "veri/grading/proctor_modell.h"

namespace {

CProctor2Model ZehnSpalten() {
  CProctor2Model versuch;
  versuch.LoadFrom("", "");
  versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
  CPP_Proctor1Model& m = versuch.messwerte;
  m.korndichte = "2.70";
  m.ueberkorn = "15", m.ueberkornWasser = "2", m.ueberkornDichte = "2.65";
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = m.spalten[static_cast<size_t>(c)];
    const double w = 0.05 + 0.012 * c;                          // 5 to 15.8 %
    const double rhoD = 1.95 - 40 * (w - 0.105) * (w - 0.105);  // a parabola round 10.5 %
    s.mT = "100.0";
    s.mTd = "600.0";
    s.mTf = FormatDouble(600 + 500 * w, 1);
    s.delta = "0.2";
    s.mzf = FormatDouble(4000 + rhoD * (1 + w) * 926.8, 1);
  }
  versuch.Recalculate();
  return versuch;
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
  const int runs = bench::Runs(7);
  CProctor2Model versuch = ZehnSpalten();
  double pruefsumme = 0;
  int i = 0;
  const bench::Samples auswertung = bench::TimeMs(runs, [&] {
                                      for (int k = 0; k < count; ++k, ++i) {
                                        versuch.messwerte.spalten[static_cast<size_t>(i % kProctorSpalten)].delta =
                                            i % 2 ? "0.2" : "0.3";
                                        RecalcProctor(versuch.messwerte, versuch.grafik, versuch.satz);
                                        pruefsumme += versuch.messwerte.ergebnis.rhoProctorMit;
                                      }
                                    }).Times(1000.0 / count);
  bench::PrintRow("Proctor test of ten columns evaluated", "-", bench::Fixed(0), auswertung, "us");

  const int okCount = std::max(1, count / 20);
  std::string daten, grafik;
  const bench::Samples ok = bench::TimeMs(runs, [&] {
                              for (int k = 0; k < okCount; ++k) {
                                CProctor2Model kopie = versuch;
                                kopie.StoreTo(daten, grafik);
                              }
                            }).Times(1000.0 / okCount);
  bench::PrintRow("Proctor test's OK (evaluation and the whole block record)", "-", bench::Fixed(0), ok, "us");
  const bench::Samples oeffnen = bench::TimeMs(runs, [&] {
                                   for (int k = 0; k < okCount; ++k) {
                                     CProctor2Model wieder;
                                     wieder.LoadFrom(daten, grafik);
                                   }
                                 }).Times(1000.0 / okCount);
  bench::PrintRow("a stored Proctor test opened", "-", bench::Fixed(0), oeffnen, "us");

  // A record of 4 MB: the stored test with megabytes in a block no page uses.
  const std::string gross = "{" + std::string(4'000'000, '7') + daten.substr(1);
  std::string kopie;
  // In turns: the copy and the opening.
  bench::Samples kopieren, grossOk;
  for (int run = 0; run < runs; ++run) {
    kopieren.values.push_back(bench::TimeMs(1, [&] {
                                const std::string neu(gross);
                                pruefsumme += neu[neu.size() / 2];
                              }).values[0]);
    grossOk.values.push_back(bench::TimeMs(1, [&] {
                               CProctor2Model wieder;
                               wieder.LoadFrom(gross, grafik);
                               wieder.StoreTo(kopie, grafik);
                             }).values[0]);
  }
  bench::PrintRow("Proctor test in a damaged record of 4 MB opened and its OK", "the record copied anew", kopieren,
                  grossOk, "ms", "<= 20");
  std::printf("optimum %s %% at %s Mg/m3, checksum %.3f, record of %zu bytes\n",
              versuch.grafik.wassergehalte[0].c_str(), versuch.grafik.dichten[0].c_str(), pruefsumme, daten.size());
  return 0;
}
