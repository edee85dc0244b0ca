#pragma once
// The model of the heat-stress and sunburn result dialog (C_PCDlg_la_sz) of
// the criteria 17, 19, 22, 24, 27 and 30, each measured together with a
// partner criterion (the id below it) in one test. Upper row: the partner's
// value (undersize after heating, spalling after boiling), from the weighing
// sheet. Lower rows: the strength after and before the exposure, from the
// Los Angeles sheet (LA mode, ids 17, 19, 27: one value per row) or the
// impact sheet (SZ mode, ids 22, 24, 30: three values and their mean). The
// change of strength is the main criterion's result:
//   17        LA2 - LA1, no decimals
//   19, 27    (LA1 - LA0) / LA0 * 100, no decimals
//   22 24 30  the difference of the lower means, one decimal
// Two requirement lists judge it: the partner list the upper mean, the main
// list (sollListe) the change. The record is the main criterion's; every
// item of its evaluated text also carries the partner's verdict for the
// same specification as a last group "[required|actual|fulfilled]".
//
// Record: group 0 "1" when the upper mean exists; group 1 designation,
// month, grading and the nine single values and three means joined by
// blanks (in LA mode "-" for the six unused values); group 2 the change;
// group 3 the remarks; group 4 the placeholders.
#include <array>
#include <string>
#include <string_view>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

class C_PCDlg_la_szModel : public CPCDlg1Model {
 public:
  static constexpr int kZeilen = 3;
  static constexpr int kEinzelwerte = 9;

  C_PCDlg_la_szModel(int pruefkriteriumId, int partnerId);

  const int partnerId;
  // Ids 17, 19 and 27.
  const bool laModus;
  // Calculation records of the rows, stored under the record key followed
  // by "_BERECHNUNG" (upper row), "_BERECHNUNG1" and "_BERECHNUNG2".
  std::array<std::string, kZeilen> berechnungen;
  // Values 1-3 the upper row (1053 1054 1055), 4-6 the second row (1070
  // 1071 1058), 7-9 the third row (1072 1073 1059).
  std::array<std::string, kEinzelwerte> einzelwerte;
  // Means of the rows (1043, 1044, 1046) and the change of strength (1045).
  std::array<std::string, kZeilen> mittelwerte;
  std::string aenderung;
  // Judges the upper mean (5025); the main list (5026) is sollListe.
  CSollListCtrl_eineAnford partnerListe;

  // Month, grading, values and remarks from `ergebnis`, both lists; then
  // Recalculate.
  void Load() override;
  // Formats the values, computes the means and the change and judges them.
  void Recalculate();
  // OK: recalculates and builds ergebnis, ergebnisAusgewertet and
  // erfuelltStatus.
  void BuildRecord();
  // BuildRecord, the base's result, and the three calculation records.
  void StoreTo(PruefErgebnis& ergebnis) override;
  // The key of the row's calculation record: the record key followed by
  // "_BERECHNUNG", "_BERECHNUNG1" or "_BERECHNUNG2".
  std::string BerechnungKey(int zeile) const;
  // "Berechnen" of the upper row (0, 1051), the second (1, 1114) or the
  // third (2, 1115): the row's sheet on the row's record; after OK the
  // record and the values the sheet reports, then Recalculate.
  BlattAufruf ComputeZeile(int zeile, const BlattStarter& starten);

  // Whether the value edit takes input: in LA mode only the first of a row.
  bool IsWertAktiv(int index) const { return !laModus || index % 3 == 0; }

  // Captions: over the upper row (1606), over the strength rows (1607),
  // beside the second (1075) and third row (1076), the formula (1077).
  struct Beschriftung {
    int id;
    const char* oben;
    const char* festigkeit;
    const char* zeile2;
    const char* zeile3;
    const char* formel;
  };
  const Beschriftung& Beschriftungen() const;

 protected:
  // The base's part, then the rows' calculation records.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;

 private:
  void RecalculateLA();
  void RecalculateSZ();
  // The partner's group appended to every item of the evaluated text.
  std::string MitPartnerGruppen(const std::string& ausgewertet) const;
};

// What the report prints of a stored result besides the change: the
// partner's value (the upper mean) of the record, and the partner's
// "required|actual|fulfilled" of one specification's evaluated text (empty
// when it carries none).
std::string GetLaSzPartnerWert(std::string_view ergebnis);
std::string GetLaSzPartnerBewertung(std::string_view ausgewertet);

// The value as the dialog shows it: ",", ";" and ":" read as ".", printed
// with the decimals; a text that is no number gives 0, an empty text stays
// empty.
std::string FormatLaSzWert(std::string_view text, int dezimalen);
