#include "veri/procedures/ergebnis_druck.h"

#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/procedures/ergebnis_record.h"
#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"
#include "veri/procedures/pcdlg_affinitaet_model.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"
#include "veri/procedures/pcdlg_proctor_model.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"

namespace {

// The particle densities and the water absorption (7, 8) keep the means of
// their four rows as a ";" list: the report names each with its unit.
std::string DichteWasserText(const std::string& mittelwerte) {
  static const char* const kNamen[] = {"rd ", "a ", "ssd ", "WA "};
  std::string dichten, wasser;
  for (int i = 0; i < 4; ++i) {
    const std::string mittel = TrimmedCopy(GetField(mittelwerte, ';', i));
    if (mittel.empty()) continue;
    if (i < 3)
      dichten += (dichten.empty() ? "" : ", ") + std::string(kNamen[i]) + mittel;
    else
      wasser = kNamen[i] + mittel + " M.-%";
  }
  if (!dichten.empty()) dichten += " Mg/m³"_cp;
  return dichten + (dichten.empty() || wasser.empty() ? "" : "; ") + wasser;
}

}  // namespace

ErgebnisDruck GetErgebnisDruck(int id, const std::string& ergebnis) {
  ErgebnisDruck druck;
  druck.istwert = TrimmedCopy(GetErgebnisGruppe(ergebnis, 2));
  druck.wert = druck.istwert;
  switch (id) {
    case 7:  // the four means with their units
    case 8:
      druck.wert = DichteWasserText(druck.istwert);
      break;
    case kProctorPruefkriterium:  // water content and density: the density is judged
      druck.wert = druck.istwert = ProctorWerteAus(ergebnis)[C_PCDlg_proctorModel::kDichteGes];
      druck.einheit = "Mg/m³"_cp;
      break;
    case 12:  // the CBR class and the difference of the classes
      druck.weitere.push_back({"Delta CBR-Klasse", 13, TrimmedCopy(GetErgebnisFeld(ergebnis, 6, 2)), 7});
      break;
    case 51:  // the shares; judged: determined
      druck.wert = AffinitaetDruckText(ergebnis);
      druck.istwert = "1";
      break;
    case 60:  // the answer; not judged
    case 61:
    case 68:
    case 69:
    case 97:
      druck.wert = JaNeinAntwortText(id, ergebnis);
      druck.istwert.clear();
      break;
    case 77:  // the stabilising index; judged: determined
      druck.wert = GetField(druck.istwert, ';', 0);
      druck.istwert = "0";
      break;
    case 82:  // the means; judged: complete
    case 98:
    case 99:
      druck.wert = SchuettelabriebDruckText(ergebnis);
      druck.istwert = "0";
      break;
    case 91:  // the appearance; judged: complete
      druck.wert = ABeachafFuellerDruckText(ergebnis);
      druck.istwert = "0";
      break;
    default:
      break;
  }
  return druck;
}
