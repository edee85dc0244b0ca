#pragma once
// The models of the two bases of the result-entry dialogs (CBemDialog and
// CPCDlg1 in veri/dialogs/ui/bem_dialog.h).
//
// CBemDialogModel: what every result-entry dialog shares: the criterion's
// descriptor line, the read-only mode, the remark lines and the title.
// CPCDlg1Model: the result record going in and out, test month and test
// grading, and the requirement list that judges the result against every
// specification of the lab number.
//
// One way in and one way out: the view hands the lab-number dialog's call to
// LoadFrom when it opens, and on OK StoreTo gives the result the lab number
// keeps. A model overrides TakeAufruf (its base's first, then its own part of
// the call) and Load (the start from the inputs); its StoreTo builds the
// record (BuildResultRecord), calls its base's and adds its calculation
// records.
#include <string>
#include <vector>

#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"

class CMaterial;

class CBemDialogModel {
 public:
  explicit CBemDialogModel(int pruefkriteriumId);
  virtual ~CBemDialogModel();

  // The way in: TakeAufruf, then Load.
  void LoadFrom(const PruefDialogAufruf& aufruf);
  // The start from the inputs (table tests that set the inputs themselves
  // call it directly).
  virtual void Load() {}
  // The way out: OK of an editable dialog, after the view has put its
  // controls in.
  virtual void StoreTo(PruefErgebnis& ergebnis) = 0;

  int maxBemerkungZeilen = 8;
  int pruefkriteriumId;
  // The remark lines joined with "|"; each line free of "[", "]" and "|".
  std::string bemerkung;
  // Default entries of the remark combo, separated by "|"; a ";" inside an
  // entry stands for a line break.
  std::string bemerkungVorgaben;
  // From the call.
  std::string pruefkriteriumZeile;
  bool nurLesen = false;
  // What the plant gives (remembered entries, data folder).
  WerkUmfeld werk;

  // Field 3 of the descriptor line: "PC_" + code.
  std::string RecordKey() const;
  // Name, standard, "[unit]" ("[-]" without a unit).
  std::string Title() const;
  // The catalogue's long name of the criterion when it differs from the
  // name, else empty.
  std::string LangName() const;

  // The remark lines as the edit shows them: the first maxBemerkungZeilen
  // pieces of `bemerkung`.
  std::vector<std::string> GetBemerkungZeilen() const;
  // Keeps the first maxBemerkungZeilen lines, each made safe for the record.
  void SetBemerkungZeilen(const std::vector<std::string>& zeilen);
  // The remarks as one entry of the remark combo: the lines joined with ";".
  std::string BemerkungAlsEintrag() const;
  // An entry of the remark combo as remark lines (";" breaks the line).
  static std::vector<std::string> EintragAlsZeilen(const std::string& eintrag);

 protected:
  // The descriptor line, the read-only mode and the remembered entries.
  virtual void TakeAufruf(const PruefDialogAufruf& aufruf);
};

class CPCDlg1Model : public CBemDialogModel {
 public:
  explicit CPCDlg1Model(int pruefkriteriumId);

  // The record, evaluated text and outcome code as BuildResultRecord left them.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // In: the stored result record; out: the new one.
  std::string ergebnis;
  // Out: the record per specification with the placeholders filled.
  std::string ergebnisAusgewertet;
  // Out: "0", "1", "2" or "9".
  std::string erfuelltStatus;
  // Texts of "Prüfdatum:" (1037) and "Prüfkörnung:" (1038).
  std::string pruefdatum;
  std::string pruefkoernung;
  // The lab number's material and specifications; not owned.
  const CMaterial* material = nullptr;
  const VorschriftListe* laborVorschriften = nullptr;
  CSollListCtrl_eineAnford sollListe;

  // Keys of the remembered entries of the two combos.
  std::string PruefkoernungKey() const { return "PRUEFKOERNUNG_" + RecordKey(); }
  std::string BemerkungKey() const { return "LASTBEM_" + RecordKey(); }

  // Reads month, grading and remarks from `ergebnis` and loads the
  // requirement list of the criterion.
  void Load() override;

  // Builds ergebnis, ergebnisAusgewertet and erfuelltStatus from the members;
  // the requirement list must have judged the current value already.
  // `werte`: field 3 of group 1; `ergebnisText`: group 2; `tail`: further
  // groups appended unchanged (none when null).
  void BuildResultRecord(bool hatWert, const std::string& werte, const std::string& ergebnisText,
                         const std::string* tail);
  // Fields 0 to 2 of group 1: print designation + "{{ERGAENZENDE_BEZ}}",
  // test month, test grading.
  std::string KopfFelder() const;

 protected:
  // The stored result, material and specifications.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  // Called by BuildResultRecord after the standard groups, before the
  // evaluation: a dialog may add or replace groups of `ergebnis`.
  virtual void AppendExtraGroups() {}
};
