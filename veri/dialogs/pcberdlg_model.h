#pragma once
// The model of a calculation sheet: a modal form that takes the raw readings
// of a test (masses, readings per trial) and computes values from them. Its
// readings live between visits in one text, the calculation record, which the
// opening result dialog keeps and the lab number stores under the record key
// followed by "_BERECHNUNG" (or a variant, berechnungsblaetter.h).
//
// Every sheet, whatever dialog opens it, keeps this contract:
//   LoadFrom(record)  the readings from the record, then Recalculate
//   Recalculate()     every derived cell from the inputs (the view runs it
//                     when an input loses the focus)
//   StoreTo(record)   OK: recalculates first, so a value confirmed with Enter
//                     counts, then writes the record
// Cancel calls nothing: the opener keeps its values and its record. After OK
// the opener takes the record back and copies result cells, named by their
// control ids, into its own values (RunBerechnungsblatt below; the result
// dialogs' openers in berechnungsblatt_aufruf.h).
// Sheets show no messages and refuse no input: a text that is no number
// counts as 0, a result that cannot be computed stays empty.
// Every sheet has this model as its base, also those whose form derives from
// a plain dialog or from CWwDialog: those bases hold no logic of their own.
//
// Adding a sheet:
//   1. Its model in veri/procedures/<name>_blatt.h/.cpp, derived from
//      CPCBerDlgModel: the cells as std::string members, each registered in
//      the constructor with its control id (AddZelle); ReadRecord,
//      Recalculate and BuildRecord. Numbers go through common/numbers.h,
//      free texts into the record through CleanRecordText. A sheet whose
//      record is a table of "|" rows of "@" cells derives from
//      CTabellenBlattModel (tabellen_blatt.h), which reads and writes it.
//   2. One case in MakeBerechnungsblattModel (berechnungsblatt_aufruf.cpp).
//      The sheet's row of the dispatch table (berechnungsblaetter.cpp)
//      already names its kind, the cells the opener takes and when.
//   3. A table test of its figures (tests/veri/procedures/).
//   4. Its view: the controls named by the cells' control ids, bound through
//      Zellen(), and one case in the view's sheet starter.
// The sheets of the geometric dialogs live in veri/grading (geo_blatt.h) and
// keep the same contract.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The kinds of sheet: which model (and view) a sheet is.
enum class BlattArt {
  Schlagversuch,           // CSchlagversuchDlg: impact test on chippings
  LASplittSchotter,        // Los Angeles coefficient and methylene blue
  Schotterschlag,          // impact test on ballast
  Hohlraumgehalt,          // void content
  RingKugel,               // ring and ball
  FuellerWassergehalt,     // water content of filler
  EinwaageRueckwaage,      // weighing and back-weighing
  GrobeOrgVerunr,          // coarse organic impurities
  Polieren,                // polished-stone value
  DreiRohWasser,           // particle density and water absorption, pycnometer
  Schuettdichte,           // bulk density
  FuellerWasserloes,       // water solubility of filler
  RohdichteFueller,        // particle density of filler
  WasserempfFueller,       // water sensitivity of filler
  RohdichteStandard,       // particle density
  Verschleiss,             // wear
  WasseraufnVerwitterung,  // water absorption as a weathering test
  Glueverlust,             // loss on ignition
  Kornform,                // particle shape ("Berechnen" beside "Kornform")
  // Sheets that other dialogs open, outside this table.
  DreiRohWassKorb,  // particle density and water absorption, wire basket
  Muschelgehalt,    // shell content
  Frost,            // mass losses by freezing and thawing
  AlkaliEin,        // alkali-sensitive constituents, summary values typed
  AlkaliRech,       // alkali-sensitive constituents, evaluated from weighings
  Schuettelabrieb,  // shaking abrasion, one series
  // The sheets of the geometric dialogs (veri/grading), opened by them.
  GeoKornform,           // shape index
  GeoPlattigkeit,        // flakiness index
  GeoBruchflaechigkeit,  // crushed surfaces
};

// One cell of a sheet: its control id and its text; inputs are typed, the
// other cells are computed and shown read-only.
struct BlattZelle {
  int id;
  std::string* text;
  bool eingabe;
};

class CPCBerDlgModel {
 public:
  CPCBerDlgModel(BlattArt art, int pruefkriteriumId);
  virtual ~CPCBerDlgModel();
  // The cells point into the model.
  CPCBerDlgModel(const CPCBerDlgModel&) = delete;
  CPCBerDlgModel& operator=(const CPCBerDlgModel&) = delete;

  const BlattArt art;
  const int pruefkriteriumId;
  // The window title; the opener sets it (the result dialog's title, for
  // the sheets it opens as their parent).
  std::string titel;

  void LoadFrom(std::string_view berechnung);
  virtual void Recalculate() = 0;
  void StoreTo(std::string& berechnung);

  // Every cell in control order of the template.
  const std::vector<BlattZelle>& Zellen() const { return zellen; }
  // The text of the cell; empty for an id the sheet does not have.
  const std::string& Zelle(int id) const;
  // Sets a cell as typed (the view and tests); an unknown id is ignored.
  void SetZelle(int id, std::string_view text);
  // Whether the id is a typed cell; false for a computed or an unknown one.
  bool IstEingabe(int id) const;

 protected:
  void AddZelle(int id, std::string& text, bool eingabe);
  // The inputs from the record; missing fields read as empty.
  virtual void ReadRecord(std::string_view berechnung) = 0;
  // The record from the cells as they stand.
  virtual std::string BuildRecord() const = 0;

  // Field `feld` (";") of group `gruppe` ("[...]") of a record; empty when
  // either is missing.
  static std::string RecordFeld(std::string_view berechnung, int gruppe, int feld);

 private:
  std::vector<BlattZelle> zellen;
};

// Shows the sheet modally on its model (LoadFrom has run); true when the
// user confirmed it with OK, the controls' texts then being in the model.
// The views give the starter; tests give one that types readings.
using BlattStarter = std::function<bool(CPCBerDlgModel&)>;

// Runs the sheet on the record: LoadFrom, the starter, on OK StoreTo into
// the record. True on OK; on Cancel (or without a starter) the record is
// unchanged.
bool RunBerechnungsblatt(CPCBerDlgModel& blatt, std::string& berechnung, const BlattStarter& starten);
