#include "veri/specs/konformitaet.h"

#include <algorithm>

#include "common/text_literal.h"

namespace {

struct Probe {
  std::string nummer;
  std::vector<std::string> erfuellt, nichtErfuellt, ohneErgebnis;
  bool ermittelt = false;

  bool Beurteilt() const { return !erfuellt.empty() || !nichtErfuellt.empty(); }
  bool HasErgebnisse() const { return Beurteilt() || ermittelt; }
};

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<Probe> NachProben(const std::vector<BeurteilteEigenschaft>& eigenschaften) {
  std::vector<Probe> proben;
  for (const BeurteilteEigenschaft& e : eigenschaften) {
    auto it = std::find_if(proben.begin(), proben.end(), [&](const Probe& p) { return p.nummer == e.probe; });
    if (it == proben.end()) it = proben.insert(proben.end(), Probe{e.probe, {}, {}, {}, false});
    switch (e.urteil) {
      case Urteil::Erfuellt:
        AddOnce(it->erfuellt, e.name);
        break;
      case Urteil::NichtErfuellt:
        AddOnce(it->nichtErfuellt, e.name);
        break;
      case Urteil::NurErmittelt:
        it->ermittelt = true;
        break;
      case Urteil::OhneErgebnis:
        AddOnce(it->ohneErgebnis, e.name);
        break;
    }
  }
  return proben;
}

std::string Verbunden(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
  return text;
}

// "Die Probe mit der Labornummer 23-002" or "Die Proben mit den
// Labornummern 23-002, 23-005".
std::string Subjekt(const std::vector<std::string>& nummern) {
  if (nummern.size() != 1) return "Die Proben mit den Labornummern " + Verbunden(nummern, ", ");
  return nummern.front().empty() ? std::string("Die Probe") : "Die Probe mit der Labornummer " + nummern.front();
}

}  // namespace

Konformitaetsaussage BeurteileKonformitaet(const std::vector<BeurteilteEigenschaft>& eigenschaften,
                                           std::string_view vorschrift) {
  const std::vector<Probe> proben = NachProben(eigenschaften);
  const std::string v(vorschrift);
  // With several samples every named property carries its laboratory number.
  const bool mehrere =
      std::count_if(proben.begin(), proben.end(), [](const Probe& p) { return p.HasErgebnisse(); }) > 1;
  auto benannt = [&](const Probe& p, const std::string& name) {
    return mehrere && !p.nummer.empty() ? name + " (" + p.nummer + ")" : name;
  };

  Konformitaetsaussage aussage;
  std::vector<std::string> konform, nichtKonform, beurteilt;
  bool ermittelt = false;
  for (const Probe& p : proben) {
    ermittelt = ermittelt || p.ermittelt;
    if (p.HasErgebnisse())
      for (const std::string& name : p.ohneErgebnis) aussage.ohneErgebnis.push_back(benannt(p, name));
    if (!p.Beurteilt()) continue;
    aussage.proben.push_back(p.nummer);
    (p.nichtErfuellt.empty() ? konform : nichtKonform).push_back(p.nummer);
    for (const std::string& name : p.nichtErfuellt) aussage.nichtErfuellt.push_back(benannt(p, name));
    for (const std::string& name : p.erfuellt) AddOnce(beurteilt, name);
  }

  if (!nichtKonform.empty()) {
    aussage.ergebnis = Konformitaetsaussage::Ergebnis::NichtKonform;
    aussage.text = Subjekt(nichtKonform) + (nichtKonform.size() == 1 ? " entspricht" : " entsprechen") +
                   " nicht in allen geprüften Eigenschaften den Anforderungen der "_cp + v + ". Nicht erfüllt: "_cp +
                   Verbunden(aussage.nichtErfuellt, "; ") + ".";
    if (!konform.empty())
      aussage.text += " " + Subjekt(konform) + (konform.size() == 1 ? " erfüllt"_cp : " erfüllen"_cp) +
                      " die Anforderungen in allen geprüften Eigenschaften."_cp;
  } else if (!konform.empty()) {
    aussage.ergebnis = Konformitaetsaussage::Ergebnis::Konform;
    aussage.text = Subjekt(konform) + (konform.size() == 1 ? " erfüllt"_cp : " erfüllen"_cp) +
                   " die Anforderungen der " + v + " in allen geprüften Eigenschaften. Beurteilte Eigenschaften: "_cp +
                   Verbunden(beurteilt, "; ") + ".";
  } else {
    aussage.text = (ermittelt ? "Zu dieser Vorschrift wurden nur Werte ohne Anforderung ermittelt"
                              : "Zu dieser Vorschrift liegen keine Prüfergebnisse vor"_cp) +
                   "; eine Aussage zur Konformität mit der "_cp + v + " ist nicht möglich."_cp;
  }
  if (!aussage.ohneErgebnis.empty())
    aussage.text +=
        " Noch ohne Prüfergebnis und daher nicht beurteilt: "_cp + Verbunden(aussage.ohneErgebnis, "; ") + ".";
  return aussage;
}
