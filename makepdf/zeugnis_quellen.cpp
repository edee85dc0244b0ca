#include "makepdf/zeugnis_quellen.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/auftraggeber.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/workspace_files.h"

std::vector<std::string> GetZeugnisLabornummern(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId) {
  return LabNummernItems(zeugnis.GetValue(EinstellungSchluessel(vorschriftId, "LABNUMMERN")));
}

namespace {

// The files named in a message, at most three.
std::string Dateinamen(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size() && i < 3; ++i)
    text += (i ? ", \"" : "\"") + platform::Utf8ToCp1252(names[i]) + "\"";
  if (names.size() > 3) text += " und " + std::to_string(names.size() - 3) + " weitere";
  return text;
}

}  // namespace

ZeugnisLaborNummern LoadZeugnisLaborNummern(const std::string& dataPath, const std::string& plantId,
                                            const std::vector<std::string>& wanted, const VorschriftListe& katalog,
                                            const std::string& cacheFolder) {
  ZeugnisLaborNummern found;
  found.laborNr.resize(wanted.size());
  found.fehlt.resize(wanted.size());
  std::map<std::string, std::vector<size_t>, std::less<>> open;
  for (size_t i = 0; i < wanted.size(); ++i) open[wanted[i]].push_back(i);

  const std::string folder = dataPath + "/#daten/#labornummern";
  const std::string indexPath = LaborNrIndexPath(dataPath, plantId);
  std::vector<std::string> names;
  if (!ReadLaborNrIndex(indexPath, names)) names.clear();
  CLaborNrCache cache(cacheFolder, indexPath);
  cache.Load();
  LaborNrOrdner ordner = ReadLaborNrOrdner(folder, LaborNrIndexName(indexPath), names);
  CLaborNrZuordnung zuordnung(plantId, WerkBekannt(dataPath));
  // Files of the index that are there but could not be read: the number
  // each held, as far as known.
  std::vector<std::pair<std::string, std::string>> unlesbar;

  // The next file in the plant's order, as `veri` takes it. A file whose
  // plant field and number the cache knows is read only when it holds a
  // number looked for.
  std::string bytes;
  auto take = [&](const std::string& name, unsigned long long id, bool imIndex) {
    LaborNrKopf kopf;
    bool lesbar = true, gelesen = false;
    const std::optional<LaborNrKopf> bekannt = cache.Find(name, id);
    if (bekannt && (bekannt->veriId != plantId || !open.contains(bekannt->nummer))) {
      kopf = *bekannt;
    } else if (ordner.gelesen && id == 0) {
      lesbar = false;  // the folder has no such file
    } else if (platform::ReadFileBytes(folder + "/" + name, bytes)) {
      gelesen = true;
      kopf = ReadLaborNrKopf(bytes);
      cache.Merke(name, id, kopf);
    } else {
      lesbar = false;
    }
    const LaborNrArt art = zuordnung.Ordne(name, lesbar ? &kopf : nullptr);
    if (art == LaborNrArt::Nummer && gelesen) {
      auto it = open.find(kopf.nummer);
      if (it == open.end()) return;
      auto record = std::make_unique<CLaborNr>();
      if (!record->ParseFileBytes(bytes, plantId, katalog)) return;
      record->SetPath(folder + "/" + name);
      for (size_t k = 0; k < it->second.size(); ++k)
        found.laborNr[it->second[k]] =
            k == 0 ? std::move(record) : std::make_unique<CLaborNr>(*found.laborNr[it->second[0]]);
      open.erase(it);
    } else if (imIndex && (art == LaborNrArt::Beschaedigt || (art == LaborNrArt::Unlesbar && id != 0))) {
      unlesbar.emplace_back(name, kopf.nummer);
    }
  };
  for (size_t i = 0; i < names.size() && !open.empty(); ++i) take(names[i], ordner.ids[i], true);
  // A number the index does not lead to may be in a file no index names
  // (cut off from the index by a crash while `veri` ran).
  if (!open.empty()) {
    // Files known to be nobody's or another plant's are passed over, as
    // `veri` passes them over.
    FindUngelistete(
        ordner, [&](std::string_view name, unsigned long long id) { return cache.NichtDesWerks(name, id, plantId); });
    for (size_t f : ordner.ungelistet) {
      if (open.empty()) break;
      take(std::string(ordner.Name(f)), ordner.Id(f), false);
    }
  }
  cache.SaveIfChanged([&](std::string_view name, unsigned long long id) { return ordner.Besteht(name, id); });

  // A number not found is named with what kept it out.
  for (const auto& [nummer, places] : open) {
    std::vector<std::string> seine, unbekannte;
    for (const auto& [name, hatte] : unlesbar) (hatte == nummer ? seine : unbekannte).push_back(name);
    std::string text;
    if (!seine.empty())
      text = "Die Labornummer konnte nicht gelesen werden: ihre Datei "_cp + Dateinamen(seine) +
             " ist leer, beschädigt oder nicht lesbar."_cp;
    else if (!unbekannte.empty())
      text = "Die Labornummer wurde im Werk nicht gefunden. Nicht gelesen werden konnten die Dateien "_cp +
             Dateinamen(unbekannte) + "."_cp;
    else
      text = "Die Labornummer ist im Werk nicht (mehr) vorhanden."_cp;
    for (size_t place : places) found.fehlt[place] = text;
  }
  return found;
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
  ZeugnisLaborNummern found = LoadZeugnisLaborNummern(dataPath, plantId, quellen.labornummern, katalog, cacheFolder);
  quellen.laborNr = std::move(found.laborNr);
  quellen.laborNrFehlt = std::move(found.fehlt);
  LoadNennkornsiebe(systemPath + "/#nennkornsiebe", quellen.nennkornsiebe);
  // The client's address is not kept in the report: the register has it.
  LoadAuftraggeberadressen(AuftraggeberadressenPfad(dataPath), quellen.auftraggeberadressen);
  return true;
}
