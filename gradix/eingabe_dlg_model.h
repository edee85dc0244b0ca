#pragma once
// The small input dialogs of the property cells as data: the cell's value
// in, the typed text out, cleaned for the cell (CleanFreitextZeile).
//   "Anwendungsbereiche" (ANW_MOEGLICHKEITEN) and the value dialog "Eingabe"
//     of the undersize and oversize rows: a value with the list of values
//     entered before (remembered under the row's key); the text is stored as
//     typed, blanks included.
//   The text dialog "Eingabe" (ERGAENZENDE_BEZ, SORTENNUMMER): one line,
//     without blanks before and after it.
#include <string>
#include <string_view>

// The remembered-entries key of the value dialog of the row with this code
// ("UNTERK_KL_D_DURCH_2" -> "UNTERKORN_1"); empty for any other code.
std::string EingabeListenName(std::string_view code);

// The remembered texts of "Anwendungsbereiche".
inline constexpr const char* kAnwendungsbereicheListe = "ANWENDUNGSBEREICHE";

class CEingabeDlgModel {
 public:
  // `getrimmt`: the text dialog, whose text loses the blanks around it.
  explicit CEingabeDlgModel(bool getrimmt = false) : getrimmt_(getrimmt) {}

  void LoadFrom(std::string_view wert);
  void StoreTo(std::string& wert) const;

  std::string text;

 private:
  bool getrimmt_;
};
