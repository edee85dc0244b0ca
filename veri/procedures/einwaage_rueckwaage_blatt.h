#pragma once
// Weighing and back-weighing sheet (C_B_PCDlg_EinwaageRueckwaage): mass
// losses in percent for one to three rows of the mass before (E) and after
// (R) the test: single value (E - R) / E * 100 per row with one decimal, and
// the mean of the rows once every shown row has one (no decimals for id 39,
// one for every other id). The opener chooses the rows and may give a title
// and a one-line description.
// Record: "[" E ";" R ";" ... "]" for each shown row.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_EinwaageRueckwaageModel : public CPCBerDlgModel {
 public:
  static constexpr int kMaxZeilen = 3;

  explicit C_B_PCDlg_EinwaageRueckwaageModel(int pruefkriteriumId);

  struct Zeile {
    std::string einwaage;    // mass before [g]
    std::string rueckwaage;  // mass after [g]
    std::string einzelwert;  // [M-%]
    std::string mittelwert;  // [M-%], the mean of the rows; shown in the last shown row only
  };
  // Edits: row 1 1147 1145 1146 1148, row 2 1410-1413, row 3 1430-1433.
  std::array<Zeile, kMaxZeilen> zeilen;
  // Rows shown, 1 to 3; set by the opener before LoadFrom.
  int zeilenAnzahl = kMaxZeilen;
  // Shown beside "Berechnung:" (1623).
  std::string beschreibung;

  void Recalculate() override;
  // True when every shown row has its single value, so the mean exists.
  bool MeldetErgebnis() const { return !zeilen[0].mittelwert.empty(); }

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
