#pragma once
// The models of the two bases of the result-entry dialogs (CBemDialog and
// CPCDlg1 in veri/dialogs/ui/bem_dialog.h), on the model base of every
// dialog of the lab-number dialog (CPruefDialogModel, pruef_dialog_model.h).
//
// CBemDialogModel: what every result-entry dialog shares: the criterion's
// descriptor line, the remark lines and the title.
// CPCDlg1Model: test month and test grading, and the record every dialog on
// CPCDlg1 writes (BuildResultRecord, veri/dialogs/ergebnis_record.h).
//
// A model overrides TakeAufruf (its base's first, then its own part of the
// call) and Load (the start from the inputs); its StoreTo builds the record
// (BuildResultRecord), calls its base's and adds its calculation records.
#include <string>
#include <vector>

#include "veri/dialogs/pruef_dialog_model.h"

class CBemDialogModel : public CPruefDialogModel {
 public:
  explicit CBemDialogModel(int pruefkriteriumId);
  ~CBemDialogModel() override;

  int maxBemerkungZeilen = 8;
  // The remark lines joined with "|"; each line free of "[", "]" and "|".
  std::string bemerkung;
  // Default entries of the remark combo, separated by "|"; a ";" inside an
  // entry stands for a line break.
  std::string bemerkungVorgaben;
  // From the call.
  std::string pruefkriteriumZeile;

  // Field 3 of the descriptor line: "PC_" + code.
  std::string RecordKey() const;
  // Name, standard, "[unit]" ("[-]" without a unit).
  std::string Title() const;
  // The window title: Title().
  std::string Fenstertitel() const override;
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
  // The base's part of the call, then the descriptor line.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
};

class CPCDlg1Model : public CBemDialogModel {
 public:
  explicit CPCDlg1Model(int pruefkriteriumId);

  // Texts of "Prüfdatum:" (1037) and "Prüfkörnung:" (1038).
  std::string pruefdatum;
  std::string pruefkoernung;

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
  // Called by BuildResultRecord after the standard groups, before the
  // evaluation: a dialog may add or replace groups of `ergebnis`.
  virtual void AppendExtraGroups() {}
};
