#pragma once
// What passes between a result dialog and a calculation sheet it opens
// ("Berechnen"): the sheet's call (BlattAufruf) with the calculation record
// the result dialog holds, and after the sheet's OK its result
// (BlattErgebnis): the record again and the texts of the sheet's cells that
// the result dialog may take as its values (by the table row's condition,
// veri/procedures/berechnungsblaetter.h). A sheet's model derives from
// CBerechnungsblattModel: LoadFrom the call, StoreTo the result. Cancel in a
// sheet changes nothing; the record reaches the lab number only with the
// result dialog's OK.
#include <map>
#include <string>

#include "veri/procedures/berechnungsblaetter.h"
#include "veri/workspace/pruef_dialog_aufruf.h"

// Cells that conditions and openers read: a sheet's mean, "Kornform:" of
// the ballast impact sheet, the share of badly shaped grains of the
// particle-shape sheet.
inline constexpr int kBlattMittel = 1043;
inline constexpr int kBlattKornform = 1165;
inline constexpr int kBlattSchlechtGeformt = 1240;

struct BlattAufruf {
  // The table row: class, template, result cells, condition, mode.
  const Berechnungsblatt* blatt = nullptr;
  int pruefkriteriumId = 0;
  // The calculation record (in).
  std::string berechnung;
  // The opener's window title, which a sheet opened from a result dialog
  // carries.
  std::string titel;
  bool nurLesen = false;
  WerkUmfeld werk;
};

struct BlattErgebnis {
  // The calculation record (out).
  std::string berechnung;
  // The texts of the sheet's cells by control id: at least the table row's
  // result cells, and those of the constants above that the sheet has.
  std::map<int, std::string> zellen;
  // The sheet reports results (the weighing sheet).
  bool meldetWerte = false;

  // The cell's text; empty when the sheet gave none.
  std::string Zelle(int controlId) const;
};

class CBerechnungsblattModel {
 public:
  virtual ~CBerechnungsblattModel();

  // The way in: the record (and criterion id, mode) of the call.
  virtual void LoadFrom(const BlattAufruf& aufruf) = 0;
  // The way out, on the sheet's OK: the record and the result cells.
  virtual void StoreTo(BlattErgebnis& ergebnis) = 0;
};

// Whether the opener takes the sheet's result cells as its values: the table
// row's condition on the result.
bool IsUebernahme(const Berechnungsblatt& blatt, const BlattErgebnis& ergebnis);
