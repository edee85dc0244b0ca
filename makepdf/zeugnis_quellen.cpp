#include "makepdf/zeugnis_quellen.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/auftraggeber.h"
#include "veri/workspace/workspace_files.h"

namespace {

// The value of the last "LABORNUMMER=" line of a lab-number file's text (the
// reader keeps the last one), trailing white space cut.
std::string QuickLabornummer(std::string_view text) {
  constexpr std::string_view key = "LABORNUMMER=";
  std::string value;
  size_t pos = 0;
  while ((pos = text.find(key, pos)) != std::string_view::npos) {
    const bool lineStart = pos == 0 || text[pos - 1] == '\n';
    const size_t start = pos + key.size();
    const size_t end = std::min(text.find('\n', start), text.size());
    if (lineStart) {
      std::string found(text.substr(start, end - start));
      TrimRight(found);
      if (!found.empty()) value = std::move(found);
    }
    pos = end;
  }
  return value;
}

std::vector<std::string> LaborNrDateien(const std::string& dataPath, const std::string& plantId) {
  const std::string folder = dataPath + "/#daten/#labornummern";
  std::vector<std::string> names;
  std::vector<std::string> paths;
  if (ReadLaborNrIndex(LaborNrIndexPath(dataPath, plantId), names)) {
    for (const std::string& name : names) paths.push_back(folder + "/" + name);
    return paths;
  }
  for (const platform::FolderEntry& entry : platform::ListFolder(folder))
    if (std::filesystem::path(entry.name).extension() == ".labnr" && entry.kind != platform::PathKind::Folder)
      paths.push_back((std::filesystem::path(folder) / entry.name).string());
  return paths;
}

}  // namespace

std::vector<std::string> GetZeugnisLabornummern(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId) {
  return LabNummernItems(zeugnis.GetValue(EinstellungSchluessel(vorschriftId, "LABNUMMERN")));
}

std::vector<std::unique_ptr<CLaborNr>> LoadZeugnisLaborNummern(const std::string& dataPath, const std::string& plantId,
                                                               const std::vector<std::string>& wanted,
                                                               const VorschriftListe& katalog) {
  std::vector<std::unique_ptr<CLaborNr>> records(wanted.size());
  std::map<std::string, std::vector<size_t>> open;
  for (size_t i = 0; i < wanted.size(); ++i) open[wanted[i]].push_back(i);
  for (const std::string& path : LaborNrDateien(dataPath, plantId)) {
    if (open.empty()) break;
    std::string text;
    if (!platform::ReadTextFile(path, text)) continue;
    auto it = open.find(QuickLabornummer(text));
    if (it == open.end()) continue;
    auto record = std::make_unique<CLaborNr>();
    if (!record->ParseText(text, plantId, katalog)) continue;
    record->SetPath(path);
    for (size_t k = 0; k < it->second.size(); ++k)
      records[it->second[k]] = k == 0 ? std::move(record) : std::make_unique<CLaborNr>(*records[it->second[0]]);
    open.erase(it);
  }
  return records;
}

bool LoadZeugnisQuellen(const std::string& dataPath, const std::string& systemPath, const std::string& zeugnisDatei,
                        const std::string& vorschriftId, ZeugnisQuellen& quellen, std::string& fehler) {
  std::string text;
  if (!platform::ReadTextFile(zeugnisDatei, text)) {
    fehler = "Der Prüfbericht \""_cp + platform::Utf8ToCp1252(zeugnisDatei) + "\" konnte nicht gelesen werden."_cp;
    return false;
  }
  // The report names its plant; reading it for that plant keeps every pair.
  std::string plantId;
  for (const std::string& line : platform::SplitLines(text))
    if (line.starts_with("VERI_ID=")) {
      plantId = line.substr(8);
      TrimRight(plantId);
      break;
    }
  // The id names the plant's files: one that could lead out of their folders
  // is never followed.
  if (plantId.empty() || !CheckPlainFileName("#" + plantId, zeugnisDatei) ||
      !ParseZeugnisText(text, plantId, quellen.zeugnis)) {
    fehler = "Der Prüfbericht \""_cp + platform::Utf8ToCp1252(zeugnisDatei) + "\" nennt kein Werk (VERI_ID)."_cp;
    return false;
  }
  quellen.zeugnis.path = zeugnisDatei;
  quellen.vorschriftId = vorschriftId;

  const std::string werkPfad = dataPath + "/#daten/#werke/#" + platform::Cp1252ToUtf8(plantId) + ".veri";
  if (!quellen.werk.Load(werkPfad)) {
    fehler = "Die Werksdatei \""_cp + platform::Utf8ToCp1252(werkPfad) + "\" konnte nicht gelesen werden."_cp;
    return false;
  }

  VorschriftListe katalog;
  if (!LoadVorschriftenFile(katalog, systemPath + "/" + kVorschriftenDatei)) {
    fehler = "Der Vorschriftenkatalog konnte nicht gelesen werden."_cp;
    return false;
  }
  quellen.vorschrift = {};
  quellen.vorschrift.ID = vorschriftId;
  for (const VORSCHRIFT& v : katalog)
    if (v.ID == vorschriftId) quellen.vorschrift = v;

  quellen.labornummern = GetZeugnisLabornummern(quellen.zeugnis, vorschriftId);
  quellen.laborNr = LoadZeugnisLaborNummern(dataPath, plantId, quellen.labornummern, katalog);
  LoadNennkornsiebe(systemPath + "/#nennkornsiebe", quellen.nennkornsiebe);
  // The client's address is not kept in the report: the register has it.
  LoadAuftraggeberadressen(AuftraggeberadressenPfad(dataPath), quellen.auftraggeberadressen);
  return true;
}
