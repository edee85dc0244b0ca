#include "veri/ui/pruef_dialoge.h"

#include <QApplication>
#include <utility>
#include <vector>

#include "veri/grading/ui/geo_bemerkung_dlg.h"
#include "veri/grading/ui/geo_bruchflaechigkeit_dlg.h"
#include "veri/grading/ui/geo_fliesskoeff_dlg.h"
#include "veri/grading/ui/geo_kennzahl_dlg.h"
#include "veri/grading/ui/geo_muschelschalen_dlg.h"
#include "veri/grading/ui/geo_stoffl_zusammensetzung_dlg.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/pcdlg_3rohwasser.h"
#include "veri/procedures/ui/pcdlg_abeschaff_fueller.h"
#include "veri/procedures/ui/pcdlg_affinitaet.h"
#include "veri/procedures/ui/pcdlg_alkali.h"
#include "veri/procedures/ui/pcdlg_cbr.h"
#include "veri/procedures/ui/pcdlg_ja_nein.h"
#include "veri/procedures/ui/pcdlg_la_sz.h"
#include "veri/procedures/ui/pcdlg_proctor.h"
#include "veri/procedures/ui/pcdlg_schuettelabrieb.h"
#include "veri/procedures/ui/pcdlg_stabiindex_fueller.h"
#include "veri/procedures/ui/pcdlg_standard.h"
#include "veri/procedures/ui/pcdlg_std2klassen.h"
#include "veri/procedures/ui/pcdlg_widerstandfrost.h"

namespace {

const std::pair<PruefDialogKlasse, PruefDialogLauf> kPruefDialoge[] = {
    {PruefDialogKlasse::Standard, RunPruefDialog<C_PCDlg_standard>},
    {PruefDialogKlasse::LaSz, RunPruefDialog<C_PCDlg_la_sz>},
    {PruefDialogKlasse::DreiRohWasser, RunPruefDialog<C_PCDlg_3rohwasser>},
    {PruefDialogKlasse::Proctor, RunPruefDialog<C_PCDlg_proctor>},
    {PruefDialogKlasse::Widerstandfrost, RunPruefDialog<C_PCDlg_widerstandfrost>},
    {PruefDialogKlasse::WiderstandfrostSts, RunPruefDialog<C_PCDlg_widerstandfrostSts>},
    {PruefDialogKlasse::Alkali, RunPruefDialog<C_PCDlg_alkali>},
    {PruefDialogKlasse::Std2Klassen, RunPruefDialog<C_PCDlg_Std2Klassen>},
    {PruefDialogKlasse::JaNein, RunPruefDialog<C_PCDlg_ja_nein>},
    {PruefDialogKlasse::ABeachafFueller, RunPruefDialog<C_PCDlg_ABeachafFueller>},
    {PruefDialogKlasse::Affinitaet, RunPruefDialog<C_PCDlg_affinitaet>},
    {PruefDialogKlasse::Cbr, RunPruefDialog<C_PCDlg_cbr>},
    {PruefDialogKlasse::Schuettelabrieb, RunPruefDialog<C_PCDlg_schuettelabrieb>},
    {PruefDialogKlasse::StabiIndexfueller, RunPruefDialog<C_PCDlg_StabiIndexfueller>},
};

// The shell-content dialog with its sheet, which sits above it: the sheet
// opens over the dialog that asks for it.
std::optional<PruefErgebnis> RunMuschelschalenDlg(const PruefDialogAufruf& aufruf, QWidget* parent) {
  PruefDialogAufruf mitBlatt = aufruf;
  mitBlatt.muschelgehaltBlatt = [](std::string& berechnung, std::string& wert, const std::string& titel) {
    return StarteMuschelgehaltBlatt(berechnung, wert, titel, QApplication::activeModalWidget());
  };
  return RunPruefDialog<CGeo_MuschelschalenDlg>(mitBlatt, parent);
}

// Control id of the button -> its dialog, e.g. {1023, RunPruefDialog<CGeo_KornformDlg>}.
const std::vector<std::pair<int, PruefDialogLauf>>& GeoDialoge() {
  static const std::vector<std::pair<int, PruefDialogLauf>> dialoge = {
      {1023, RunPruefDialog<CGeo_KornformDlg>},
      {1024, RunPruefDialog<CGeo_PlattigkeitDlg>},
      {1025, RunPruefDialog<CGeo_BruchflaechigkeitDlg>},
      {1026, RunPruefDialog<CGeo_FliesskoeffDlg>},
      {1027, RunMuschelschalenDlg},
      {1030, RunPruefDialog<CGeo_StofflZusammensetzungDlg>},
      {1031, RunPruefDialog<CGeo_BemerkungDlg>},
  };
  return dialoge;
}

}  // namespace

PruefDialogLauf FindPruefDialogLauf(PruefDialogKlasse klasse) {
  for (const auto& [k, lauf] : kPruefDialoge)
    if (k == klasse) return lauf;
  return nullptr;
}

PruefDialogLauf FindGeoDialogLauf(int controlId) {
  for (const auto& [id, lauf] : GeoDialoge())
    if (id == controlId) return lauf;
  return nullptr;
}
