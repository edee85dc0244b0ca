#include "veri/diagrams/druck_daten.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/record_string.h"

std::string CDruckDaten::GetFeld(int i) const {
  return GetField(text_, '|', i);
}

std::string CDruckDaten::GetWert(int i, int j, bool& ok) const {
  ok = true;
  return GetSubField(text_, i, j);
}

double CDruckDaten::Zahl(int i, int j) const {
  return StringToDouble(GetSubField(text_, i, j));
}

std::vector<double> CDruckDaten::Zahlen(int i, int anzahl) const {
  const std::vector<std::string> texte = Texte(i);
  std::vector<double> zahlen(static_cast<size_t>(std::max(anzahl, 0)), 0.0);
  for (size_t j = 0; j < zahlen.size() && j < texte.size(); ++j) zahlen[j] = StringToDouble(texte[j]);
  return zahlen;
}

std::vector<std::string> CDruckDaten::Texte(int i) const {
  // One pass over the field: painters read every value of long lists.
  const std::string feld = GetFeld(i);
  std::vector<std::string> texte;
  size_t start = 0;
  for (size_t pos = feld.find('@'); pos != std::string::npos; pos = feld.find('@', start)) {
    texte.push_back(feld.substr(start, pos - start));
    start = pos + 1;
  }
  texte.push_back(feld.substr(start));
  return texte;
}

int CDruckDaten::AnzahlFelder(int i) const {
  return CountFields(GetFeld(i), '@');
}

int CDruckDaten::AnzahlWerte(int i) const {
  const std::string feld = GetFeld(i);
  return feld.empty() ? 0 : CountFields(feld, '@');
}
