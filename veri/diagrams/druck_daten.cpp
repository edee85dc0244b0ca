#include "veri/diagrams/druck_daten.h"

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

int CDruckDaten::AnzahlFelder(int i) const {
  return CountFields(GetFeld(i), '@');
}

int CDruckDaten::AnzahlWerte(int i) const {
  const std::string feld = GetFeld(i);
  return feld.empty() ? 0 : CountFields(feld, '@');
}
