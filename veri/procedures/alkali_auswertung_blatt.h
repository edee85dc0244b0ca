#pragma once
// Alkali evaluation sheet (CPcDlg_B_AlkaliRech): the weighings of the test
// for alkali-sensitive constituents per grain class (1/2 to 16/32), the
// shares, flint density, reactive flint and the alkali-sensitivity classes
// computed from them (alkali_auswertung.h).
//
// Its record is the evaluation text: for every non-empty cell
// "M<class><row>:<value>|" with the class index 0-4 and the row 00-20
// ("M212" is row 12 of 4/8), and "M5<nn>:X|" for the class marks 0-29.
// Readers look pairs up by key; a later key wins.
// At OK it also writes its results into the input record of the input sheet
// (alkali_eingabe_blatt.h), so that sheet shows them: only cells that hold
// data, so typed values of that sheet stay where this one has none.
//
// The 43 exchange cells (AlkaliAustauschZellen) are also one spreadsheet
// row: copied as their texts each followed by a tab, pasted from a row split
// at tabs.
#include <string>
#include <string_view>
#include <vector>

#include "veri/dialogs/pcberdlg_model.h"
#include "veri/procedures/alkali_auswertung.h"

class CPcDlg_B_AlkaliRechModel : public CPCBerDlgModel {
 public:
  explicit CPcDlg_B_AlkaliRechModel(int pruefkriteriumId);

  AlkaliAuswertung daten;

  // Evaluates (Evaluate of the data).
  void Recalculate() override;

  // Control id of the grid cell (class, row); of class mark m: 3260 + m.
  static int ZellenId(int klasse, int zeile);
  static int MarkenId(int marke) { return 3260 + marke; }
  // Whether the cell is typed by the user (all others are computed).
  static bool IsEingabe(int klasse, int zeile);
  // The control ids of the exchange cells whose orange mark changed since
  // the last call (the view repaints them).
  std::vector<int> NimmGeaenderteMarkierungen();
  bool IsMarkiert(int id) const;

  // The exchange cells as one spreadsheet row: 43 texts, each followed by
  // a tab (an empty sheet gives 43 tabs).
  std::string ZwischenablageZeile() const;
  // Pastes a spreadsheet row (Windows-1252): the first line, split at tabs;
  // field i goes into exchange cell i, missing fields empty their cells,
  // fields beyond the 43rd are dropped. No evaluation: it runs when a cell
  // is left (or at OK).
  void ZwischenablageEinfuegen(std::string_view text);

  // The results into the input record (format of the input sheet): masses
  // and shares, the opal share, softened grains, flint density, reactive
  // flint and W_50+F, and the classes of the grain classes that have
  // marks. Empty cells leave their place in the record as it is.
  void WriteEingabeDaten(std::string& eingabeDaten) const;

 protected:
  void ReadRecord(std::string_view auswertungText) override;
  std::string BuildRecord() const override;
};
