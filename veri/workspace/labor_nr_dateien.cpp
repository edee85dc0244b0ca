#include "veri/workspace/labor_nr_dateien.h"

#include <algorithm>
#include <unordered_set>

#include "common/index_file.h"
#include "common/plain_file_name.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"

std::function<bool(const std::string&)> WerkBekannt(const std::string& dataPath) {
  return [werke = dataPath + "/#daten/#werke/#"](const std::string& id) {
    // The id comes from a file: it becomes part of a path only as a plain name.
    if (!IsPlainFileName("#" + id + ".veri")) return false;
    const std::string plant = werke + platform::Cp1252ToUtf8(id) + ".veri";
    return platform::FileExists(plant) || platform::FileExists(plant + ".archiv") ||
           platform::FileExists(plant + ".DELETED");
  };
}

CLaborNrZuordnung::CLaborNrZuordnung(std::string plantId, std::function<bool(const std::string&)> werkBekannt)
    : plantId_(std::move(plantId)), werkBekannt_(std::move(werkBekannt)) {}

LaborNrArt CLaborNrZuordnung::Ordne(std::string_view name, const LaborNrKopf* kopf) {
  if (!kopf) return LaborNrArt::Unlesbar;
  if (kopf->veriId != plantId_) {
    if (kopf->veriId.empty()) return LaborNrArt::Beschaedigt;
    auto known = werke_.find(kopf->veriId);
    if (known == werke_.end()) known = werke_.emplace(kopf->veriId, werkBekannt_(kopf->veriId)).first;
    return known->second ? LaborNrArt::Fremd : LaborNrArt::Beschaedigt;
  }
  if (kopf->nummer.empty()) return LaborNrArt::OhneNummer;
  return datei_.try_emplace(kopf->nummer, name).second ? LaborNrArt::Nummer : LaborNrArt::Doppelt;
}

const std::string* CLaborNrZuordnung::DateiDerNummer(const std::string& nummer) const {
  auto it = datei_.find(nummer);
  return it == datei_.end() ? nullptr : &it->second;
}

bool StaysInIndex(LaborNrArt art, bool gelistet) {
  return gelistet ? art != LaborNrArt::Fremd : art == LaborNrArt::Nummer;
}

bool IsNotThePlants(LaborNrArt art) {
  return art == LaborNrArt::Fremd || art == LaborNrArt::Beschaedigt;
}

LaborNrOrdner ReadLaborNrOrdner(const std::string& folder, std::string_view ownIndex,
                                const std::vector<std::string>& names) {
  LaborNrOrdner ordner;
  ordner.folder = folder;
  ordner.ids.assign(names.size(), 0);
  std::vector<platform::FolderFile> listed;
  if (!platform::ListFolderFiles(folder, listed)) return ordner;
  ordner.gelesen = true;
  for (platform::FolderFile& file : listed) {
    if (file.name.ends_with(".labnr"))
      ordner.files.push_back(std::move(file));
    else if (file.name.ends_with(".veriLabnrs") && file.name != ownIndex)
      ordner.andereIndexe.push_back(std::move(file.name));
  }
  std::unordered_map<std::string_view, size_t> place;
  place.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) place.emplace(names[i], i);
  for (size_t f = 0; f < ordner.files.size(); ++f) {
    if (auto it = place.find(ordner.files[f].name); it != place.end())
      ordner.ids[it->second] = ordner.files[f].id;
    else
      ordner.ohneIndex.push_back(f);
  }
  return ordner;
}

void FindUngelistete(LaborNrOrdner& ordner) {
  ordner.ungelistet.clear();
  if (ordner.ohneIndex.empty()) return;
  std::unordered_map<std::string_view, size_t> left;
  left.reserve(ordner.ohneIndex.size());
  for (size_t f : ordner.ohneIndex) left.emplace(ordner.files[f].name, f);
  // What the plant's index does not name may be named by another's.
  std::string bytes;
  for (const std::string& index : ordner.andereIndexe) {
    if (left.empty()) break;
    if (platform::ReadFileBytes(ordner.folder + "/" + index, bytes))
      ForEachIndexName(bytes, [&](std::string_view name) { left.erase(name); });
  }
  ordner.ungelistet.reserve(left.size());
  for (const auto& [name, f] : left) ordner.ungelistet.push_back(f);
  std::sort(ordner.ungelistet.begin(), ordner.ungelistet.end(),
            [&](size_t a, size_t b) { return ordner.files[a].name < ordner.files[b].name; });
}

void LaborNrBefunde::Add(LaborNrArt art, bool gelistet, std::string name, std::string nummer,
                         const std::string* erste) {
  switch (art) {
    case LaborNrArt::Doppelt:
      doppelt.push_back({std::move(name), std::move(nummer), erste ? *erste : std::string()});
      break;
    case LaborNrArt::OhneNummer:
      ohneNummer.push_back({std::move(name), {}, {}});
      break;
    case LaborNrArt::Beschaedigt:
      if (gelistet) beschaedigt.push_back({std::move(name), std::move(nummer), {}});
      break;
    default:
      break;
  }
}

namespace {

// At most this many files of a kind are named; the rest are counted.
constexpr size_t kGenannt = 10;

std::string Name(const std::string& name) {
  return "\"" + platform::Utf8ToCp1252(name) + "\"";
}

void AddSection(std::string& text, const std::string& title, const std::vector<LaborNrBefunde::Datei>& files,
                const std::function<std::string(const LaborNrBefunde::Datei&)>& line) {
  if (files.empty()) return;
  text += "\n" + title + "\n";
  for (size_t i = 0; i < std::min(files.size(), kGenannt); ++i) text += "   " + line(files[i]) + "\n";
  if (files.size() > kGenannt) text += "   ... und " + std::to_string(files.size() - kGenannt) + " weitere\n";
}

}  // namespace

std::string LaborNrBefunde::Text(const std::string& folder) const {
  if (empty()) return {};
  std::string text = "Diese Dateien im Ordner der Labornummern werden nicht angezeigt:\n"_cp;
  AddSection(text, "Zweite Datei einer Labornummer, die schon eine andere Datei enthält:"_cp, doppelt,
             [](const Datei& d) { return Name(d.name) + ": " + d.nummer + ", angezeigt aus " + Name(d.erste); });
  AddSection(text, "Datei des Werks ohne Labornummer:"_cp, ohneNummer, [](const Datei& d) { return Name(d.name); });
  AddSection(text, "Leer, beschädigt oder ohne gültige Werkskennung (VERI_ID); bleibt im Verzeichnis:"_cp, beschaedigt,
             [](const Datei& d) { return Name(d.name) + (d.nummer.empty() ? std::string() : " (" + d.nummer + ")"); });
  return text + "\nOrdner: "_cp + Name(folder) + "\n\nDie Dateien bleiben unverändert; bitte prüfen Sie sie."_cp;
}
