#include "veri/grading/sts_tabelle.h"

#include <algorithm>
#include <map>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/grading/siebkurve.h"

namespace {

struct Korntyp {
  const char* typ;
  const char* t1Siebe;
  const char* t1Toleranz;
  const char* t2Siebe;
};

const Korntyp kKorntypen[] = {
    {"0/32", "0,5;1;2;4;8;16", "5;5;7;8;8;8", "1/2;2/4;4/8;8/16"},
    {"0/45", "0,5;1;2;5,6;11,2;22,4", "5;5;7;8;8;8", "1/2;2/5,6;5,6/11,2;11,2/22,4"},
    {"0/56", "1;2;4;8;16;31,5", "5;5;7;8;8;8", "2/4;4/8;8/16;16/31,5"},
};

constexpr const char* kT1Sdv = "10-30;14-35;23-40;30-52;43-60;63-77";
constexpr const char* kT2SollDiff = "4-15;7-20;10-25;10-25";

void DropLastCharacter(std::string& text) {
  if (!text.empty()) text.pop_back();
}

// Sieve key of sieve n of the set -> item n of the passing list.
std::map<std::string, std::string> DurchgangNachSieb(std::string_view sieveSet, std::string_view passing) {
  std::map<std::string, std::string> map;
  for (int n = 0;; ++n) {
    std::string sieve = GetField(sieveSet, ' ', n);
    if (sieve.empty()) break;
    map[SiebSchluessel(sieve)] = GetField(passing, ';', n);
  }
  return map;
}

std::string Nachschlagen(const std::map<std::string, std::string>& map, std::string_view sieve) {
  auto it = map.find(SiebSchluessel(sieve));
  return it == map.end() ? std::string() : it->second;
}

// The mapped value of each sieve of the ";" list (up to the first empty one),
// one position per sieve.
std::string WerteDerSiebe(std::string_view sieves, const std::map<std::string, std::string>& map) {
  std::string text;
  for (int i = 0;; ++i) {
    std::string sieve = GetField(sieves, ';', i);
    if (sieve.empty()) break;
    text += Nachschlagen(map, sieve) + ";";
  }
  DropLastCharacter(text);
  return text;
}

}  // namespace

std::string WerktypDurchgaenge(std::string_view t1Sieves, std::string_view werktyp) {
  std::map<std::string, std::string> map;
  for (int i = 0;; ++i) {
    std::string item = GetField(werktyp, '|', i);
    if (item.empty()) break;
    map[SiebSchluessel(GetField(item, ' ', 0))] = GetField(item, ' ', 1);
  }
  return WerteDerSiebe(t1Sieves, map);
}

std::string WerktypToleranzen(std::string_view werte, std::string_view tolerances) {
  std::string text;
  for (int i = 0;; ++i) {
    std::string tolerance = GetField(tolerances, ';', i);
    if (tolerance.empty()) break;
    std::string wert = GetField(werte, ';', i);
    if (!wert.empty()) {
      double w = TextToDouble(wert), t = TextToDouble(tolerance);
      text += FormatDouble(w - t + 0.00001, 0) + "-" + FormatDouble(w + t + 0.00001, 0);
    }
    text += ";";
  }
  DropLastCharacter(text);
  return text;
}

std::string IstDurchgaenge(std::string_view t1Sieves, std::string_view sieveSet, std::string_view passing) {
  return WerteDerSiebe(t1Sieves, DurchgangNachSieb(sieveSet, passing));
}

std::string IstDifferenzen(std::string_view pairs, std::string_view sieveSet, std::string_view passing) {
  auto map = DurchgangNachSieb(sieveSet, passing);
  std::string text;
  for (int i = 0;; ++i) {
    std::string pair = GetField(pairs, ';', i);
    if (pair.empty()) break;
    std::string a = GetField(pair, '/', 0), b = GetField(pair, '/', 1);
    if (map.count(SiebSchluessel(a)) && map.count(SiebSchluessel(b)))
      text += FormatDouble(TextToInt(Nachschlagen(map, b)) - TextToInt(Nachschlagen(map, a)), 0);
    text += ";";
  }
  DropLastCharacter(text);
  return text;
}

std::string BuildStsTabelle(std::string_view sollkurven, std::string_view werktyp, std::string_view sieveSet,
                            std::string_view passing) {
  if (sollkurven.empty()) return {};
  std::string entry = GetField(sollkurven, '\xBF', 0);
  std::string typ = entry.substr(std::min<size_t>(1, entry.size()), 4);
  bool unterteilt = entry.size() > 9 && entry[9] == 'u';
  const Korntyp* korntyp = nullptr;
  for (const auto& k : kKorntypen)
    if (typ == k.typ) korntyp = &k;
  if (korntyp == nullptr || (typ == "0/32" && unterteilt)) return {};

  std::string typName = typ;
  ReplaceAll(typName, "/", "_");
  std::string wtSieblinie = WerktypDurchgaenge(korntyp->t1Siebe, werktyp);
  std::string wtToleranz = WerktypToleranzen(wtSieblinie, korntyp->t1Toleranz);
  std::string material = GetEnclosed(entry, '[', ']', 1);
  ReplaceAll(material, " TL SoB", "");
  ReplaceAll(material, " ZTV SoB", "");

  auto eintrag = [](std::string_view name, std::string_view value) {
    return std::string(name) + ";" + std::string(value) + "\xBF";
  };
  return eintrag("TYP", typName) + eintrag("MATERIAL", material) + eintrag("T1_SIEBE", korntyp->t1Siebe) +
         eintrag("T1_SDV", kT1Sdv) + eintrag("T1_TOLERANZ", korntyp->t1Toleranz) +
         eintrag("T2_SIEBE", korntyp->t2Siebe) + eintrag("T2_SOLL_DIFF", kT2SollDiff) +
         eintrag("T1_WT_SIEBLINIE", wtSieblinie) + eintrag("T1_WT_TOLERANZ", wtToleranz) +
         eintrag("T1_IST_WERT", IstDurchgaenge(korntyp->t1Siebe, sieveSet, passing)) +
         eintrag("T2_IST_DIFF", IstDifferenzen(korntyp->t2Siebe, sieveSet, passing));
}

std::string GetStsTabellenWert(std::string_view tabelle, std::string_view name) {
  for (int i = 0, n = CountFields(tabelle, '\xBF'); i < n; ++i) {
    const std::string eintrag = GetField(tabelle, '\xBF', i);
    if (eintrag.size() > name.size() && eintrag.starts_with(name) && eintrag[name.size()] == ';')
      return eintrag.substr(name.size() + 1);
  }
  return {};
}
