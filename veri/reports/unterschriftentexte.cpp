#include "veri/reports/unterschriftentexte.h"

#include <algorithm>

#include "common/aufgegeben.h"
#include "common/case_folding.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"

std::string UnterschriftentextePfad(const std::string& dataPath) {
  return dataPath + "/#daten/#unterschriftentexte";
}

std::vector<std::string> ParseUnterschriftentexte(std::string_view text) {
  std::vector<std::string> texte;
  for (const std::string& line : platform::SplitLines(text))
    if (std::string item = GetEnclosed(line, '[', ']', 0); !item.empty()) texte.push_back(std::move(item));
  return texte;
}

UnterschriftenDatei ReadUnterschriftentexte(const std::string& path, std::vector<std::string>& texte) {
  texte.clear();
  std::string text;
  if (!platform::ReadTextFile(path, text))
    return platform::FileExists(path) || platform::DirectoryExists(path) ? UnterschriftenDatei::Unlesbar
                                                                         : UnterschriftenDatei::Fehlt;
  texte = ParseUnterschriftentexte(text);
  return UnterschriftenDatei::Gelesen;
}

std::string FormatUnterschriftentexte(const std::vector<std::string>& texte) {
  std::string text;
  for (const std::string& t : texte) text += "[" + t + "]\n";
  return text;
}

bool WriteUnterschriftentexte(const std::string& path, const std::vector<std::string>& texte) {
  return platform::WriteTextFileAtomically(path, FormatUnterschriftentexte(texte));
}

void SortUnterschriftentexte(std::vector<std::string>& texte) {
  std::stable_sort(texte.begin(), texte.end(),
                   [](const std::string& a, const std::string& b) { return CompareNoCaseCp1252(a, b) < 0; });
}

std::string JoinUnterschrift(const std::array<std::string, 3>& zeilen) {
  std::array<std::string, 3> clean = zeilen;
  for (std::string& line : clean) {
    // A line break pasted into a line would end the text's line in the file.
    LineBreaksToBlanks(line);
    ReplaceAll(line, "/", " ");
    ReplaceAll(line, "[", "(");
    ReplaceAll(line, "]", ")");
  }
  return clean[0] + " / " + clean[1] + " / " + clean[2];
}

std::array<std::string, 3> SplitUnterschrift(std::string_view text) {
  return {TrimmedCopy(GetField(text, '/', 0)), TrimmedCopy(GetField(text, '/', 1)),
          TrimmedCopy(GetField(text, '/', 2))};
}

UnterschriftenDatei CUnterschTexte::Load() {
  const UnterschriftenDatei result = ReadUnterschriftentexte(path_, texte);
  unlesbar_ = result == UnterschriftenDatei::Unlesbar;
  SortUnterschriftentexte(texte);
  auswahl = -1;
  return result;
}

void CUnterschTexte::Neu(const std::string& text) {
  const int position = Ausgewaehlt() ? auswahl : 0;
  texte.insert(texte.begin() + position, text);
  auswahl = position;
}

void CUnterschTexte::Aendern(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(texte.size())) return;
  texte[static_cast<size_t>(index)] = text;
  auswahl = index;
}

bool CUnterschTexte::Loeschen() {
  if (!Ausgewaehlt()) return false;
  texte.erase(texte.begin() + auswahl);
  auswahl = -1;
  return true;
}

const std::string* CUnterschTexte::Ausgewaehlt() const {
  return auswahl >= 0 && auswahl < static_cast<int>(texte.size()) ? &texte[static_cast<size_t>(auswahl)] : nullptr;
}

CUnterschTexte::Gespeichert CUnterschTexte::Save() const {
  if (unlesbar_) return Gespeichert::Behalten;
  return WriteUnterschriftentexte(path_, texte) ? Gespeichert::Ja : Gespeichert::Fehler;
}

bool SaveUnterschriftentexte(const CUnterschTexte& liste) {
  if (liste.Save() != CUnterschTexte::Gespeichert::Fehler) return true;
  ShowMessage(UnterschriftentexteNichtGespeichertText(liste.Path()), MsgIcon::Error);
  return false;
}

std::string UnterschriftentexteUnlesbarText(const std::string& path) {
  return "Die Unterschriftentexte konnten nicht gelesen werden:\n"_cp + platform::Utf8ToCp1252(path) +
         UnlesbarHinweis(path) +
         "\n\nDie Datei bleibt unverändert; Änderungen an der Liste werden nicht gespeichert."_cp;
}

std::string UnterschriftentexteNichtGespeichertText(const std::string& path) {
  return "Die Unterschriftentexte konnten nicht gespeichert werden:\n"_cp + platform::Utf8ToCp1252(path) +
         AufgegebenHinweis();
}

std::string UnterschriftentextLoeschenFrage(const std::string& text) {
  return "Soll der Unterschriftentext\n\n   "_cp + text + "\n\nwirklich gelöscht werden?"_cp;
}
