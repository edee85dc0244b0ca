#include "veri/ui/pruef_dialoge.h"

#include <QApplication>
#include <string_view>
#include <utility>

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

template <typename Dialog>
std::unique_ptr<CPruefDialog> Make(const PruefDialogAufruf& aufruf, QWidget* parent) {
  return std::make_unique<Dialog>(aufruf, parent);
}

// Class name -> its view.
const std::pair<std::string_view, PruefDialogFabrik> kPruefDialoge[] = {
    {"C_PCDlg_standard", Make<C_PCDlg_standard>},
    {"C_PCDlg_la_sz", Make<C_PCDlg_la_sz>},
    {"C_PCDlg_3rohwasser", Make<C_PCDlg_3rohwasser>},
    {"C_PCDlg_proctor", Make<C_PCDlg_proctor>},
    {"C_PCDlg_widerstandfrost", Make<C_PCDlg_widerstandfrost>},
    {"C_PCDlg_widerstandfrostSts", Make<C_PCDlg_widerstandfrostSts>},
    {"C_PCDlg_alkali", Make<C_PCDlg_alkali>},
    {"C_PCDlg_Std2Klassen", Make<C_PCDlg_Std2Klassen>},
    {"C_PCDlg_ja_nein", Make<C_PCDlg_ja_nein>},
    {"C_PCDlg_ABeachafFueller", Make<C_PCDlg_ABeachafFueller>},
    {"C_PCDlg_affinitaet", Make<C_PCDlg_affinitaet>},
    {"C_PCDlg_cbr", Make<C_PCDlg_cbr>},
    {"C_PCDlg_schuettelabrieb", Make<C_PCDlg_schuettelabrieb>},
    {"C_PCDlg_StabiIndexfueller", Make<C_PCDlg_StabiIndexfueller>},
};

// The shell-content dialog with its sheet, which sits above it: the sheet
// opens over the dialog that asks for it.
std::unique_ptr<CPruefDialog> MakeMuschelschalenDlg(const PruefDialogAufruf& aufruf, QWidget* parent) {
  PruefDialogAufruf mitBlatt = aufruf;
  mitBlatt.muschelgehaltBlatt = [](std::string& berechnung, std::string& wert, const std::string& titel) {
    return StarteMuschelgehaltBlatt(berechnung, wert, titel, QApplication::activeModalWidget());
  };
  return std::make_unique<CGeo_MuschelschalenDlg>(mitBlatt, parent);
}

// Control id of the button -> its dialog, e.g. {1023, Make<CGeo_KornformDlg>}.
const std::pair<int, PruefDialogFabrik> kGeoDialoge[] = {
    {1023, Make<CGeo_KornformDlg>},    {1024, Make<CGeo_PlattigkeitDlg>}, {1025, Make<CGeo_BruchflaechigkeitDlg>},
    {1026, Make<CGeo_FliesskoeffDlg>}, {1027, MakeMuschelschalenDlg},     {1030, Make<CGeo_StofflZusammensetzungDlg>},
    {1031, Make<CGeo_BemerkungDlg>},
};

}  // namespace

PruefDialogFabrik FindPruefDialog(std::string_view klassenName) {
  for (const auto& [name, fabrik] : kPruefDialoge)
    if (name == klassenName) return fabrik;
  return nullptr;
}

PruefDialogFabrik FindGeoDialog(int controlId) {
  for (const auto& [id, fabrik] : kGeoDialoge)
    if (id == controlId) return fabrik;
  return nullptr;
}

std::optional<PruefErgebnis> RunPruefDialog(PruefDialogFabrik fabrik, const PruefDialogAufruf& aufruf,
                                            QWidget* parent) {
  const std::unique_ptr<CPruefDialog> dialog = fabrik(aufruf, parent);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return dialog->Ergebnis();
}
