#include "gradix/werkt_kornzusammensetzung.h"

#include <map>

#include "common/record_string.h"

std::vector<WerktypSiebzeile> WerktypZeilen(std::string_view siebturm, std::string_view wert) {
  std::map<std::string, std::string> durchgaenge;
  for (int n = 0;; ++n) {
    std::string eintrag = GetField(wert, '|', n);
    if (eintrag.empty()) break;
    durchgaenge[GetField(eintrag, ' ', 0)] = GetField(eintrag, ' ', 1);
  }
  std::vector<WerktypSiebzeile> zeilen;
  for (int n = 0;; ++n) {
    std::string sieb = GetField(siebturm, ' ', n);
    if (sieb.empty()) break;
    auto it = durchgaenge.find(sieb);
    zeilen.push_back({sieb, it == durchgaenge.end() ? std::string() : it->second});
  }
  return zeilen;
}

std::string FormatWerktypWert(const std::vector<WerktypSiebzeile>& zeilen) {
  std::string wert;
  for (const WerktypSiebzeile& zeile : zeilen) {
    if (zeile.durchgang.empty()) continue;
    if (!wert.empty()) wert += "|";
    wert += zeile.sieb + " " + zeile.durchgang;
  }
  return wert;
}

std::string NormalisiereDurchgang(std::string_view text) {
  std::string durchgang = ReplaceAllCopy(ReplaceAllCopy(text, ",", "."), "|", " ");
  TrimText(durchgang);
  return durchgang;
}

std::string FormatWerktypKornzusammensetzung(std::string_view wert) {
  std::string text;
  for (int n = 0;; ++n) {
    std::string eintrag = GetField(wert, '|', n);
    if (eintrag.empty()) break;
    text += ReplaceAllCopy(eintrag, " ", "/") + "%,  ";
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
  return text;
}

void CWerktKornzusammensetzModel::Uebernehmen(int row, std::string_view durchgang) {
  if (row < 0 || row >= static_cast<int>(zeilen.size())) return;
  zeilen[static_cast<size_t>(row)].durchgang = NormalisiereDurchgang(durchgang);
}
