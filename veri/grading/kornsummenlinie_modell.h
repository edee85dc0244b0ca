#pragma once
// The grain-size distribution dialog as plain C++ (the Qt dialog
// CGeo_KornsummenlinieDlg is its view): the sieve analysis of one lab
// number, entered as the dry sample mass and the mass retained in each
// fraction of the material's sieve set; the retained and passing
// percentages; the grading chart with the limits of the chosen
// specification; the requirement list of that specification; the eleven
// characteristic values and the choice of those that go into the report.
//
// Use: LoadFrom the lab-number dialog's call (MakeKornsummenlinieAufruf),
// then after every change of a mass or of the dry mass Recalculate;
// SelectVorschrift, SetKeinUeberkorn and SetKennwertDruck for the other
// controls. Every change re-evaluates the chart (Chart(), the characteristic
// values, the fines and the marks of the shown specification). StoreTo gives
// everything the lab number stores; StoreKornsummenlinie stores it.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/value_list.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/grading/anforderungen.h"
#include "veri/grading/kennwerte.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/siebanalyse.h"
#include "veri/grading/siebkurve.h"
#include "veri/grading/vse_modell.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

class CLaborNr;

class CGeo_KornsummenlinieModel {
 public:
  static constexpr int kZeilen = kornsummenlinie::kZeilen;

  // One row of the table as its controls show it.
  struct Zeile {
    std::string beschriftung;  // fraction of the row; "Summe:" for the sum row
    std::string auswaage;      // g
    std::string rueckstand;    // retained M.-%
    std::string durchgang;     // passing M.-%
  };

  // The way in: the inputs from the call, then Init.
  void LoadFrom(const PruefDialogAufruf& aufruf);
  // The way out, on OK: Ok().
  void StoreTo(kornsummenlinie::Ergebnis& ergebnis);

  // Inputs, set by LoadFrom (table tests set them and call Init). Material
  // and specifications are not owned.
  const CMaterial* material = nullptr;
  const VorschriftListe* vorschriften = nullptr;
  Nennkornsiebe nennkornsiebe;
  std::string dataPath;        // the data folder, for the default print choice
  std::string laborNrCaption;  // the lab-number dialog's caption, for the title
  // In and out: the lab number's "KORNSUMMENLINIE" and
  // "KORNSUMMENLINIE_KENNWERTAUSWAHL".
  std::string record;
  std::string kennwertAuswahl;

  // The start of the dialog: the print choice (the default file when the
  // lab number has none), the rows of the sieve set with the stored masses,
  // the first computation (the dry mass becomes the sum of the stored
  // masses) and the stored specification.
  void Init();

  // The dialog's title: "Korngrößenverteilung: " and the lab number's caption.
  std::string Caption() const;

  // Fraction rows in use (the sum row not counted); the sum row has this index.
  int RowCount() const { return rowCount; }
  int SummenZeile() const { return rowCount; }
  // Whether the row's mass can be typed (not row 0, not the sum row, not
  // beyond it); whether the row is shown at all and its passing cell.
  bool IsMasseEditierbar(int row) const { return row > 0 && row < rowCount; }
  bool IsZeileSichtbar(int row) const { return row <= rowCount; }
  bool IsDurchgangSichtbar(int row) const { return row < rowCount; }

  std::array<Zeile, kZeilen> zeilen;
  std::string trockenmasse;  // dry sample mass, g
  std::string gewaschen;     // dry washed sample mass, g (read-only)

  // After a mass or the dry mass was left: rounds the masses to 1 decimal
  // ("," read as "."), gives empty fine fractions and empty fractions below
  // a filled one "0.0", computes the percentages and re-evaluates.
  void Recalculate();

  // The specifications as the choice shows them ("NAT / EURO / field").
  std::vector<std::string> VorschriftTexte() const;
  // -1 when none is chosen.
  int GetVorschriftIndex() const { return vorschriftIndex; }
  const std::string& GetVorschriftId() const { return vorschriftId; }
  // Shows the specification (index out of range: none).
  void SelectVorschrift(int index);

  bool GetKeinUeberkorn() const { return keinUeberkorn; }
  void SetKeinUeberkorn(bool flag);

  // Print choice of characteristic-value row 0 .. 10.
  bool IsKennwertGewaehlt(int row) const;
  void SetKennwertDruck(int row, bool checked);
  // "Als Standard übern.": writes the print choice as the default of new
  // lab numbers. A failed write is told to the user; false then.
  bool AlsStandard();
  // The value text of characteristic-value row 0 .. 10.
  std::string KennwertText(int row) const { return kennwerte.GetText(row); }

  // The chart of the shown specification, as last evaluated.
  const CLogDia_generic& Chart() const { return chart; }
  void PaintChart(Canvas& canvas, const RectF& rect, double unitsPerMm) const;

  CSollListCtrl_eineVorsch& Liste() { return liste; }
  const CSollListCtrl_eineVorsch& Liste() const { return liste; }
  const std::string& Feinanteil() const { return feinanteil; }
  const std::map<std::string, std::string>& Dreiecke() const { return dreieckeTexte; }
  // The limit marks of the grading-curve editor, of the last evaluation.
  const std::vector<VSE_DREIECK>& EditorDreiecke() const { return editorDreiecke; }
  bool HatErgebnis() const { return analyse.HatErgebnis(); }

  // The grading-curve editor (a click on the chart with Shift and Alt), only
  // on a typed dry mass: the sieves of the set with the passing of their
  // rows and the marks of the last evaluation.
  bool CanEditorOeffnen() const { return !trockenmasse.empty(); }
  VseAufruf EditorAufruf() const;
  // The edited curve taken back: the fractions beside a moved point get the
  // masses of their new share of the dry mass, then all is recalculated.
  void EditorUebernehmen(const VseAufruf& vorher, const VseAufruf& nachher);

  // OK: recalculates (a value confirmed with Enter is in), stores the rows
  // in the record, judges every specification and builds what the lab
  // number keeps: the marks of every specification shown (none without
  // one), the composition table of the first specification whose target
  // curve is of type 0/32, 0/45 or 0/56. Afterwards the list shows the last
  // specification.
  kornsummenlinie::Ergebnis Ok();

 private:
  // The arithmetic of Recalculate, without the evaluation.
  void Berechnen();
  std::vector<KornZeile> FraktionsZeilen() const;
  // The evaluation of the chart: model, curve, actual values, marks,
  // characteristic values, fines and the marks text of the specification.
  void Auswerten();

  int rowCount = 0;
  StringMap recordMap;
  Siebanalyse analyse;
  CSiebkurve kurve;
  CKornKennwerte kennwerte;
  CSollListCtrl_eineVorsch liste;
  CLogDia_generic chart;
  std::vector<VSE_DREIECK> editorDreiecke;
  std::map<std::string, std::string> dreieckeTexte;
  std::string feinanteil = "-1.0";
  int vorschriftIndex = -1;
  std::string vorschriftId;
  bool keinUeberkorn = false;
};

// The call of the button "Korngrößenverteilung": "KORNSUMMENLINIE" as the
// result record and "KORNSUMMENLINIE_KENNWERTAUSWAHL" as a record of its own.
PruefDialogAufruf MakeKornsummenlinieAufruf(const CLaborNr& record, bool nurLesen, const WerkUmfeld& werk);

// Stores the results of a confirmed dialog into the lab number in their
// order, with the status, and saves it (SaveLaborNrChange: a failed write
// leaves the record as it was and is told, to `fehler` when given).
bool StoreKornsummenlinie(CLaborNr& record, const kornsummenlinie::Ergebnis& ergebnis, std::string* fehler = nullptr);
