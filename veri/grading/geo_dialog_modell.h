#pragma once
// The common part of the models of the geometric property dialogs that the
// lab-number dialog opens from its buttons: particle shape, flakiness, shell
// content, crushed surfaces, flow coefficient and constituents.
//
// One way in and one way out, as every result dialog: the view hands the
// lab-number dialog's call to LoadFrom when it opens (the stored result
// record, the calculation records of the button, the read-only mode, the
// lab number's material and specifications), and on OK StoreTo gives what
// the lab number keeps: the new result record, the record once per
// specification with its placeholders filled, the outcome code and the
// calculation records with the dialog's values. A model overrides
// TakeAufruf (the base's first), Load (the start from the inputs) and
// BuildErgebnis (the record from the members).
//
// The records of these tests are "@" lists; typed texts go into them
// through GeoFeldText.
#include <string>
#include <string_view>
#include <vector>

#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"

class CMaterial;

class CGeoDialogModel {
 public:
  virtual ~CGeoDialogModel();

  // The way in: TakeAufruf, then Load.
  void LoadFrom(const PruefDialogAufruf& aufruf);
  // The start from the inputs; the base sets up the requirement list (table
  // tests that set the inputs themselves call it directly).
  virtual void Load();
  // The way out: OK of an editable dialog, after the view has put its
  // controls in. Builds the record (BuildErgebnis) and hands it back.
  void StoreTo(PruefErgebnis& ergebnis);

  const int pruefkriteriumId;
  // The material's key of the requirement the list judges against; empty
  // for a dialog that judges by itself (the constituents).
  const std::string anforderungKey;

  bool nurLesen = false;
  // The lab number's caption, for the titles.
  std::string caption;
  // The key of the result record in the lab number ("KORNFORM").
  std::string key;
  // In: the stored result record; out: the new one.
  std::string ergebnis;
  // Out: the record per specification with the placeholders filled.
  std::string ergebnisAusgewertet;
  // Out: "0", "1", "2" or "9".
  std::string erfuelltStatus;
  // The lab number's material and specifications; not owned.
  const CMaterial* material = nullptr;
  const VorschriftListe* vorschriften = nullptr;
  // One row per specification with a requirement for the test.
  CSollListCtrl_eineAnford sollListe;

 protected:
  CGeoDialogModel(int pruefkriteriumId, std::string anforderungKey);

  // The record, material, specifications, read-only mode and the calculation
  // records of the call.
  virtual void TakeAufruf(const PruefDialogAufruf& aufruf);
  // ergebnis, ergebnisAusgewertet and erfuelltStatus from the members; the
  // calculation records through SetBerechnung.
  virtual void BuildErgebnis() = 0;

  // The value of a calculation record of the call (empty when the call has
  // none) and the value it is given back with.
  std::string Berechnung(const std::string& satzKey) const;
  void SetBerechnung(const std::string& satzKey, const std::string& wert);
  // The dialogs with a sheet of their own (particle shape, flakiness,
  // crushed surfaces): the sheet's record under key + "_B" and the
  // "Berechnen" flag under key + "_B_BOOL" ("1" or "0").
  void TakeBlattSaetze(std::string& berechnung, bool& berechnen) const;
  void SetBlattSaetze(const std::string& berechnung, bool berechnen);

  // The record filled once per row of the list and the list's outcome code.
  void FillFromSollListe(const std::string& record);

 private:
  std::vector<BerechnungsSatz> berechnungen_;
};

// A typed text made safe for an "@" record that is stored per specification:
// "@", the byte 0xBF and line breaks become blanks.
std::string GeoFeldText(std::string_view text);

// Sub-value n of an "@" record; empty when it is missing.
std::string GeoFeld(std::string_view record, int n);
