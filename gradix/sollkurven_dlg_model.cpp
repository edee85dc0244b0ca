#include "gradix/sollkurven_dlg_model.h"

#include "gradix/sollkurven.h"

void CSollkurvenDlgModel::LoadFrom(std::string_view wert, const std::vector<std::string>& angeboten) {
  zeilen.clear();
  for (const std::string& record : angeboten)
    zeilen.push_back({record, SollkurveName(record), SollkurveKorngroesse(record), IsMdvSollkurve(record),
                      wert.find(record) != std::string_view::npos});
}

void CSollkurvenDlgModel::StoreTo(std::string& wert) const {
  wert.clear();
  const SollkurvenZeile* erste = nullptr;
  bool allgemein = false, mdv = false;  // the groups taken
  for (const SollkurvenZeile& zeile : zeilen) {
    if (!zeile.checked) continue;
    bool& gruppe = zeile.mdv ? mdv : allgemein;
    if (gruppe || (erste && zeile.code != erste->code)) continue;
    if (erste) wert += '\xBF';
    wert += zeile.record;
    gruppe = true;
    if (!erste) erste = &zeile;
  }
}

void CSollkurvenDlgModel::SetChecked(int row, bool checked) {
  if (row < 0 || row >= static_cast<int>(zeilen.size())) return;
  SollkurvenZeile& gewaehlt = zeilen[static_cast<size_t>(row)];
  gewaehlt.checked = checked;
  if (!checked) return;
  for (SollkurvenZeile& zeile : zeilen)
    if (&zeile != &gewaehlt && !(zeile.mdv != gewaehlt.mdv && zeile.code == gewaehlt.code)) zeile.checked = false;
}
