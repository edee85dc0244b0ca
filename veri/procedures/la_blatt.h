#pragma once
// Los Angeles and methylene-blue sheet (C_B_PCDlg_LASplittSchotter): one row.
//   Los Angeles (15, 25 and the heat and sunburn ids 17, 19, 27): the test
//     portion E and the mass R retained on the 1,6 mm sieve give
//     LA = (E - R) / E * 100, one decimal as the single value, none as the
//     actual value.
//   Methylene blue: the quantity E, rounded to whole grams, gives E / 20
//     (id 2) or E / 3 (ids 73, 93) as the single value; R is not used.
// Record: "[" E ";" R "]".
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_LASplittSchotterModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_LASplittSchotterModel(int pruefkriteriumId);

  std::string einwaage;    // E (1033)
  std::string rueckstand;  // R (1034)
  std::string einzelwert;  // single value (1035), what the opener takes
  std::string istwert;     // actual value (1036)

  void Recalculate() override;

  // Ids 2, 73 and 93: R is disabled and the captions change.
  bool IsMethylenblau() const;
  // Captions of the header row (1006, 1145, 1146, 1147) and the formula
  // (1150).
  struct Beschriftung {
    std::string einwaage, rueckstand, einzelwert, istwert, formel;
  };
  Beschriftung Beschriftungen() const;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
