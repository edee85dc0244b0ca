#pragma once
// The base of the sheets whose calculation record is a table: for each row,
// in order, each cell followed by "@", then "|". A sheet of r rows of n cells
// always writes r "|" and r * n "@"; a record with fewer rows or cells reads
// the missing ones as empty.
//
// Inputs are rounded in place (RoundInputValue: trimmed, moved 1e-9 away from
// zero, printed with the cell's decimals; an empty cell stays empty and
// counts 0). A computed cell is shown (FormatPositiveOrEmpty) when its value
// is above 0 and finite, else it stays empty; the value used further on is
// that of the shown text. A mean takes only the results that are shown.
#include <string>
#include <vector>

#include "veri/dialogs/pcberdlg_model.h"

class CTabellenBlattModel : public CPCBerDlgModel {
 public:
  // Cell `zelle` of row `zeile` of the record.
  std::string& TabellenZelle(size_t zeile, size_t zelle) { return tabelle[zeile][zelle]; }
  const std::string& TabellenZelle(size_t zeile, size_t zelle) const { return tabelle[zeile][zelle]; }

 protected:
  // `zellenJeZeile`: the number of cells of each row of the record.
  CTabellenBlattModel(BlattArt art, int pruefkriteriumId, std::vector<int> zellenJeZeile);

  // The cells row by row, all stored in the record.
  std::vector<std::vector<std::string>> tabelle;

  // Registers the cells of one row with the control ids of the template;
  // an id 0 leaves the cell without a control (kept in the record only).
  // `eingaben` lists the cells (indexes) that are typed.
  void AddZeile(size_t zeile, const std::vector<int>& ids, const std::vector<size_t>& eingaben);

  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
