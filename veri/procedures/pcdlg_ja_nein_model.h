#pragma once
// The model of the verbal result dialog C_PCDlg_ja_nein: a test whose result
// is the answer to a question, the good answer, the bad one or "noch
// unbestimmt". Criteria 60 and 61 (humic acid), 68 and 69 (dicalcium
// silicate and iron disintegration) and 97 (water sensitivity of sand).
//
// Record (built here, not by BuildResultRecord): group 0 "1" once answered,
// else "0"; group 1 designation + "{{ERGAENZENDE_BEZ}}" | month | grading;
// group 2 the verdict, "1" for the good answer, "0" for the bad one, empty
// while undetermined; group 3 the remarks; group 4 the placeholders. The
// requirement list shows the requirements but judges nothing: the outcome is
// "0" (determined) once answered, else "9".
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_ja_neinModel : public CPCDlg1Model {
 public:
  enum Auswahl { kGut = 0, kSchlecht = 1, kUnbestimmt = 2 };

  explicit C_PCDlg_ja_neinModel(int pruefkriteriumId);

  // The chosen radio button (1032 good, 1033 bad, 1034 undetermined).
  int auswahl = kUnbestimmt;

  // The question (1105) and the two answers of the criterion.
  struct Frage {
    const char* frage;
    const char* gut;
    const char* schlecht;
  };
  const Frage& GetFrage() const;
  // The caption of the good answer's button: the answer and "  (somit
  // bestanden)".
  std::string GutText() const;

  // The start: month, grading, remarks, the stored answer, the list.
  void Load() override;
  // The record and evaluated text; the outcome "0" when answered, else "9".
  void StoreTo(PruefErgebnis& ergebnis) override;
  void BuildRecord();
};

// The question of the criterion with the answer of a stored record, as a
// report prints it ("Zerfall festgestellt? Nein"); empty when the record
// holds no answer.
std::string JaNeinAntwortText(int pruefkriteriumId, const std::string& ergebnis);
