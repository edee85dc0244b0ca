#pragma once
// The model of the particle-density and water-absorption result dialog
// (C_PCDlg_3rohwasser) of the criteria 7 (pycnometer) and 8 (wire basket),
// DIN EN 1097-6: four specimens (I to IV) of rd, a and ssd [Mg/m³]
// (2 decimals) and the water absorption [M.-%] (1 decimal), the mean of each
// of the four rows, and the requirement list. Once every row has a mean, a
// requirement that asks only to determine is "ermittelt"; one with a
// criterion to meet is not judged: the four values hold no one value it could
// be judged against. "Berechnen" opens the pycnometer sheet (7) or the basket sheet
// (8) on the calculation record; its OK takes the results the sheet has and
// leaves the other values as typed.
// A typed text that is no number stays as typed and is left out of the mean.
//
// Record: group 0 "1" when every row has a mean; group 1 designation,
// month, grading and the sixteen values (rd I-IV, a I-IV, ssd I-IV, water
// absorption I-IV) each followed by ";"; group 2 the four means each followed
// by ";"; group 3 the remarks; group 4 the placeholders.
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

class C3RohWasserBlattModel;

class C_PCDlg_3rohwasserModel : public CPCDlg1Model {
 public:
  static constexpr int kZeilen = 4;  // rd, a, ssd, water absorption
  static constexpr int kProben = 4;  // I to IV
  static constexpr int kPyknometerverfahren = 7;
  static constexpr int kKorbverfahren = 8;

  explicit C_PCDlg_3rohwasserModel(int pruefkriteriumId);

  // Calculation record of the sheet, stored under the record key followed
  // by "_BERECHNUNG".
  std::string berechnung;
  // Row by row: rd 1115-1118, a 1119-1122, ssd 1123-1126, water absorption
  // 1127-1130.
  std::array<std::array<std::string, kProben>, kZeilen> werte;
  // 2300-2303.
  std::array<std::string, kZeilen> mittelwerte;
  // Every row has a mean.
  bool alleMittelwerte = false;

  // Control id of a value edit.
  static int WertId(int zeile, int probe) { return 1115 + kProben * zeile + probe; }
  static int Dezimalen(int zeile) { return zeile == kZeilen - 1 ? 1 : 2; }

  // Month, grading, remarks and the sixteen values from `ergebnis` (the
  // stored means are not read), the requirement list; then Recalculate.
  void Load() override;
  // Formats the values, computes the means and judges.
  void Recalculate();
  // OK: recalculates and builds ergebnis, ergebnisAusgewertet and
  // erfuelltStatus.
  void BuildRecord();
  // BuildRecord, the base's result, and the calculation record.
  void StoreTo(PruefErgebnis& ergebnis) override;
  // "Berechnen" (1051): the criterion's sheet on `berechnung`; after OK the
  // record and the sheet's results, then Recalculate.
  BlattAufruf Berechnen(const BlattStarter& starten);
  // The sheet's results (rd, a, ssd, water absorption of each specimen);
  // a value the sheet has no result for keeps its text.
  void TakeBlatt(const C3RohWasserBlattModel& blatt);

 protected:
  // The base's part of the call, then the calculation record.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
};

// The means of a stored result (group 2, a ";" list of rd, a, ssd and the
// water absorption) as a report prints them, each with its name and unit:
// "rd 2.65, a 2.70 Mg/m³; WA 0.8 M.-%".
std::string DichteWasserDruckText(const std::string& mittelwerte);
