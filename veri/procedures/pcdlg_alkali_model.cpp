#include "veri/procedures/pcdlg_alkali_model.h"

#include "common/cr_marker.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/alkali_auswertung_blatt.h"
#include "veri/procedures/alkali_eingabe_blatt.h"

namespace {

// The mode of group 5: a new result (no number there) opens in "Standard",
// as does an unknown mode.
int ReadModus(const std::string& gruppe) {
  if (!IsNumberText(gruppe)) return C_PCDlg_alkaliModel::kStandard;
  const int modus = TextToInt(gruppe);
  return modus < 0 || modus > C_PCDlg_alkaliModel::kBerechnet ? C_PCDlg_alkaliModel::kStandard : modus;
}

}  // namespace

C_PCDlg_alkaliModel::C_PCDlg_alkaliModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

std::string C_PCDlg_alkaliModel::DruckText(std::string_view ergebnis, int pruefkriteriumId) {
  if (pruefkriteriumId == kPetrographieId) return TrimmedCopy(DecodeCrMarker(GetErgebnisFeld(ergebnis, 1, 3), " "));
  return TrimmedCopy(GetErgebnisFeld(ergebnis, 1, 4));
}

void C_PCDlg_alkaliModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  auswaagen = aufruf.auswaagen;
  petrographie = aufruf.petrographie;
}

void C_PCDlg_alkaliModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
}

void C_PCDlg_alkaliModel::Load() {
  CPCDlg1Model::Load();
  anmerkungen = GetErgebnisFeld(ergebnis, 1, 3);
  istwert = GetErgebnisFeld(ergebnis, 1, 4);
  SetMode(ReadModus(GetErgebnisGruppe(ergebnis, 5)));
  eingabeDaten = GetErgebnisGruppe(ergebnis, 6);
  auswertungText = GetErgebnisGruppe(ergebnis, 7);
  Recalculate();
}

bool C_PCDlg_alkaliModel::HatErgebnis() const {
  return !(petrographie ? anmerkungen : istwert).empty();
}

void C_PCDlg_alkaliModel::Recalculate() {
  istwert = CleanRecordText(TrimmedCopy(istwert));
  LineBreaksToBlanks(istwert);
  sollListe.EvaluateIstwert(HatErgebnis() ? "1" : "");
}

void C_PCDlg_alkaliModel::BuildRecord() {
  Recalculate();
  const std::string tail = "[" + std::to_string(modus) + "][" + eingabeDaten + "][" + auswertungText + "]";
  BuildResultRecord(HatErgebnis(), anmerkungen + "|" + istwert, "", &tail);
}

std::string C_PCDlg_alkaliModel::AnmerkungenText() const {
  return DecodeCrMarker(anmerkungen, "\r\n");
}

void C_PCDlg_alkaliModel::SetAnmerkungenText(const std::string& text) {
  anmerkungen = CleanRecordText(EncodeCrMarker(TrimmedCopy(text)));
}

BlattAufruf C_PCDlg_alkaliModel::WerteEintragen(const BlattStarter& starten) {
  CPcDlg_B_AlkaliEinModel blatt(pruefkriteriumId);
  blatt.titel = Title();
  if (!RunBerechnungsblatt(blatt, eingabeDaten, starten)) return BlattAufruf::Abgebrochen;
  SetMode(kEingetragen);
  return BlattAufruf::Bestaetigt;
}

BlattAufruf C_PCDlg_alkaliModel::WerteBerechnen(const BlattStarter& starten) {
  CPcDlg_B_AlkaliRechModel blatt(pruefkriteriumId);
  if (!RunBerechnungsblatt(blatt, auswertungText, starten)) return BlattAufruf::Abgebrochen;
  blatt.WriteEingabeDaten(eingabeDaten);
  SetMode(kBerechnet);
  return BlattAufruf::Bestaetigt;
}
