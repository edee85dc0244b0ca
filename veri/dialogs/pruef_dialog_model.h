#pragma once
// The model base of every dialog the lab-number dialog opens on a result of
// the lab number: the result dialogs of the criterion lists (CBemDialogModel
// and CPCDlg1Model, bem_dialog_model.h) and the property dialogs of its
// buttons (the geometric properties and the remark, veri/grading).
//
// One way in and one way out: the view hands the lab-number dialog's call to
// LoadFrom when it opens (TakeAufruf takes what the call brings, Load starts
// the dialog from it), and on OK StoreTo gives what the lab number keeps: the
// new result record, the record once per specification with its placeholders
// filled, the outcome code and the call's calculation records with the
// dialog's values. A model overrides TakeAufruf (its base's first, then its
// own part of the call), Load and StoreTo (its record, then its base's).
#include <string>
#include <vector>

#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"

class CMaterial;

class CPruefDialogModel {
 public:
  virtual ~CPruefDialogModel();

  // The way in: TakeAufruf, then Load.
  void LoadFrom(const PruefDialogAufruf& aufruf);
  // The start from the inputs (table tests that set the inputs themselves
  // call it directly).
  virtual void Load() {}
  // The way out: OK of an editable dialog, after the view has put its
  // controls in. The base hands back the record, the evaluated text, the
  // outcome code and the calculation records (SetBerechnung).
  virtual void StoreTo(PruefErgebnis& ergebnis);

  // The dialog's window title; empty: the dialog keeps its own. The base's:
  // the criterion's name, standard and unit with the lab number's caption
  // (FormatDialogLabNrTitel).
  virtual std::string Fenstertitel() const;

  int pruefkriteriumId;
  // From the call.
  bool nurLesen = false;
  // What the plant gives (remembered entries, data folder).
  WerkUmfeld werk;
  // The lab number's caption, for the titles.
  std::string caption;
  // The key of the result record in the lab number ("PC_LA_SPLITT", "KORNFORM").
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
  // One row per specification with a requirement for the criterion.
  CSollListCtrl_eineAnford sollListe;

 protected:
  explicit CPruefDialogModel(int pruefkriteriumId);

  // The read-only mode, what the plant gives, the caption, the key, the
  // stored result, material, specifications and calculation records.
  virtual void TakeAufruf(const PruefDialogAufruf& aufruf);

  // The value of a calculation record of the call (empty when the call has
  // none) and the value it is given back with.
  std::string Berechnung(const std::string& satzKey) const;
  void SetBerechnung(const std::string& satzKey, const std::string& wert);

 private:
  std::vector<BerechnungsSatz> berechnungen_;
};
