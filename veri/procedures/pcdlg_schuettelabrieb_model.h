#pragma once
// The model of the shaking-abrasion result dialog C_PCDlg_schuettelabrieb:
// criteria 82 (filler), 98 (sand) and 99 (own filler). Per series of three
// specimens the water absorption (Vol.-%), the swelling (Vol.-%) and the
// shaking abrasion (M.-%) with their means; the sand has two series, E and F,
// the fillers series E only. "Berechnen" of a series opens its calculation
// sheet (schuettelabrieb_blatt.h) on the series' calculation record, stored
// under the record key + "_BERECHNUNG1" (E) and "_BERECHNUNG2" (F).
//
// The single values keep the control ids 2200 to 2219 (E from 2200, F from
// 2210; in each series +0..2 water absorption, +3..5 swelling, +6 unused,
// +7..9 shaking abrasion), the means 2300 to 2307 (+0, +1, +3 per series
// from 2300 or 2304). The list judges "0" when every mean shown is filled,
// else nothing; the means themselves are not judged.
//
// Record (BuildResultRecord): group 0 "1" when every mean shown is filled;
// field 3 of group 1 the 20 single values each followed by ";" (series F
// also for a single series); group 2 the means of E (and of F for 98), each
// followed by ";".
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

class C_PCDlg_schuettelabriebModel : public CPCDlg1Model {
 public:
  static constexpr int kErsteWertId = 2200;
  static constexpr int kErsteMittelId = 2300;

  explicit C_PCDlg_schuettelabriebModel(int pruefkriteriumId);

  // Single series (82, 99): from the call.
  bool nurSerieE = false;
  // Single value of control 2200 + i; i = 6 and 16 have no control.
  std::array<std::string, 20> einzelwerte;
  // Mean of control 2300 + i; i = 2 and 6 have no control.
  std::array<std::string, 8> mittelwerte;
  // Every mean shown is filled.
  bool alleMittelwerte = false;
  // Calculation records of series E and F.
  std::string berechnungE;
  std::string berechnungF;

  std::string BerechnungKey(bool serieE) const { return RecordKey() + (serieE ? "_BERECHNUNG1" : "_BERECHNUNG2"); }

  // The start: the single values from the record, then Recalculate.
  void Load() override;
  // Both series (one for a single series): values with 2 decimals, row
  // means with 1; the list judges.
  void Recalculate();
  // "Berechnen" of a series (1013 E, 1014 F): the sheet on the series'
  // record; after OK its water absorption, swelling and shaking abrasion of
  // the three specimens become the series' single values.
  BlattAufruf Berechnen(bool serieE, const BlattStarter& starten);
  // OK: Recalculate, the record, the outcome of the list, and both
  // calculation records.
  void StoreTo(PruefErgebnis& ergebnis) override;

 protected:
  // The base's part, the single-series flag and both calculation records.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;

 private:
  void RecalculateSerie(bool serieE);
};

// The means of a stored record as a report prints them ("W 1.2 Vol.-%,
// Q 0.4 Vol.-%, SA 3.9 M.-%", for two series each prefixed with its name);
// empty without a mean.
std::string SchuettelabriebDruckText(const std::string& ergebnis);
