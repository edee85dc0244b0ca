#include "veri/procedures/ui/berechnungsblatt_dialoge.h"

#include <utility>
#include <vector>

#include "common/messages.h"
#include "common/text_literal.h"
#include "veri/dialogs/pcberdlg_model.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/anteil_blaetter.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/ui/alkali_auswertung_blatt.h"
#include "veri/procedures/ui/alkali_eingabe_blatt.h"
#include "veri/procedures/ui/anteil_blaetter_dlg.h"
#include "veri/procedures/ui/dichte_blaetter_dlg.h"
#include "veri/procedures/ui/einwaage_rueckwaage_dlg.h"
#include "veri/procedures/ui/frost_blatt.h"
#include "veri/procedures/ui/fueller_blaetter_dlg.h"
#include "veri/procedures/ui/kornform_dlg.h"
#include "veri/procedures/ui/la_blatt_dlg.h"
#include "veri/procedures/ui/polieren_dlg.h"
#include "veri/procedures/ui/ring_kugel_blatt_dlg.h"
#include "veri/procedures/ui/rohdichte_wasser_blatt_dlg.h"
#include "veri/procedures/ui/schlagversuch_dlg.h"
#include "veri/procedures/ui/schotterschlag_dlg.h"
#include "veri/procedures/ui/schuettelabrieb_blatt.h"
#include "veri/procedures/ui/wasser_blaetter_dlg.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// Sheet kind -> its view, e.g. {BlattArt::LASplittSchotter, StarteBlatt<C_B_PCDlg_LASplittSchotter>}.
const std::vector<std::pair<BlattArt, BlattView>>& BlattViews() {
  using A = BlattArt;
  static const std::vector<std::pair<BlattArt, BlattView>> views = {
      {A::DreiRohWasser, StarteBlatt<CPcDlg_B_3RohWasser>},
      {A::DreiRohWassKorb, StarteBlatt<CPcDlg_B_3RohWassKorb>},
      {A::Schuettdichte, StarteBlatt<C_PC_B_Schuettdichte>},
      {A::RohdichteFueller, StarteBlatt<C_PC_B_RohdichteFueller>},
      {A::RohdichteStandard, StarteBlatt<C_PC_B_Rohdichte_Standard>},
      {A::WasseraufnVerwitterung, StarteBlatt<C_PC_B_Wasseraufn_Verwitterung>},
      {A::FuellerWasserloes, StarteBlatt<C_PC_B_Fueller_Wasserloes>},
      {A::WasserempfFueller, StarteBlatt<C_PC_B_Wasserempf_Fueller>},
      {A::Verschleiss, StarteBlatt<C_PC_B_Verschleiss>},
      {A::FuellerWassergehalt, StarteBlatt<C_B_PCDlg_FuellerWassergehalt>},
      {A::Glueverlust, StarteBlatt<C_B_PCDlg_Glueverlust>},
      {A::Hohlraumgehalt, StarteBlatt<C_B_PCDlg_Hohlraumgehalt>},
      {A::RingKugel, StarteBlatt<C_B_PCDlg_RingKugel>},
      {A::GrobeOrgVerunr, StarteBlatt<C_B_PCDlg_GrobeOrgVerunr>},
      {A::Muschelgehalt, StarteBlatt<C_B_PCDlg_Muschelgehalt>},
      {A::Schlagversuch, StarteBlatt<CSchlagversuchDlg>},
      {A::LASplittSchotter, StarteBlatt<C_B_PCDlg_LASplittSchotter>},
      {A::Schotterschlag, StarteBlatt<C_B_PCDlg_Schotterschlag>},
      {A::EinwaageRueckwaage, StarteBlatt<C_B_PCDlg_EinwaageRueckwaage>},
      {A::Polieren, StarteBlatt<C_B_PCDlg_Polieren>},
      {A::Kornform, StarteBlatt<C_B_PCDlg_Kornform>},
      {A::Frost, StarteBlatt<C_B_PCDlg_FrostBerech2>},
      {A::AlkaliEin, StarteBlatt<CPcDlg_B_AlkaliEin>},
      {A::AlkaliRech, StarteBlatt<CPcDlg_B_AlkaliRech>},
      {A::Schuettelabrieb, StarteBlatt<C_PCDlg_B_Schuettelabrieb>},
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

bool StarteMuschelgehaltBlatt(std::string& berechnung, std::string& wert, const std::string& titel, QWidget* parent) {
  const BlattStarter starten = [parent](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, parent); };
  return RunMuschelgehaltBlatt(berechnung, wert, titel, starten) == BlattAufruf::Bestaetigt;
}
