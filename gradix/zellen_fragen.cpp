#include "gradix/zellen_fragen.h"

#include "common/messages.h"
#include "common/text_literal.h"
#include "gradix/kategorie_datenbank.h"

namespace {

// "Petrographische Beschreibung": the text is written in the lab.
constexpr int kPetrographischeBeschreibung = 64;

}  // namespace

bool FrageZelle(std::string_view frage, std::string_view titel, std::string_view jaWert, std::string& wert) {
  switch (ShowMessage(frage, MsgIcon::Question, MsgButtons::YesNoCancel, titel)) {
    case MsgAnswer::Yes:
      wert = jaWert;
      return true;
    case MsgAnswer::No:
      wert.clear();
      return true;
    default:
      return false;
  }
}

std::string NurErmittelnFrage(int kriteriumId) {
  return kriteriumId == kPetrographischeBeschreibung ? "Texteingabe ermöglichen?"_cp : "Istwert/Zustand ermitteln?";
}

bool FrageNurErmitteln(int kriteriumId, std::string& wert) {
  const std::string frage = NurErmittelnFrage(kriteriumId);
  return FrageZelle(frage, frage, kNurErmittelnWahl, wert);
}
