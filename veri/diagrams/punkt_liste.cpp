#include "veri/diagrams/punkt_liste.h"

#include <algorithm>

void PunktListe::SortByX() {
  std::stable_sort(punkte_.begin(), punkte_.end(), [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
}

void PunktListe::SortByY() {
  std::stable_sort(punkte_.begin(), punkte_.end(), [](const CPunkt& a, const CPunkt& b) { return a.y < b.y; });
}
