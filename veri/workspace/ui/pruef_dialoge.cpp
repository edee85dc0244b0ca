#include "veri/workspace/ui/pruef_dialoge.h"

#include <utility>

#include "veri/procedures/ui/pcdlg_standard.h"

namespace {

const std::pair<PruefDialogKlasse, PruefDialogLauf> kPruefDialoge[] = {
    {PruefDialogKlasse::Standard, RunPruefDialog<C_PCDlg_standard>},
};

}  // namespace

PruefDialogLauf FindPruefDialogLauf(PruefDialogKlasse klasse) {
  for (const auto& [k, lauf] : kPruefDialoge)
    if (k == klasse) return lauf;
  return nullptr;
}
