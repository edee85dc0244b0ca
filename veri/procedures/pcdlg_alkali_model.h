#pragma once
// The model of the alkali-reactivity and petrography result dialog
// (C_PCDlg_alkali) of the criteria 63 (alkali-silica reactivity,
// Alkali-Richtlinie) and 64 (petrographic description, DIN EN 932-3).
//
// Id 63: the actual value is typed as text with notes. The alkali-sensitive
// constituents behind it are either typed as summary values in the input
// sheet or computed from weighings in the evaluation sheet; both sheets
// work on one input record, kept with the evaluation sheet's text in the
// result record together with the way the values were obtained (the mode).
// Id 64 (petrography mode): only the notes.
// The requirement list judges "1" when the dialog has its result (the
// actual value, in petrography mode the notes), else nothing.
//
// Record (BuildResultRecord): group 0 "1" with a result; group 1
// designation, month, grading, the notes ("{{CR}}" for line breaks) and the
// actual value; group 2 empty; group 3 the remarks; group 4 the
// placeholders; group 5 the mode; group 6 the input record; group 7 the
// evaluation text.
#include <string>
#include <string_view>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

class C_PCDlg_alkaliModel : public CPCDlg1Model {
 public:
  // How the alkali-sensitive constituents were obtained.
  enum Modus {
    kKeinModus = 0,  // none chosen (stored so by older versions)
    kStandard = 1,   // the actual value typed
    kEingetragen = 2,
    kBerechnet = 3,
  };

  explicit C_PCDlg_alkaliModel(int pruefkriteriumId);

  // The criteria of the dialog.
  static constexpr int kAlkaliId = 63;
  static constexpr int kPetrographieId = 64;
  // What a report prints of the dialog's record: the actual value, for
  // the petrography the notes (their line breaks as blanks).
  static std::string DruckText(std::string_view ergebnis, int pruefkriteriumId);

  // Id 63: the "AUSWAAGEN" list of the lab number's grading curve; set by
  // the opener, kept for the record's readers.
  std::string auswaagen;
  // The input record (both sheets) and the evaluation sheet's text.
  std::string eingabeDaten;
  std::string auswertungText;
  // "Istwert:" (1107), trimmed.
  std::string istwert;
  // "Anmerkungen:" (8001), line breaks as "{{CR}}".
  std::string anmerkungen;
  // Set by the opener for id 64.
  bool petrographie = false;
  int modus = kStandard;

  // OnInitDialog: the base's load, notes, actual value, mode, input record
  // and evaluation text from `ergebnis`; then Recalculate.
  void Load() override;
  // Judges "1" when the dialog has its result, else an empty text.
  void Recalculate();
  // OK: recalculates and builds the record.
  void BuildRecord();
  // BuildRecord and the base's result.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // The notes as typed (line breaks CR LF) and back.
  std::string AnmerkungenText() const;
  void SetAnmerkungenText(const std::string& text);

  // "Standard" (4005) and the modes the sheets leave.
  void SetMode(int neuerModus) { modus = neuerModus; }
  // What the mode leaves available: the actual value (1107) in mode 1,
  // "Werte eintragen" (4003) in modes 1 and 2, "Werte berechnen" (4004) in
  // modes 1 and 3. In petrography mode all of them are hidden.
  bool IstwertAktiv() const { return modus == kStandard; }
  bool EintragenAktiv() const { return modus == kStandard || modus == kEingetragen; }
  bool BerechnenAktiv() const { return modus == kStandard || modus == kBerechnet; }

  // "Werte eintragen" (4003): the input sheet on the input record; after
  // OK the mode is 2.
  BlattAufruf WerteEintragen(const BlattStarter& starten);
  // "Werte berechnen" (4004): the evaluation sheet on the evaluation text;
  // after OK it also writes its results into the input record and the mode
  // is 3.
  BlattAufruf WerteBerechnen(const BlattStarter& starten);

 protected:
  // The base's part of the call, then the weighings (63) and the mode (64).
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;

 private:
  bool HatErgebnis() const;
};
