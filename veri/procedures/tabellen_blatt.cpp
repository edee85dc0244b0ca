#include "veri/procedures/tabellen_blatt.h"

#include <algorithm>

#include "common/record_string.h"

CTabellenBlattModel::CTabellenBlattModel(BlattArt art, int pruefkriteriumId, std::vector<int> zellenJeZeile)
    : CPCBerDlgModel(art, pruefkriteriumId) {
  for (int anzahl : zellenJeZeile) tabelle.emplace_back(static_cast<size_t>(anzahl));
}

void CTabellenBlattModel::AddZeile(size_t zeile, const std::vector<int>& ids, const std::vector<size_t>& eingaben) {
  std::vector<std::string>& zellen = tabelle[zeile];
  for (size_t i = 0; i < ids.size() && i < zellen.size(); ++i) {
    if (ids[i] == 0) continue;
    AddZelle(ids[i], zellen[i], std::find(eingaben.begin(), eingaben.end(), i) != eingaben.end());
  }
}

void CTabellenBlattModel::ReadRecord(std::string_view berechnung) {
  for (size_t r = 0; r < tabelle.size(); ++r) {
    const std::string zeile = GetField(berechnung, '|', static_cast<int>(r));
    for (size_t i = 0; i < tabelle[r].size(); ++i) tabelle[r][i] = GetField(zeile, '@', static_cast<int>(i));
  }
}

std::string CTabellenBlattModel::BuildRecord() const {
  std::string record;
  for (const std::vector<std::string>& zeile : tabelle) {
    for (const std::string& zelle : zeile) record += zelle + "@";
    record += "|";
  }
  return record;
}
