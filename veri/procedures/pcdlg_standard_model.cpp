#include "veri/procedures/pcdlg_standard_model.h"

#include <algorithm>
#include <charconv>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/berechnungsblaetter.h"

namespace {

constexpr int kRohdichteKornform[] = {20, 28};
constexpr int kKontrollgestein = 31;
constexpr int kPruefFluessigkeit[] = {36, 37};
constexpr int kWerkstypisch[] = {75, 94};
constexpr int kWasserempfindlichkeit = 79;

template <size_t N>
bool IsOneOf(int id, const int (&ids)[N]) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The value as the shortest text that reads back as the same number, so the
// decimals code alone decides the rounding (a mean of 1.5E-7 stays that).
std::string ExactText(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool IsKleinerPruefkriterium(int id) {
  return id >= 53 && id <= 57;
}

C_PCDlg_standardModel::C_PCDlg_standardModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

const std::string& C_PCDlg_standardModel::WasserempfindlichkeitBemerkungen() {
  static const std::string text =
      "Keine Trübung des Wassers,keine nicht mit Bitumen umhüllte Füllerpartikel,;"
      "kein Verdacht auf quellfähige Bestandteile|"
      "Leichte Trübung des Wassers, keine nicht mit Bitumen umhüllte Füllerpartikel,;"
      "kein Verdacht auf quellfähige Bestandteile|"
      "Starke Trübung des Wassers"_cp;
  return text;
}

bool C_PCDlg_standardModel::HasBerechnen() const {
  return FindBerechnungsblatt(pruefkriteriumId) != nullptr;
}

bool C_PCDlg_standardModel::HasKornform() const {
  return IsOneOf(pruefkriteriumId, kRohdichteKornform);
}

bool C_PCDlg_standardModel::HasKleinerModus() const {
  return IsKleinerPruefkriterium(pruefkriteriumId);
}

bool C_PCDlg_standardModel::HasZusatz() const {
  return hatZusatzCombo && (pruefkriteriumId == kKontrollgestein || IsOneOf(pruefkriteriumId, kPruefFluessigkeit) ||
                            IsOneOf(pruefkriteriumId, kWerkstypisch));
}

std::string C_PCDlg_standardModel::ZusatzCaption() const {
  if (pruefkriteriumId == kKontrollgestein) return "Kontrollgestein:";
  if (IsOneOf(pruefkriteriumId, kWerkstypisch)) return "werkstypisch:";
  return "Prüfflüssigkeit:"_cp;
}

std::string C_PCDlg_standardModel::ZusatzKey() const {
  if (pruefkriteriumId == kKontrollgestein) return "KONTROLLGESTEIN_" + RecordKey();
  if (IsOneOf(pruefkriteriumId, kWerkstypisch)) return "WERKSTYPISCH_" + RecordKey();
  return "PRUEFFLUESSIGKEIT_" + RecordKey();
}

void C_PCDlg_standardModel::FormatByDescriptor(std::string& text, bool ergebnisCode) const {
  const std::string feld = GetField(pruefkriteriumZeile, '|', ergebnisCode ? 7 : 6);
  FormatByDecimalsCode(text, GetWerteDezimalCode(feld));
}

std::string C_PCDlg_standardModel::FormatErgebnis(double wert) const {
  std::string text = ExactText(wert);
  FormatByDescriptor(text, true);
  return text;
}

std::string C_PCDlg_standardModel::BerechnungKey() const {
  return RecordKey() + "_BERECHNUNG";
}

std::string C_PCDlg_standardModel::KornformBerechnungKey() const {
  return RecordKey() + "_BERECHNUNG_KORNFORM";
}

void C_PCDlg_standardModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  berechnung = aufruf.BerechnungsWert(BerechnungKey());
  kornformBerechnung = aufruf.BerechnungsWert(KornformBerechnungKey());
}

void C_PCDlg_standardModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
  e.berechnungen = {{BerechnungKey(), berechnung}, {KornformBerechnungKey(), kornformBerechnung}};
}

void C_PCDlg_standardModel::Load() {
  if (pruefkriteriumId == kWasserempfindlichkeit) bemerkungVorgaben = WasserempfindlichkeitBemerkungen();
  CPCDlg1Model::Load();

  anzahlEinzelwerte = std::clamp(GetWerteAnzahl(GetField(pruefkriteriumZeile, '|', 6)), 1, kMaxEinzelwerte);
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  for (int i = 0; i < kMaxEinzelwerte; ++i)
    einzelwerte[static_cast<size_t>(i)] = i < anzahlEinzelwerte ? GetField(werte, ' ', i) : std::string();

  const std::string gruppe5 = GetErgebnisGruppe(ergebnis, 5);
  if (HasKornform()) {
    rohdichte = GetField(gruppe5, '|', 0);
    kornform = GetField(gruppe5, '|', 1);
  }
  if (HasZusatz()) zusatzText = gruppe5;
  // A new result starts in "<" mode.
  if (HasKleinerModus()) kleinerModus = gruppe5 != "_NULL_";
  Recalculate();
}

void C_PCDlg_standardModel::Recalculate() {
  istwert.clear();
  int belegt = 0;
  double summe = 0;
  for (int i = 0; i < anzahlEinzelwerte; ++i) {
    std::string& wert = einzelwerte[static_cast<size_t>(i)];
    if (kleinerModus)
      wert = NormalizeDecimalText(wert);
    else
      FormatByDescriptor(wert, false);
    if (!wert.empty()) ++belegt;
    summe += StringToDouble(wert);
  }
  if (belegt > 0) {
    if (kleinerModus) {
      istwert = einzelwerte[0];
    } else {
      istwert = FormatErgebnis(summe / belegt);
    }
  }
  if (pruefkriteriumId == kWasserempfindlichkeit && !einzelwerte[0].empty())
    istwert = FormatDouble(StringToDouble(einzelwerte[0]) + 0.499, 0);

  // Below the limit of determination the value itself is not reached.
  beurteilt = istwert;
  if (kleinerModus && !istwert.empty()) beurteilt = FormatDouble(StringToDouble(istwert) - 0.000001, 6);
  sollListe.EvaluateIstwert(beurteilt);
}

void C_PCDlg_standardModel::ToggleKleiner() {
  kleinerModus = !kleinerModus;
  Recalculate();
}

void C_PCDlg_standardModel::BuildRecord() {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();

  std::string tail = "[]";
  if (HasKornform()) {
    tail = "[" + CleanRecordText(rohdichte) + "|" + CleanRecordText(kornform) + "]";
    std::replace(tail.begin(), tail.end(), ',', '.');
  } else if (HasZusatz()) {
    tail = "[" + CleanRecordText(zusatzText) + "]";
  } else if (HasKleinerModus()) {
    tail = kleinerModus ? "[_KLEINER_]" : "[_NULL_]";
  }

  std::string werte;
  for (int i = 0; i < kMaxEinzelwerte; ++i) {
    if (i > 0) werte += ' ';
    werte += CleanRecordText(einzelwerte[static_cast<size_t>(i)]);
  }
  BuildResultRecord(!istwert.empty(), werte, istwert, &tail);
}
