/*
 * Computes the change of strength caused by an exposure and judges it together with a partner
 * criterion. Values typed in, or fetched from a row's sheet by ComputeZeile, land in einzelwerte;
 * Recalculate formats them, derives mittelwerte and aenderung and hands one result to each
 * requirement list. BuildRecord recalculates first, so that record and verdicts fit the current
 * values, and then merges the partner's groups and status into the main result. laModus, fixed by
 * the id at construction, selects the formula, the sheet of the lower rows and the values in use.
 */
#include "veri/procedures/pcdlg_la_sz_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/la_blatt.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/specs/pruefkriterium.h"

namespace {

constexpr int kHitzeLa = 17;  // the change is a difference; 19 and 27 a ratio

bool IsLaModus(int id) {
  return id == 17 || id == 19 || id == 27;
}

}  // namespace

std::string FormatLaSzWert(std::string_view text, int dezimalen) {
  // Blank text leaves before the conversion, so an empty edit stays distinct from an entered 0:
  // RecalculateSZ skips the one and counts the other.
  if (TrimmedCopy(text).empty()) return {};
  return FormatDouble(TextToDouble(SeparatorsToDot(text)), dezimalen);
}

std::string GetLaSzPartnerWert(std::string_view ergebnis) {
  // The nine values, then the means of the rows.
  return GetField(GetErgebnisFeld(ergebnis, 1, 3), ' ', C_PCDlg_la_szModel::kEinzelwerte);
}

std::string GetLaSzPartnerBewertung(std::string_view ausgewertet) {
  // The record's five groups, then the partner's.
  return GetEnclosed(ausgewertet, '[', ']', 5);
}

C_PCDlg_la_szModel::C_PCDlg_la_szModel(int pruefkriteriumId, int partnerId)
    : CPCDlg1Model(pruefkriteriumId), partnerId(partnerId), laModus(IsLaModus(pruefkriteriumId)) {}

const C_PCDlg_la_szModel::Beschriftung& C_PCDlg_la_szModel::Beschriftungen() const {
  // Escapes, not _cp, in a static table.
  static const Beschriftung tabelle[] = {
      {17, "Unterkorn (l) durch Hitzebeanspruchung", "Festigkeitsverlust bei Hitzebeanspruchung (V<t>LA<n>)", "LA<t>2",
       "LA<t>1", "V<t>LA<n> = LA<t>2<n> - LA<t>1<n>"},
      {19, "Absplitterung nach Kochen (IS)", "Zunahme des Los Angeles Koeffizienten nach Kochen (S<t>LA<n>)", "LA<t>1",
       "LA<t>0", "S<t>LA<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100"},
      {22, "Unterkorn (l) durch Hitzebeanspruchung", "Festigkeitsverlust bei Hitzebeanspruchung (V<t>SZ<n>)", "SZ<t>2",
       "SZ<t>1", "V<t>SZ<n> = SZ<t>2<n> - SZ<t>1<n>"},
      {24, "Absplitterung nach Kochen (IS)", "Zunahme des Schlagzertr\xFCmmerungswertes nach Kochen (SB<t>SZ<n>)",
       "SZ<t>1", "SZ<t>0", "SB<t>SZ<n> = SZ<t>1<n> - SZ<t>0<n>"},
      {27, "Absplitterung nach Kochen (IS)", "Zunahme des Los Angeles Koeffizienten nach Kochen (S<t>LA35,5/45<n>)",
       "LA<t>1", "LA<t>0", "S<t>LA35/45<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100"},
      {30, "Absplitterung nach Kochen (IS)", "Zunahme des Schlagzertr\xFCmmerungswertes nach Kochen (S<t>SD<n>)",
       "SD<t>1", "SD<t>0", "S<t>SD<n> = SD<t>1<n> - SD<t>0<n>"},
  };
  static const Beschriftung vorlage = {0, "", "Festigkeit", "", "", ""};
  for (const Beschriftung& b : tabelle)
    if (b.id == pruefkriteriumId) return b;
  // The constructor does not check the id, so one without a table entry ends here with neutral
  // captions.
  return vorlage;
}

void C_PCDlg_la_szModel::Load() {
  CPCDlg1Model::Load();
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  // Only the nine single values are read back. The means stored behind them are derived again by
  // Recalculate.
  for (int i = 0; i < kEinzelwerte; ++i) einzelwerte[static_cast<size_t>(i)] = GetField(werte, ' ', i);

  // The partner's requirements are loaded only if the lookup hands back an entry with this very
  // id.
  if (partnerId != 0 && FindPruefkriterium(partnerId).id == partnerId) {
    if (vorschriften) partnerListe.SetVorschriften(*vorschriften);
    partnerListe.SetMaterial(material);
    partnerListe.LoadPruefkriteriumAnforderungen(partnerId);
  }
  // Runs last because it judges with the values and the partner requirements loaded above.
  Recalculate();
}

void C_PCDlg_la_szModel::Recalculate() {
  if (laModus)
    RecalculateLA();
  else
    RecalculateSZ();
  partnerListe.EvaluateIstwert(mittelwerte[0]);
  sollListe.EvaluateIstwert(aenderung);
}

void C_PCDlg_la_szModel::RecalculateLA() {
  // One value per row; the other six are not used.
  einzelwerte[0] = FormatLaSzWert(einzelwerte[0], 1);
  einzelwerte[3] = FormatLaSzWert(einzelwerte[3], 0);
  einzelwerte[6] = FormatLaSzWert(einzelwerte[6], 0);
  // Row z starts at index 3 * z, so values 0, 3 and 6 are taken over unchanged as the "means".
  for (size_t z = 0; z < kZeilen; ++z) mittelwerte[z] = einzelwerte[3 * z];
  aenderung.clear();
  const double nachher = StringToDouble(mittelwerte[1]);
  const double vorher = StringToDouble(mittelwerte[2]);
  // Both strengths must exceed 0.0001, which also keeps the division below away from zero.
  // Otherwise the change stays empty, not "0".
  if (nachher <= 1e-4 || vorher <= 1e-4) return;
  // With 25 after and 20 before, id 17 gives 25 - 20 = 5, while 19 and 27 give 5 / 20 * 100 = 25
  // per cent.
  const double wert = pruefkriteriumId == kHitzeLa ? nachher - vorher : (nachher - vorher) / vorher * 100;
  aenderung = FormatDouble(wert, 0);
}

void C_PCDlg_la_szModel::RecalculateSZ() {
  std::array<double, kZeilen> summen{};
  for (size_t z = 0; z < kZeilen; ++z) {
    const int dezimalen = z == 0 ? 1 : 2;
    // Counts only filled edits, so a gap does not pull the mean down: 20 and 22 with one empty
    // edit give 42 / 2 = 21. With no entry the sum stays 0, and the test on it below avoids
    // dividing by this zero.
    int eingegeben = 0;
    for (size_t i = 3 * z; i < 3 * z + 3; ++i) {
      einzelwerte[i] = FormatLaSzWert(einzelwerte[i], dezimalen);
      if (einzelwerte[i].empty()) continue;
      summen[z] += StringToDouble(einzelwerte[i]);
      ++eingegeben;
    }
    // The mean of the values entered.
    mittelwerte[z] = summen[z] > 1e-4 ? FormatDouble(summen[z] / eingegeben, 1) : std::string();
  }
  aenderung.clear();
  // The change is taken from the means already rounded to one decimal, so it agrees with the
  // figures shown. Both lower rows need a sum above 0.0001, else it stays empty.
  if (summen[1] > 1e-4 && summen[2] > 1e-4)
    aenderung = FormatDouble(StringToDouble(mittelwerte[1]) - StringToDouble(mittelwerte[2]), 1);
}

std::string C_PCDlg_la_szModel::BerechnungKey(int zeile) const {
  return RecordKey() + "_BERECHNUNG" + (zeile > 0 ? std::to_string(zeile) : std::string());
}

void C_PCDlg_la_szModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  for (int zeile = 0; zeile < kZeilen; ++zeile)
    berechnungen[static_cast<size_t>(zeile)] = aufruf.BerechnungsWert(BerechnungKey(zeile));
}

void C_PCDlg_la_szModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
  // Emptied first so that exactly the three rows' records remain. A row without a calculation is
  // still listed, with an empty text.
  e.berechnungen.clear();
  for (int zeile = 0; zeile < kZeilen; ++zeile)
    e.berechnungen.push_back({BerechnungKey(zeile), berechnungen[static_cast<size_t>(zeile)]});
}

void C_PCDlg_la_szModel::BuildRecord() {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  std::string werte;
  for (size_t i = 0; i < kEinzelwerte; ++i) {
    if (i > 0) werte += ' ';
    // The "-" holds the place of an unused value, so the upper mean stays at index 9, where
    // GetLaSzPartnerWert reads it. In LA mode an upper value a with strengths 25 and 20 gives "a -
    // - 25 - - 20 - - a 25 20".
    werte += IsWertAktiv(static_cast<int>(i)) ? einzelwerte[i] : "-";
  }
  for (const std::string& mittel : mittelwerte) werte += " " + mittel;
  // Only the upper mean decides whether the record has a result; the change may still be empty.
  BuildResultRecord(!mittelwerte[0].empty(), werte, aenderung, nullptr);

  if (partnerId > 0) ergebnisAusgewertet = MitPartnerGruppen(ergebnisAusgewertet);
  const std::string partnerStatus = partnerListe.GetErfuelltStatus();
  // The partner's status wins if it is "2" or if the main one is "9". Main "0" with partner "2"
  // becomes "2", main "9" with partner "0" becomes "0", but main "2" with partner "0" stays "2".
  if (partnerStatus == "2" || erfuelltStatus == "9") erfuelltStatus = partnerStatus;
}

std::string C_PCDlg_la_szModel::MitPartnerGruppen(const std::string& ausgewertet) const {
  const std::vector<VorschriftItem> partner =
      ParseVorschriftItems(partnerListe.FillNumberedPlatzhalter("[{{SOLL}}|{{IST}}|{{ERFUELLT}}]", ""));
  std::string ergebnis;
  for (const VorschriftItem& item : ParseVorschriftItems(ausgewertet)) {
    // Stays empty when the partner has no item for this specification. The item then still gets
    // "[]", so each item carries the additional group.
    std::string gruppe;
    for (const VorschriftItem& p : partner)
      if (p.vorschriftId == item.vorschriftId) gruppe = GetEnclosed(p.text, '[', ']', 0);
    ergebnis += FormatVorschriftItem(item.vorschriftId, item.text + "[" + gruppe + "]");
  }
  return ergebnis;
}

BlattAufruf C_PCDlg_la_szModel::ComputeZeile(int zeile, const BlattStarter& starten) {
  if (zeile < 0 || zeile >= kZeilen) return BlattAufruf::KeinBlatt;
  std::string& berechnung = berechnungen[static_cast<size_t>(zeile)];
  // Index of the row's first single value: 0, 3 or 6.
  const size_t erster = 3 * static_cast<size_t>(zeile);

  if (zeile == 0) {
    C_B_PCDlg_EinwaageRueckwaageModel blatt(pruefkriteriumId);
    blatt.zeilenAnzahl = laModus ? 1 : 3;
    blatt.titel = Title();
    if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
    // Confirmed without a result: the row keeps its values, and nothing needs recalculating.
    if (!blatt.MeldetErgebnis()) return BlattAufruf::Bestaetigt;
    for (size_t r = 0; r < static_cast<size_t>(blatt.zeilenAnzahl); ++r)
      einzelwerte[erster + r] = blatt.zeilen[r].einzelwert;
  } else if (laModus) {
    C_B_PCDlg_LASplittSchotterModel blatt(pruefkriteriumId);
    blatt.titel = Title();
    if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
    if (blatt.einzelwert.empty()) return BlattAufruf::Bestaetigt;
    einzelwerte[erster] = blatt.einzelwert;
  } else {
    // Unlike the other sheets, this one replaces all three values of the row whatever it reports,
    // so an emptied trial also empties its edit.
    CSchlagversuchDlgModel blatt(pruefkriteriumId);
    blatt.titel = Title();
    if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
    // The trial values, also when empty.
    for (size_t t = 0; t < CSchlagversuchDlgModel::kVersuche; ++t) einzelwerte[erster + t] = blatt.versuche[t].wert;
  }
  Recalculate();
  return BlattAufruf::Bestaetigt;
}
