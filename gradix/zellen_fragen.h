#pragma once
// Property cells edited by a question instead of a dialog: Yes stores the
// row's answer, No an empty value, Cancel keeps the cell.
//
// The rows of the physics list whose criterion has no categories ask
// whether the property is only to be determined: "Istwert/Zustand
// ermitteln?" (the petrographic description: "Texteingabe ermöglichen?"),
// the question being also the title of its box; Yes stores
// "||NURERMITTELN|NURERMITTELN|".
#include <string>
#include <string_view>

// Asks; true when the cell is to take `wert` (Yes or No).
bool FrageZelle(std::string_view frage, std::string_view titel, std::string_view jaWert, std::string& wert);

// The question of a physics row without categories.
std::string NurErmittelnFrage(int kriteriumId);
bool FrageNurErmitteln(int kriteriumId, std::string& wert);
