#include "gradix/siebsatz.h"

#include <cmath>

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

// The blank-separated fields of a list up to the first empty one.
std::vector<std::string> Felder(std::string_view liste) {
  std::vector<std::string> felder;
  for (int n = 0;; ++n) {
    std::string feld = GetField(liste, ' ', n);
    if (feld.empty()) break;
    felder.push_back(std::move(feld));
  }
  return felder;
}

}  // namespace

std::string FindNaechstesSieb(std::string_view siebe, double wert) {
  std::string best;
  double bestDistance = 999.9;
  for (const std::string& sieb : Felder(siebe)) {
    double distance = std::fabs(TextToDouble(sieb) - wert);
    if (bestDistance > distance) {
      best = sieb;
      bestDistance = distance;
    }
  }
  return best;
}

std::string SiebwerteZuSchluesseln(std::string_view siebe,
                                   const std::map<std::string, std::string>& nennkornsiebeNachWert) {
  std::string schluessel = "0 ";
  for (const std::string& sieb : Felder(siebe)) {
    auto it = nennkornsiebeNachWert.find(sieb);
    if (it != nennkornsiebeNachWert.end()) schluessel += it->second + " ";
  }
  TrimRight(schluessel);
  return schluessel;
}

NennkornAuswahl NennkornAuswahlFuer(std::string_view basisturm,
                                    const std::map<std::string, std::string>& nennkornsiebeNachWert) {
  std::vector<std::string> keys = Felder(SiebwerteZuSchluesseln(basisturm, nennkornsiebeNachWert));
  NennkornAuswahl auswahl;
  auswahl.d.assign(keys.begin(), keys.end() - 1);
  auswahl.D.assign(keys.begin() + 1, keys.end());
  return auswahl;
}

Siebkennwerte ComputeSiebkennwerte(std::string_view basisturm, std::string_view d, std::string_view D) {
  Siebkennwerte w;
  w.d = d;
  w.D = D;
  const double kd = TextToDouble(d);
  const double gd = TextToDouble(D);
  auto nearest = [&](double value) { return FindNaechstesSieb(basisturm, value); };
  if (d != "0") w.dHalbe = nearest(kd * 0.5);
  w.DMal14 = nearest(gd * 1.4);
  w.DMal2 = nearest(gd * 2);
  w.DDurch14 = nearest(gd / 1.4);
  w.DHalbe = nearest(gd * 0.5);
  // No sieve lies near the ratio to d = 0.
  if (kd != 0) w.DDurchKlD = nearest(gd / kd);
  return w;
}

std::string ComputeSiebturm(std::string_view basisturm, const Siebkennwerte& w, bool alleOberhalb) {
  const std::string t = " " + std::string(basisturm) + " ";
  size_t start = 0;
  if (!w.dHalbe.empty()) {
    size_t at = t.find(" " + w.dHalbe + " ");
    if (at != std::string::npos) start = at + 1;
  }
  const std::string& oben = !w.DMal2.empty() ? w.DMal2 : !w.DMal14.empty() ? w.DMal14 : w.D;
  size_t p = t.find(" " + oben + " ");
  size_t ende = t.find(' ', p == std::string::npos ? 0 : p + 1);
  std::string turm;
  if (alleOberhalb)
    turm = t.substr(start);
  else if (ende != std::string::npos && ende > start)
    turm = t.substr(start, ende - start);
  TrimText(turm);
  if (turm.find("0.063 ") == std::string::npos) turm = "0.063 " + turm;
  if (turm.find("0.02 ") == std::string::npos && basisturm.find("0.02") != std::string_view::npos)
    turm = "0.02 " + turm;
  TrimRight(turm);
  return turm;
}

std::string FormatSiebkennwerte(const Siebkennwerte& w) {
  return "d/2   = " + w.dHalbe + "\nd     = " + w.d + "\nD     = " + w.D + "\n1.4D  = " + w.DMal14 +
         "\n2D    = " + w.DMal2 + "\nD/d   = " + w.DDurchKlD + "\nD/1.4 = " + w.DDurch14 + "\nD/2   = " + w.DHalbe;
}
