#include "veri/procedures/pruef_dialog_klassen.h"

#include <algorithm>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/pcdlg_3rohwasser_model.h"
#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"
#include "veri/procedures/pcdlg_affinitaet_model.h"
#include "veri/procedures/pcdlg_alkali_model.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"
#include "veri/procedures/pcdlg_la_sz_model.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"
#include "veri/procedures/proctor_ergebnis.h"
#include "veri/workspace/labor_nr.h"

namespace {

// Group 2 of a result record, where the dialogs keep their result.
std::string Gruppe2(const std::string& ergebnis) {
  return TrimmedCopy(GetErgebnisGruppe(ergebnis, 2));
}

// The frost dialogs show the fines of the grading curve.
void MitFeinanteilen(PruefDialogAufruf& a, const CLaborNr& record) {
  a.feinanteile = "?datum?|" + record.GetValue("KORNSUMMENLINIE_KLEINER0063");
}

const PartnerKriterium kLaSzPartner = {GetLaSzPartnerWert, GetLaSzPartnerBewertung};

std::vector<PruefDialogKlassenZeile> MakeRows() {
  return {
      {.name = "C_PCDlg_standard",
       .vorlage = 145,
       .ids = {},
       .berechnungen = {{"_BERECHNUNG"}, {"_BERECHNUNG_KORNFORM", false, {20, 28}}}},
      {.name = "C_PCDlg_affinitaet",
       .vorlage = 171,
       .ids = {51},
       // The shares and the bitumen grade; the dialog judges that it has them.
       .druckWert =
           [](int, const std::string& e) {
             return DruckWert{AffinitaetDruckText(e), "1"};
           }},
      {.name = "C_PCDlg_proctor",
       .vorlage = 174,
       .ids = {kProctorPruefkriterium},
       .berechnungen = {{kProctorDatenKey, true}, {kProctorGrafikKey, true}},
       // Water content and density; the density is printed and judged.
       .druckWert =
           [](int, const std::string& e) {
             const std::string dichte = ProctorWerteAus(e)[kDichteGes];
             return DruckWert{dichte, dichte};
           },
       .druckEinheit = "Mg/m³"_cp},
      {.name = "C_PCDlg_cbr", .vorlage = 184, .ids = {11}},
      {.name = "C_PCDlg_3rohwasser",
       .vorlage = 181,
       .ids = {C_PCDlg_3rohwasserModel::kPyknometerverfahren, C_PCDlg_3rohwasserModel::kKorbverfahren},
       .berechnungen = {{"_BERECHNUNG", true}},
       .druckWert =
           [](int, const std::string& e) {
             const std::string mittel = Gruppe2(e);
             return DruckWert{DichteWasserDruckText(mittel), mittel};
           },
       // Four values per row hold no one value a criterion could judge.
       .urteilErmittelt = true},
      {.name = "C_PCDlg_ABeachafFueller",
       .vorlage = 5004,
       .ids = {91},
       // The appearance; the dialog judges that all eight inputs are there.
       .druckWert =
           [](int, const std::string& e) {
             return DruckWert{ABeachafFuellerDruckText(e), "0"};
           }},
      {.name = "C_PCDlg_schuettelabrieb",
       .vorlage = 182,
       .ids = {98, 82, 99},  // 98 shows both series
       .berechnungen = {{"_BERECHNUNG1", true}, {"_BERECHNUNG2", true}},
       .extras = [](PruefDialogAufruf& a, const CLaborNr&) { a.einzelReihe = a.pruefkriteriumId != 98; },
       // The means; the dialog judges that all are there.
       .druckWert =
           [](int, const std::string& e) {
             return DruckWert{SchuettelabriebDruckText(e), "0"};
           }},
      {.name = "C_PCDlg_widerstandfrost",
       .vorlage = 172,
       .ids = {46, 50},
       .berechnungen = {{"_BERECHNUNG1", true}, {"_BERECHNUNG2", true}},
       .extras = MitFeinanteilen},
      {.name = "C_PCDlg_widerstandfrostSts",
       .vorlage = 207,
       .ids = {41},
       .berechnungen = {{"_BERECHNUNG", true}},
       .extras = MitFeinanteilen},
      {.name = "C_PCDlg_StabiIndexfueller",
       .vorlage = 5027,
       .ids = {77},
       // The stabilising index; the dialog judges that it has one.
       .druckWert =
           [](int, const std::string& e) {
             return DruckWert{GetField(Gruppe2(e), ';', 0), "0"};
           }},
      {.name = "C_PCDlg_ja_nein",
       .vorlage = 176,
       .ids = {60, 61, 68, 69, 97},
       // The question with its answer; judged by no list.
       .druckWert =
           [](int id, const std::string& e) {
             return DruckWert{JaNeinAntwortText(id, e), ""};
           }},
      {.name = "C_PCDlg_alkali",
       .vorlage = 177,
       .ids = {C_PCDlg_alkaliModel::kAlkaliId, C_PCDlg_alkaliModel::kPetrographieId},
       .extras =
           [](PruefDialogAufruf& a, const CLaborNr& record) {
             if (a.pruefkriteriumId == C_PCDlg_alkaliModel::kAlkaliId) a.auswaagen = record.GetAuswaagen();
             a.petrographie = a.pruefkriteriumId == C_PCDlg_alkaliModel::kPetrographieId;
           },
       // The actual value or the notes; the dialog judges that it has one.
       .druckWert =
           [](int id, const std::string& e) {
             std::string text = C_PCDlg_alkaliModel::DruckText(e, id);
             return DruckWert{text, text.empty() ? "" : "1"};
           }},
      {.name = "C_PCDlg_la_sz",
       .vorlage = 170,
       .ids = {17, 19, 22, 24, 27, 30},
       .berechnungen = {{"_BERECHNUNG"}, {"_BERECHNUNG1"}, {"_BERECHNUNG2"}},
       .partner = &kLaSzPartner},
      {.name = "C_PCDlg_Std2Klassen",
       .vorlage = 5042,
       .ids = {12},
       .berechnungen = {{"_BERECHNUNG"}},
       .extras = [](PruefDialogAufruf& a, const CLaborNr&) { a.zweiteKlasseId = 13; }},
  };
}

}  // namespace

const std::vector<PruefDialogKlassenZeile>& PruefDialogKlassen() {
  static const std::vector<PruefDialogKlassenZeile> rows = MakeRows();
  return rows;
}

const PruefDialogKlassenZeile& FindPruefDialogKlasse(int id) {
  const std::vector<PruefDialogKlassenZeile>& rows = PruefDialogKlassen();
  for (const PruefDialogKlassenZeile& row : rows)
    if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) return row;
  return rows.front();
}
