#pragma once
// The model of the standard result dialog C_PCDlg_standard: up to five single
// values, formatted by the criterion's decimals code, their mean as the
// actual value ("Istwert"), judged by the requirement list against every
// specification of the lab number.
//
// Extras by criterion id:
//   20, 28            particle density and particle shape (group 5, two fields)
//   31, 36, 37, 75, 94  the extra combo (group 5): control aggregate, test
//                     liquid or plant-typical value
//   53 to 57          the "<" mode for results below the limit of
//                     determination (group 5 "_KLEINER_" or "_NULL_")
//   79                the actual value is the first value rounded up from .501
// "Berechnen" opens the criterion's calculation sheet (berechnungsblaetter.h).
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_standardModel : public CPCDlg1Model {
 public:
  static constexpr int kMaxEinzelwerte = 5;

  explicit C_PCDlg_standardModel(int pruefkriteriumId);

  // The actual value (1043).
  std::string istwert;
  bool kleinerModus = false;
  // Calculation record, "_BERECHNUNG" after the record key.
  std::string berechnung;
  // Single values (1053 to 1057).
  std::array<std::string, kMaxEinzelwerte> einzelwerte;
  // Values in use, 1 to 5.
  int anzahlEinzelwerte = 1;
  // Particle-shape calculation record (ids 20, 28), "_BERECHNUNG_KORNFORM"
  // after the record key.
  std::string kornformBerechnung;
  // Particle density (1066) and particle shape (1067), ids 20 and 28.
  std::string rohdichte;
  std::string kornform;
  // Text of the extra combo (1422).
  std::string zusatzText;
  // The dialog has the extra combo (not so C_PCDlg_Std2Klassen).
  bool hatZusatzCombo = true;
  // The text the requirement list judged last: the actual value, in "<" mode
  // just below it.
  std::string beurteilt;

  // BuildRecord, the base's result, and the calculation records.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // The start: the record's values, the count, the extras; then Recalculate.
  void Load() override;
  // Formats the values, computes and judges the actual value.
  virtual void Recalculate();
  // "<" button: switches the mode and recalculates.
  void ToggleKleiner();
  // OK: recalculates and builds the record (ergebnis, ergebnisAusgewertet,
  // erfuelltStatus).
  void BuildRecord();

  // The keys of the two calculation records.
  std::string BerechnungKey() const;
  std::string KornformBerechnungKey() const;

  // Rewrites the number by the decimals code of the single values, or of the
  // result.
  void FormatByDescriptor(std::string& text, bool ergebnisCode) const;
  // A computed result (a mean) formatted by the decimals code of the result.
  std::string FormatErgebnis(double wert) const;

  // What the dialog shows for the criterion.
  bool HasBerechnen() const;
  bool HasKornform() const;
  bool HasKleinerModus() const;
  bool HasZusatz() const;
  // Caption of the extra combo ("Prüfflüssigkeit:" and the others) and the
  // key of its remembered entries.
  std::string ZusatzCaption() const;
  std::string ZusatzKey() const;
  // The default remark list of the combo for criterion 79.
  static const std::string& WasserempfindlichkeitBemerkungen();

 protected:
  // The base's part, then the two calculation records.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
};

// The ids 53 to 57 (chlorides, sulfates, total sulfur) with the "<" mode.
bool IsKleinerPruefkriterium(int pruefkriteriumId);
