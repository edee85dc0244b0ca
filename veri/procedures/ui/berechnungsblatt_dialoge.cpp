#include "veri/procedures/ui/berechnungsblatt_dialoge.h"

#include <string_view>
#include <utility>
#include <vector>

#include "veri/procedures/ui/pcber_dlg.h"

namespace {

// Sheet class -> its run, e.g. {"C_PC_B_Schuettdichte", RunBerechnungsblatt<C_PC_B_Schuettdichte>}.
const std::vector<std::pair<std::string_view, BlattLauf>>& Blaetter() {
  static const std::vector<std::pair<std::string_view, BlattLauf>> blaetter = {};
  return blaetter;
}

}  // namespace

BlattLauf FindBlattLauf(const Berechnungsblatt& blatt) {
  for (const auto& [klasse, lauf] : Blaetter())
    if (klasse == blatt.klasse) return lauf;
  return nullptr;
}
