#include "veri/dialogs/ergebnis_record.h"

#include "common/record_string.h"

std::string GetErgebnisGruppe(std::string_view ergebnis, int gruppe) {
  return GetEnclosed(ergebnis, '[', ']', gruppe);
}

std::string GetErgebnisFeld(std::string_view ergebnis, int gruppe, int feld) {
  return GetField(GetErgebnisGruppe(ergebnis, gruppe), '|', feld);
}

std::string CombineErfuelltStatus(std::string_view codes) {
  for (char code : {'2', '1', '0'})
    if (codes.find(code) != std::string_view::npos) return std::string(1, code);
  return "9";
}

int GetZeilePruefkriteriumId(std::string_view zeile) {
  return TextToInt(GetField(zeile, '|', 2));
}

std::string GetZeileKey(std::string_view zeile) {
  return GetField(zeile, '|', 3);
}

int GetWerteAnzahl(std::string_view werteFeld) {
  return TextToInt(GetField(werteFeld, ',', 0));
}

std::string GetWerteDezimalCode(std::string_view werteFeld) {
  return GetField(werteFeld, ',', 1);
}
