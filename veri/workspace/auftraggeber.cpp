#include "veri/workspace/auftraggeber.h"

#include <algorithm>

#include "common/case_folding.h"
#include "common/cr_marker.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"

namespace {

std::vector<std::string> Adressen(std::string_view text, bool* ganz) {
  bool start = false, stop = false;
  std::vector<std::string> adressen;
  for (const std::string& line : AdressRegisterZeilen(text, &start, &stop)) {
    std::string adresse = AdressText(line);
    if (!adresse.empty()) adressen.push_back(std::move(adresse));
  }
  if (ganz) *ganz = start && stop;
  return adressen;
}

}  // namespace

std::vector<std::string> ParseAuftraggeberadressen(std::string_view text) {
  return Adressen(text, nullptr);
}

AdressenStatus LoadAuftraggeberadressen(const std::string& path, std::vector<std::string>& adressen, bool* ganz) {
  adressen.clear();
  if (ganz) *ganz = false;
  std::string text;
  if (!platform::ReadTextFile(path, text)) return AdressenStatus::NichtLesbar;
  adressen = Adressen(text, ganz);
  return adressen.empty() ? AdressenStatus::Leer : AdressenStatus::Gelesen;
}

std::string AuftraggeberadressenFehlerText(AdressenStatus status, const std::string& path) {
  const std::string datei = QuotedPath(path);
  if (status == AdressenStatus::NichtLesbar)
    return "Die Auftraggeberadressen "_cp + datei +
           " konnten nicht gelesen werden.\n\nBitte legen Sie die Auftraggeber im Adressbuch an."_cp +
           UnlesbarHinweis(path);
  return "Die Auftraggeberadressen "_cp + datei +
         " enthalten keine Adresse.\n\nBitte legen Sie die Auftraggeber im Adressbuch an."_cp;
}

std::string AuftraggeberSpaltenText(std::string_view adresse, int column) {
  std::string text = GetField(adresse, '|', column);
  return ShownText(column == 1 ? DecodeCrMarker(text, ", ") : text);
}

void AuftraggeberSortierung::Klick(int column) {
  absteigend = column == letzteSpalte ? !absteigend : false;
  letzteSpalte = column;
}

void SortAuftraggeber(std::vector<std::string>& adressen, int column, bool absteigend) {
  if (column < 0 || column >= kAuftraggeberSpalten) return;
  std::stable_sort(adressen.begin(), adressen.end(), [&](const std::string& a, const std::string& b) {
    int order = CompareNoCaseCp1252(GetField(a, '|', column), GetField(b, '|', column));
    return absteigend ? order > 0 : order < 0;
  });
}

std::string FormatAuftraggeberAdresse(std::string_view adresse) {
  const std::string text = GetField(adresse, '|', 1) + "\r\n" + GetField(adresse, '|', 2) + "\r\n" +
                           GetField(adresse, '|', 3) + " " + GetField(adresse, '|', 4) + "\r\n";
  return DecodeCrMarker(text, "\r\n");
}

std::string AuftraggeberNummer(std::string_view adresse) {
  return GetField(adresse, '|', 0);
}

bool IsAuftraggeber(std::string_view adresse, std::string_view nummer) {
  return TrimmedCopy(AuftraggeberNummer(adresse)) == TrimmedCopy(nummer);
}

std::string FindAuftraggeberadresse(const std::vector<std::string>& adressen, std::string_view nummer) {
  auto it = std::find_if(adressen.begin(), adressen.end(),
                         [&](const std::string& adresse) { return IsAuftraggeber(adresse, nummer); });
  return it == adressen.end() ? std::string() : *it;
}
