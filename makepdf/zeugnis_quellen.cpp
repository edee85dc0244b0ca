#include "makepdf/zeugnis_quellen.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "makepdf/labornummern_cache.h"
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

// The lab-number files of the folder, as the file system lists them.
std::vector<std::string> LaborNrDateienImOrdner(const std::string& folder) {
  std::vector<std::string> paths;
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
                                                               const VorschriftListe& katalog,
                                                               const std::string& cacheFolder) {
  std::vector<std::unique_ptr<CLaborNr>> records(wanted.size());
  std::map<std::string, std::vector<size_t>, std::less<>> open;
  for (size_t i = 0; i < wanted.size(); ++i) open[wanted[i]].push_back(i);
  // Reads a file; when it holds a number still looked for, its record takes
  // that number's places. The number the file holds; none when it cannot be
  // read.
  auto lies = [&](const std::string& path) -> std::optional<std::string> {
    std::string text;
    if (!platform::ReadTextFile(path, text)) return std::nullopt;
    std::string nummer = QuickLabornummer(text);
    auto it = open.find(nummer);
    if (it == open.end()) return nummer;
    auto record = std::make_unique<CLaborNr>();
    if (!record->ParseText(text, plantId, katalog)) return nummer;
    record->SetPath(path);
    for (size_t k = 0; k < it->second.size(); ++k)
      records[it->second[k]] = k == 0 ? std::move(record) : std::make_unique<CLaborNr>(*records[it->second[0]]);
    open.erase(it);
    return nummer;
  };

  const std::string folder = dataPath + "/#daten/#labornummern";
  const std::string indexPath = LaborNrIndexPath(dataPath, plantId);
  std::vector<std::string> names;
  if (!ReadLaborNrIndex(indexPath, names)) {
    for (const std::string& path : LaborNrDateienImOrdner(folder)) {
      if (open.empty()) break;
      lies(path);
    }
    return records;
  }
  CLaborNrCache cache(cacheFolder, indexPath);
  cache.Load();
  std::vector<char> gelesen(names.size(), 0);
  if (cache.Enabled()) {
    // The files the cache names for the numbers, and those it does not know
    // yet (learnt for the next report), in the order of the index: of two
    // files of one number the first wins, as below.
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string* bekannt = cache.Nummer(names[i]);
      if (bekannt && !open.contains(*bekannt)) continue;
      gelesen[i] = 1;
      if (auto nummer = lies(folder + "/" + names[i])) cache.Merke(names[i], *nummer);
    }
  }
  // A number not found so far is looked for in the other files of the
  // index, in its order, until every number is found.
  for (size_t i = 0; i < names.size() && !open.empty(); ++i) {
    if (gelesen[i]) continue;
    if (auto nummer = lies(folder + "/" + names[i])) cache.Merke(names[i], *nummer);
  }
  cache.SaveIfChanged(names);
  return records;
}

bool LoadZeugnisQuellen(const std::string& dataPath, const std::string& systemPath, const std::string& zeugnisDatei,
                        const std::string& vorschriftId, ZeugnisQuellen& quellen, std::string& fehler,
                        const std::string& cacheFolder) {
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
  quellen.laborNr = LoadZeugnisLaborNummern(dataPath, plantId, quellen.labornummern, katalog, cacheFolder);
  LoadNennkornsiebe(systemPath + "/#nennkornsiebe", quellen.nennkornsiebe);
  // The client's address is not kept in the report: the register has it.
  LoadAuftraggeberadressen(AuftraggeberadressenPfad(dataPath), quellen.auftraggeberadressen);
  return true;
}
