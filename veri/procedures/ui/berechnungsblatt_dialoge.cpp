#include "veri/procedures/ui/berechnungsblatt_dialoge.h"

#include <utility>
#include <vector>

#include "common/messages.h"
#include "common/text_literal.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/pcberdlg_model.h"
#include "veri/procedures/ui/pcber_dlg.h"
#include "veri/procedures/ui/schuettelabrieb_blatt.h"
#include "veri/specs/pruefkriterium.h"

namespace {

using BlattView = bool (*)(CPCBerDlgModel& blatt, QWidget* parent);

// Sheet kind -> its view, e.g. {BlattArt::LASplittSchotter, StarteBlatt<C_B_PCDlg_LASplittSchotter>}.
const std::vector<std::pair<BlattArt, BlattView>>& BlattViews() {
  static const std::vector<std::pair<BlattArt, BlattView>> views = {
      {BlattArt::Schuettelabrieb, StarteBlatt<C_PCDlg_B_Schuettelabrieb>},
  };
  return views;
}

}  // namespace

bool StarteBerechnungsblatt(CPCBerDlgModel& blatt, QWidget* parent) {
  for (const auto& [art, starte] : BlattViews())
    if (art == blatt.art) return starte(blatt, parent);
  TellBerechnungsblattMissing(blatt.pruefkriteriumId);
  return false;
}

void TellBerechnungsblattMissing(int pruefkriteriumId) {
  ShowMessage(NochNichtVerfuegbarText("Das Berechnungsblatt", FindPruefkriterium(pruefkriteriumId).name) +
                  "\n\nBitte geben Sie die Einzelwerte direkt ein."_cp,
              MsgIcon::Information);
}
