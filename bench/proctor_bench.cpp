// Speed of the Proctor evaluation: a test of ten trial columns (masses,
// cylinder, oversize correction) evaluated as the measured-values page does
// after every change: water contents, densities, the 320-interval spline,
// optimum, 98/97/95 % water contents, pores, air voids and the diagram data.
// Beside it the test's OK, which writes every value into the block record.
//
// Usage: proctor_bench [number of evaluations]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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

template <typename F>
double MicrosecondsPer(int count, F f) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) f(i);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
  CProctor2Model versuch = ZehnSpalten();
  double pruefsumme = 0;
  const double auswertung = MicrosecondsPer(count, [&](int i) {
    versuch.messwerte.spalten[static_cast<size_t>(i % kProctorSpalten)].delta = i % 2 ? "0.2" : "0.3";
    RecalcProctor(versuch.messwerte, versuch.grafik, versuch.satz);
    pruefsumme += versuch.messwerte.ergebnis.rhoProctorMit;
  });
  std::printf("evaluation of ten columns: %.1f us per evaluation (%d runs, optimum %s %% at %s Mg/m3, checksum %.3f)\n",
              auswertung, count, versuch.grafik.wassergehalte[0].c_str(), versuch.grafik.dichten[0].c_str(),
              pruefsumme);

  const int okCount = std::max(1, count / 20);
  std::string daten, grafik;
  const double ok = MicrosecondsPer(okCount, [&](int) {
    CProctor2Model kopie = versuch;
    kopie.StoreTo(daten, grafik);
  });
  std::printf("OK of the test (evaluation and the whole block record): %.1f us (%d runs, record of %zu bytes)\n", ok,
              okCount, daten.size());
  const double oeffnen = MicrosecondsPer(okCount, [&](int) {
    CProctor2Model wieder;
    wieder.LoadFrom(daten, grafik);
  });
  std::printf("opening a stored test: %.1f us (%d runs)\n", oeffnen, okCount);
  return 0;
}
