#include "veri/procedures/pruefkriterium_dispatch.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/record_string.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

struct DispatchZeile {
  std::initializer_list<int> ids;
  PruefDialogKlasse klasse;
  const char* name;
  int vorlage;
};

const DispatchZeile kDispatch[] = {
    {{51}, PruefDialogKlasse::Affinitaet, "C_PCDlg_affinitaet", 171},
    {{10}, PruefDialogKlasse::Proctor, "C_PCDlg_proctor", 174},
    {{11}, PruefDialogKlasse::Cbr, "C_PCDlg_cbr", 184},
    {{7, 8}, PruefDialogKlasse::DreiRohWasser, "C_PCDlg_3rohwasser", 181},
    {{91}, PruefDialogKlasse::ABeachafFueller, "C_PCDlg_ABeachafFueller", 5004},
    {{82, 98, 99}, PruefDialogKlasse::Schuettelabrieb, "C_PCDlg_schuettelabrieb", 182},
    {{46, 50}, PruefDialogKlasse::Widerstandfrost, "C_PCDlg_widerstandfrost", 172},
    {{41}, PruefDialogKlasse::WiderstandfrostSts, "C_PCDlg_widerstandfrostSts", 207},
    {{77}, PruefDialogKlasse::StabiIndexfueller, "C_PCDlg_StabiIndexfueller", 5027},
    {{60, 61, 68, 69, 97}, PruefDialogKlasse::JaNein, "C_PCDlg_ja_nein", 176},
    {{63, 64}, PruefDialogKlasse::Alkali, "C_PCDlg_alkali", 177},
    {{17, 19, 22, 24, 27, 30}, PruefDialogKlasse::LaSz, "C_PCDlg_la_sz", 170},
    {{12}, PruefDialogKlasse::Std2Klassen, "C_PCDlg_Std2Klassen", 5042},
};

const DispatchZeile kStandard = {{}, PruefDialogKlasse::Standard, "C_PCDlg_standard", 145};

const DispatchZeile& FindDispatchZeile(int id) {
  for (const DispatchZeile& zeile : kDispatch)
    if (std::find(zeile.ids.begin(), zeile.ids.end(), id) != zeile.ids.end()) return zeile;
  return kStandard;
}

}  // namespace

bool IsLaSzPruefkriterium(int id) {
  return FindDispatchZeile(id).klasse == PruefDialogKlasse::LaSz;
}

int GetLaSzPartnerId(int id) {
  return IsLaSzPruefkriterium(id) ? id - 1 : 0;
}

PruefDialogAufruf MakePruefDialogAufruf(const CLaborNr& record, const std::string& zeile, bool nurLesen,
                                        const WerkUmfeld& werk) {
  PruefDialogAufruf a = MakeLaborDialogAufruf(record, GetField(zeile, '|', 3), nurLesen, werk);
  a.zeile = zeile;
  a.pruefkriteriumId = TextToInt(GetField(zeile, '|', 2));
  const DispatchZeile& d = FindDispatchZeile(a.pruefkriteriumId);
  a.klasse = d.klasse;
  a.klassenName = d.name;
  a.vorlage = d.vorlage;

  auto berechnung = [&](const std::string& suffix, bool immer) {
    const std::string key = a.key + suffix;
    a.berechnungen.push_back({key, record.GetValue(key), immer});
  };
  const int id = a.pruefkriteriumId;
  switch (a.klasse) {
    case PruefDialogKlasse::Proctor:
      a.berechnungen.push_back({"PC_PROCTOR_DATA", record.GetValue("PC_PROCTOR_DATA"), true});
      a.berechnungen.push_back({"PC_PROCTOR_DIA", record.GetValue("PC_PROCTOR_DIA"), true});
      break;
    case PruefDialogKlasse::DreiRohWasser:
      berechnung("_BERECHNUNG", true);
      break;
    case PruefDialogKlasse::Schuettelabrieb:
      a.einzelReihe = id != 98;
      berechnung("_BERECHNUNG1", true);
      berechnung("_BERECHNUNG2", true);
      break;
    case PruefDialogKlasse::Widerstandfrost:
      berechnung("_BERECHNUNG1", true);
      berechnung("_BERECHNUNG2", true);
      a.feinanteile = "?datum?|" + record.GetValue("KORNSUMMENLINIE_KLEINER0063");
      break;
    case PruefDialogKlasse::WiderstandfrostSts:
      berechnung("_BERECHNUNG", true);
      a.feinanteile = "?datum?|" + record.GetValue("KORNSUMMENLINIE_KLEINER0063");
      break;
    case PruefDialogKlasse::Alkali:
      if (id == 63) a.auswaagen = record.GetAuswaagen();
      a.petrographie = id == 64;
      break;
    case PruefDialogKlasse::LaSz:
      a.partnerId = GetLaSzPartnerId(id);
      berechnung("_BERECHNUNG", false);
      berechnung("_BERECHNUNG1", false);
      berechnung("_BERECHNUNG2", false);
      break;
    case PruefDialogKlasse::Std2Klassen:
      a.zweiteKlasseId = 13;
      berechnung("_BERECHNUNG", false);
      break;
    case PruefDialogKlasse::Standard:
      berechnung("_BERECHNUNG", false);
      if (id == 20 || id == 28) berechnung("_BERECHNUNG_KORNFORM", false);
      break;
    default:
      break;
  }
  return a;
}

PruefDialogAufruf MakeGeoDialogAufruf(const CLaborNr& record, const GeoButton& button, bool nurLesen,
                                      const WerkUmfeld& werk) {
  PruefDialogAufruf aufruf = MakeLaborDialogAufruf(record, button.wertKey ? button.wertKey : "", nurLesen, werk);
  for (const char* key : button.berechnungen) aufruf.berechnungen.push_back({key, record.GetValue(key), true});
  return aufruf;
}
