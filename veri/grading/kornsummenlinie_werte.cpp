#include "veri/grading/kornsummenlinie_werte.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "platform/file_io.h"
#include "veri/diagrams/logdia_generic.h"

namespace kornsummenlinie {

std::string ZeilenListe(const std::vector<std::string>& rows) {
  std::string list;
  for (const auto& row : rows) list += row + ";";
  while (!list.empty() && list.back() == ';') list.pop_back();
  return list;
}

void SetRecordPaare(std::map<std::string, std::string>& record, const std::vector<std::string>& masses,
                    const std::vector<std::string>& retained, const std::vector<std::string>& passing,
                    int chosenSpecification, bool noOversize) {
  record[kAuswaagen] = ZeilenListe(masses);
  record[kProz] = ZeilenListe(retained);
  record[kSumProz] = ZeilenListe(passing);
  record[kGuiVorschrift] = std::to_string(chosenSpecification < 0 ? -1 : chosenSpecification);
  record[kNoUeberkorn] = noOversize ? "1" : "";
}

std::string HatDatenText(bool hatErgebnis) {
  return hatErgebnis ? "[1]" : "[0]";
}

std::string Kleiner0063Text(double p0063) {
  return FormatDouble(p0063, 1);
}

std::string DreieckeKey(std::string_view specificationId) {
  return std::string(specificationId) + kKeyDreieckeSuffix;
}

std::string DreieckeText(const std::vector<LDG_DREIECK>& marks) {
  std::string text;
  for (const auto& mark : marks) {
    if (mark.outline != 0) continue;
    text += "[";
    text += mark.kind != 0 ? "h" : "r";
    text += "|" + FormatDouble(mark.xValue, 3) + "|" + FormatDouble(mark.yValue, 3) + "]";
  }
  return text;
}

std::vector<std::pair<std::string, std::string>> ErgebnisGruppen(std::string_view results) {
  std::vector<std::pair<std::string, std::string>> groups;
  for (int n = 0;; ++n) {
    std::string group = GetEnclosed(results, '[', ']', n);
    if (group.empty()) break;
    size_t equals = group.find('=');
    if (equals == std::string::npos)
      groups.emplace_back(group, std::string());
    else
      groups.emplace_back(group.substr(0, equals), group.substr(equals + 1));
  }
  return groups;
}

std::string StatusCode(std::string_view digits, bool noOversize) {
  if (digits.find('2') != std::string_view::npos) return noOversize ? "4" : "2";
  if (digits.find('1') != std::string_view::npos) return "1";
  if (digits.find('0') != std::string_view::npos) return "0";
  return "9";
}

bool IsGewaehlt(std::string_view auswahl, std::string_view key) {
  return auswahl.find("#" + std::string(key) + "#") != std::string_view::npos;
}

void SetGewaehlt(std::string& auswahl, std::string_view key, bool chosen) {
  std::string entry = "#" + std::string(key) + "#";
  if (!chosen) {
    ReplaceAll(auswahl, entry, "#");
  } else if (auswahl.find(entry) == std::string::npos) {
    if (auswahl.empty()) auswahl = "#";
    auswahl += std::string(key) + "#";
  }
}

std::filesystem::path VorgabeDatei(const std::filesystem::path& dataPath) {
  return dataPath / "#daten" / "#meta" / "#vorgabe_kennwerte_im_druck";
}

std::string ReadVorgabe(const std::filesystem::path& dataPath) {
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(VorgabeDatei(dataPath), lines) || lines.empty()) return {};
  return lines.front();
}

bool WriteVorgabe(const std::filesystem::path& dataPath, std::string_view auswahl) {
  std::filesystem::path file = VorgabeDatei(dataPath);
  platform::EnsureFolders(file.parent_path());
  return platform::WriteFileAtomically(file, auswahl);
}

std::vector<std::pair<std::string, std::string>> WerteInSchreibfolge(const Ergebnis& ergebnis) {
  std::vector<std::pair<std::string, std::string>> values{
      {kKey, ergebnis.record},
      {kKeyKennwerte, ergebnis.kennwerteText},
      {kKeyKennwertAuswahl, ergebnis.kennwertAuswahl},
      {kKeyHatDaten, HatDatenText(ergebnis.hatDaten)},
      {kKeyStsTabelle, ergebnis.stsTabelle},
  };
  for (const auto& [id, text] : ergebnis.dreiecke) values.emplace_back(DreieckeKey(id), text);
  for (auto& group : ErgebnisGruppen(ergebnis.ergebnisse)) values.push_back(std::move(group));
  values.emplace_back(kKeyKleiner0063, ergebnis.kleiner0063);
  return values;
}

}  // namespace kornsummenlinie
