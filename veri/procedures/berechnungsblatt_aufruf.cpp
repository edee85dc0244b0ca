#include "veri/procedures/berechnungsblatt_aufruf.h"

#include "veri/procedures/anteil_blaetter.h"
#include "veri/procedures/dichte_blaetter.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/fueller_blaetter.h"
#include "veri/procedures/kornform_blatt.h"
#include "veri/procedures/la_blatt.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/polieren_blatt.h"
#include "veri/procedures/ring_kugel_blatt.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/procedures/schotterschlag_blatt.h"
#include "veri/procedures/schuettelabrieb_blatt.h"
#include "veri/procedures/wasser_blaetter.h"

std::unique_ptr<CPCBerDlgModel> MakeBerechnungsblattModel(const Berechnungsblatt& blatt, int id) {
  switch (blatt.art) {
    case BlattArt::Schlagversuch:
      return std::make_unique<CSchlagversuchDlgModel>(id);
    case BlattArt::LASplittSchotter:
      return std::make_unique<C_B_PCDlg_LASplittSchotterModel>(id);
    case BlattArt::Schotterschlag:
      return std::make_unique<C_B_PCDlg_SchotterschlagModel>(id);
    case BlattArt::EinwaageRueckwaage: {
      auto model = std::make_unique<C_B_PCDlg_EinwaageRueckwaageModel>(id);
      model->zeilenAnzahl = blatt.modus;
      return model;
    }
    case BlattArt::Polieren:
      return std::make_unique<C_B_PCDlg_PolierenModel>(id);
    case BlattArt::Kornform:
      return std::make_unique<C_B_PCDlg_KornformModel>(id);
    case BlattArt::Hohlraumgehalt:
      return std::make_unique<C_B_PCDlg_HohlraumgehaltModel>(id);
    case BlattArt::RingKugel:
      return std::make_unique<C_B_PCDlg_RingKugelModel>(id);
    case BlattArt::FuellerWassergehalt:
      return std::make_unique<C_B_PCDlg_FuellerWassergehaltModel>(id);
    case BlattArt::GrobeOrgVerunr:
      return std::make_unique<C_B_PCDlg_GrobeOrgVerunrModel>(id);
    case BlattArt::DreiRohWasser:
      return std::make_unique<CPcDlg_B_3RohWasserModel>(id);
    case BlattArt::DreiRohWassKorb:
      return std::make_unique<CPcDlg_B_3RohWassKorbModel>(id);
    case BlattArt::Schuettdichte:
      return std::make_unique<C_PC_B_SchuettdichteModel>(id);
    case BlattArt::FuellerWasserloes:
      return std::make_unique<C_PC_B_Fueller_WasserloesModel>(id);
    case BlattArt::RohdichteFueller:
      return std::make_unique<C_PC_B_RohdichteFuellerModel>(id);
    case BlattArt::WasserempfFueller:
      return std::make_unique<C_PC_B_Wasserempf_FuellerModel>(id);
    case BlattArt::RohdichteStandard:
      return std::make_unique<C_PC_B_Rohdichte_StandardModel>(id);
    case BlattArt::Verschleiss:
      return std::make_unique<C_PC_B_VerschleissModel>(id);
    case BlattArt::WasseraufnVerwitterung:
      return std::make_unique<C_PC_B_Wasseraufn_VerwitterungModel>(id);
    case BlattArt::Glueverlust:
      return std::make_unique<C_B_PCDlg_GlueverlustModel>(id);
    case BlattArt::Muschelgehalt:
      return std::make_unique<C_B_PCDlg_MuschelgehaltModel>();
    case BlattArt::Schuettelabrieb:
      return std::make_unique<C_PCDlg_B_SchuettelabriebModel>(id);
    // Opened by their own result dialogs with what those give them, never
    // by a row of the table.
    case BlattArt::Frost:
    case BlattArt::AlkaliEin:
    case BlattArt::AlkaliRech:
    // The geometric dialogs of veri/grading make their sheets themselves.
    case BlattArt::GeoKornform:
    case BlattArt::GeoPlattigkeit:
    case BlattArt::GeoBruchflaechigkeit:
      return nullptr;
  }
  return nullptr;  // a sheet of a later version
}

namespace {

// The row's sheet on the dialog's record of the row's kind; after OK the
// values and "Kornform" as the row says.
BlattAufruf RunStandardBlatt(C_PCDlg_standardModel& dialog, const Berechnungsblatt& zeile, std::string& berechnung,
                             const BlattStarter& starten) {
  std::unique_ptr<CPCBerDlgModel> blatt = MakeBerechnungsblattModel(zeile, dialog.pruefkriteriumId);
  if (!blatt) return BlattAufruf::NichtVerfuegbar;
  if (!zeile.eigenerTitel) blatt->titel = zeile.titelVorsatz + dialog.Title();
  if (!RunBerechnungsblatt(*blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;

  if (zeile.kornformFeld != 0 && !blatt->Zelle(zeile.kornformFeld).empty())
    dialog.kornform = blatt->Zelle(zeile.kornformFeld);
  const bool werte =
      !zeile.ergebnisFelder.empty() && (zeile.bedingungsFeld == 0 || !blatt->Zelle(zeile.bedingungsFeld).empty());
  if (werte) {
    for (size_t i = 0; i < zeile.ergebnisFelder.size() && i < dialog.einzelwerte.size(); ++i)
      dialog.einzelwerte[i] = blatt->Zelle(zeile.ergebnisFelder[i]);
    dialog.Recalculate();
  }
  return BlattAufruf::Bestaetigt;
}

}  // namespace

BlattAufruf OnBerechnen(C_PCDlg_standardModel& dialog, const BlattStarter& starten) {
  const Berechnungsblatt* zeile = FindBerechnungsblatt(dialog.pruefkriteriumId);
  if (!zeile) return BlattAufruf::KeinBlatt;
  return RunStandardBlatt(dialog, *zeile, dialog.berechnung, starten);
}

BlattAufruf OnBerechnenKornform(C_PCDlg_standardModel& dialog, const BlattStarter& starten) {
  if (!dialog.hatZusatzCombo || !dialog.HasKornform()) return BlattAufruf::KeinBlatt;
  return RunStandardBlatt(dialog, KornformBerechnungsblatt(), dialog.kornformBerechnung, starten);
}
