#include "makepdf/zeugnis_quellen.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "common/parallel.h"
#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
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

namespace {

// A file of the lab-number folder as it was read.
struct Gelesen {
  platform::FileStamp stamp;
  LaborNrKopf kopf;
  std::string bytes;  // of a file of the plant holding a number looked for
};

// One look at a file, taken side by side with the looks at the files around
// it; small, since most files are only asked after.
struct Blick {
  bool bekannt = false;  // the cache knows it not to hold a number looked for
  std::unique_ptr<Gelesen> gelesen;
};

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
  std::string index;
  std::vector<std::string_view> names;
  if (!ReadLaborNrIndex(indexPath, index, names)) names.clear();
  CLaborNrCache cache(cacheFolder, indexPath);
  cache.Load();
  const platform::OpenFolder offen(folder);
  CLaborNrZuordnung zuordnung(plantId, WerkBekannt(dataPath));
  // Files of the index that are there but could not be read: the number
  // each held, as far as known.
  std::vector<std::pair<std::string, std::string>> unlesbar;

  // A look at a file: one the cache knows, by the stamp it has now, not to
  // hold a number looked for is not read. Only reads what it is given, so
  // that the looks run side by side.
  auto schaue = [&](std::string_view name, Blick& blick) {
    CLaborNrCache::Eintrag eintrag;
    if (const std::optional<platform::FileStamp> stamp = offen.StampOf(name);
        stamp && cache.Kennt(name, *stamp, eintrag) && !(eintrag.veriId == plantId && open.contains(eintrag.nummer))) {
      blick.bekannt = true;
      return;
    }
    thread_local std::string bytes;
    platform::FileStamp stamp;
    if (!platform::ReadFileInto(folder + "/" + std::string(name), bytes, stamp)) return;
    blick.gelesen = std::make_unique<Gelesen>(Gelesen{stamp, ReadLaborNrKopf(bytes), {}});
    const LaborNrKopf& kopf = blick.gelesen->kopf;
    if (kopf.veriId == plantId && open.contains(kopf.nummer)) blick.gelesen->bytes = bytes;
  };
  // The file next in the plant's order, as `veri` takes it: the first file
  // of a number is the number's. What was read of it is remembered, but
  // never that a file of the index was damaged or without a number: the
  // report tells those as unreadable, and only a reading tells them mended.
  auto nimm = [&](std::string_view name, const Blick& blick, bool imIndex) {
    if (blick.bekannt) return;
    const std::string path = folder + "/" + std::string(name);
    const Gelesen* gelesen = blick.gelesen.get();
    LaborNrArt art = zuordnung.Ordne(name, gelesen ? &gelesen->kopf : nullptr);
    if (art == LaborNrArt::Unlesbar) art = UnlesbarOderFehlt(path);
    if (gelesen && (!imIndex || art == LaborNrArt::Nummer || art == LaborNrArt::Doppelt || art == LaborNrArt::Fremd))
      cache.Merke(name, gelesen->stamp, gelesen->kopf);
    if (art == LaborNrArt::Nummer && !gelesen->bytes.empty()) {
      auto it = open.find(gelesen->kopf.nummer);
      if (it == open.end()) return;
      auto record = std::make_unique<CLaborNr>();
      if (!record->ParseFileBytes(gelesen->bytes, plantId, katalog)) return;
      record->SetPath(path);
      for (size_t k = 0; k < it->second.size(); ++k)
        found.laborNr[it->second[k]] =
            k == 0 ? std::move(record) : std::make_unique<CLaborNr>(*found.laborNr[it->second[0]]);
      open.erase(it);
    } else if (imIndex && (art == LaborNrArt::Beschaedigt || art == LaborNrArt::Unlesbar)) {
      unlesbar.emplace_back(std::string(name), gelesen ? gelesen->kopf.nummer : std::string());
    }
  };
  // The files in the plant's order, a stretch at a time, each stretch four
  // times the one before: a report of the oldest numbers looks at the
  // first files only, one of the newest at all of them, side by side.
  auto gehe = [&](size_t count, const std::function<std::string_view(size_t)>& nameAt, bool imIndex) {
    std::vector<Blick> blicke;
    for (size_t from = 0, length = 256; from < count && !open.empty(); from += length, length *= 4) {
      const size_t to = std::min(count, from + length);
      blicke.clear();
      blicke.resize(to - from);
      ForEachIndex(to - from, ThreadsFor(to - from, 1024), [&](size_t k) { schaue(nameAt(from + k), blicke[k]); });
      for (size_t i = from; i < to && !open.empty(); ++i) nimm(nameAt(i), blicke[i - from], imIndex);
    }
  };
  gehe(
      names.size(), [&](size_t i) -> std::string_view { return names[i]; }, true);
  // A number the index does not lead to may be in a file no index names
  // (cut off from the index by a crash while `veri` ran): those files are
  // looked at before the number is said to be missing.
  std::vector<std::string> indexNamen;
  std::optional<LaborNrOrdner> ordner;
  if (!open.empty()) {
    indexNamen.assign(names.begin(), names.end());
    const LaborNrVorwissen vorwissen{BekannteLaborNrIndexe(dataPath, LaborNrIndexName(indexPath))};
    ordner = ReadLaborNrOrdner(folder, LaborNrIndexName(indexPath), indexNamen, &vorwissen);
    FindUngelistete(*ordner);
    gehe(
        ordner->ungelistet.size(), [&](size_t j) { return ordner->Name(ordner->ungelistet[j]); }, false);
  }
  // Without a listing every entry may still be of a file there.
  cache.SaveIfChanged([&](std::string_view name, const platform::FileStamp&) { return !ordner || ordner->Hat(name); });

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
