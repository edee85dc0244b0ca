#pragma once
// The generated table behind the catalogue (pruefkriterien_tabelle.cpp).
#include <vector>

#include "veri/specs/pruefkriterium.h"

// The 142 records in slot order, long names as the table holds them.
std::vector<PRUEFKRITERIUM> MakePruefkriterienTabelle();
