/*
 * Turns the answer to a yes/no question into the stored record and back. Load reads the verdict in
 * group 2 into auswahl, and StoreTo has BuildRecord write it there again before the base's part
 * runs. The question texts come from one lookup by criterion id, which the dialog and the report
 * text share, so both word an answer alike.
 */
#include "veri/procedures/pcdlg_ja_nein_model.h"

#include "veri/dialogs/ergebnis_record.h"

namespace {

const C_PCDlg_ja_neinModel::Frage& FrageDesKriteriums(int id) {
  // Escapes, not _cp: a user literal in a static initializer.
  static const C_PCDlg_ja_neinModel::Frage humus = {"Heller als Farbbezugsl\xF6sung?", "Ja", "Nein"};
  // Here the good answer is "Nein": a stored verdict "1" prints as "Zerfall festgestellt? Nein".
  static const C_PCDlg_ja_neinModel::Frage zerfall = {"Zerfall festgestellt?", "Nein", "Ja"};
  static const C_PCDlg_ja_neinModel::Frage wasser = {"Nicht wasserempfindlich?", "Ja", "Nein"};
  switch (id) {
    case 68:
    case 69:
      return zerfall;
    case 97:
      return wasser;
    default:
      // Any id without a case of its own gets this question, so a new criterion needs its own
      // case.
      return humus;
  }
}

}  // namespace

C_PCDlg_ja_neinModel::C_PCDlg_ja_neinModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

const C_PCDlg_ja_neinModel::Frage& C_PCDlg_ja_neinModel::GetFrage() const {
  return FrageDesKriteriums(pruefkriteriumId);
}

std::string C_PCDlg_ja_neinModel::GutText() const {
  return std::string(GetFrage().gut) + "  (somit bestanden)";
}

void C_PCDlg_ja_neinModel::Load() {
  CPCDlg1Model::Load();
  const std::string urteil = GetErgebnisGruppe(ergebnis, 2);
  // Any text other than exactly "1" or "0", an empty group included, loads as undetermined.
  auswahl = urteil == "1" ? kGut : urteil == "0" ? kSchlecht : kUnbestimmt;
}

void C_PCDlg_ja_neinModel::BuildRecord() {
  // auswahl is a plain int: a value outside the enum counts as unanswered and gives "[0]", an
  // empty verdict and the status "9".
  const bool beantwortet = auswahl == kGut || auswahl == kSchlecht;
  const std::string urteil = auswahl == kGut ? "1" : auswahl == kSchlecht ? "0" : "";
  ergebnis = beantwortet ? "[1]" : "[0]";
  ergebnis += "[" + KopfFelder() + "][" + urteil + "][" + bemerkung + "][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  ergebnisAusgewertet = sollListe.FillNumberedPlatzhalter(ergebnis, "");
  erfuelltStatus = beantwortet ? "0" : "9";
}

void C_PCDlg_ja_neinModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
}

std::string JaNeinAntwortText(int pruefkriteriumId, const std::string& ergebnis) {
  const C_PCDlg_ja_neinModel::Frage& frage = FrageDesKriteriums(pruefkriteriumId);
  const std::string urteil = GetErgebnisGruppe(ergebnis, 2);
  if (urteil != "1" && urteil != "0") return {};
  return std::string(frage.frage) + " " + (urteil == "1" ? frage.gut : frage.schlecht);
}
