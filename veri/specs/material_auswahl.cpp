#include "veri/specs/material_auswahl.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "common/index_file.h"
#include "common/messages.h"
#include "common/ordner_ungelistet.h"
#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

std::string GetMaterialOrdner(const std::string& dataPath) {
  return dataPath + "/#daten/#materialien";
}

std::string GetMaterialListePfad(const std::string& dataPath, const std::string& veriId) {
  return GetMaterialOrdner(dataPath) + "/#" + veriId + ".veriGradixs";
}

std::string GetReihenfolgePfad(const std::string& dataPath, const std::string& veriId) {
  return GetMaterialOrdner(dataPath) + "/#reihenfolge_werkid_" + veriId;
}

namespace {

std::vector<std::string> MaterialNamen(const std::vector<std::string>& lines, std::string_view source) {
  std::vector<std::string> names;
  for (size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty() && CheckPlainFileName(lines[i], source)) names.push_back(lines[i]);
  return names;
}

}  // namespace

std::vector<std::string> ParseMaterialListe(std::string_view text, std::string_view source) {
  return MaterialNamen(platform::SplitLines(text), source);
}

bool ReadMaterialListe(const std::string& path, std::vector<std::string>& names) {
  std::vector<std::string> lines;
  if (ReadIndexLines(path, lines) != IndexState::Read) return false;
  names = MaterialNamen(lines, path);
  return true;
}

namespace {

// "/" stands in no file name: in an order file it starts a byte of a name
// written as two hex digits.
constexpr char kByteZeichen = '/';
constexpr char kReihenfolgeTrenner = '\xBF';

bool MustBeWrittenAsHex(std::string_view name, size_t i) {
  const auto byte = static_cast<unsigned char>(name[i]);
  return byte == static_cast<unsigned char>(kReihenfolgeTrenner) || byte == kByteZeichen || byte < 0x20 ||
         byte == 0x7F || (byte == ' ' && i + 1 == name.size());
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A "/" without two hex digits is kept: the name then matches no file.
std::string ReadHexBytes(std::string_view field) {
  std::string name;
  name.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    const int high = field[i] == kByteZeichen && i + 2 < field.size() ? HexValue(field[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(field[i + 2]) : -1;
    if (low >= 0) {
      name += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      name += field[i];
    }
  }
  return name;
}

}  // namespace

std::string FormatReihenfolge(const std::vector<std::string>& names) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (size_t n = 0; n < names.size(); ++n) {
    if (n > 0) text += kReihenfolgeTrenner;
    const std::string& name = names[n];
    for (size_t i = 0; i < name.size(); ++i) {
      if (!MustBeWrittenAsHex(name, i)) {
        text += name[i];
        continue;
      }
      const auto byte = static_cast<unsigned char>(name[i]);
      text += kByteZeichen;
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
  return text + "\n";
}

std::vector<std::string> ParseReihenfolge(std::string_view text) {
  std::string line(text.substr(0, text.find('\n')));
  TrimRight(line);
  std::vector<std::string> names;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(kReihenfolgeTrenner, start);
    if (end == std::string::npos) end = line.size();
    if (end == start) break;  // an empty name ends the order
    names.push_back(ReadHexBytes(std::string_view(line).substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

bool ReadReihenfolge(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  names = ParseReihenfolge(text);
  return true;
}

void ApplyReihenfolge(std::vector<CMaterial>& materials, const std::vector<std::string>& order) {
  if (order.empty()) return;
  // Each name's place in the order: a name given twice is taken out and
  // placed again, so its last place counts. The others go behind the last.
  std::unordered_map<std::string_view, size_t> placeOf;
  placeOf.reserve(order.size());
  for (size_t place = 0; place < order.size(); ++place) placeOf[order[place]] = place;
  const size_t unordered = order.size();
  std::vector<size_t> places(materials.size(), unordered);
  for (size_t i = 0; i < materials.size(); ++i) {
    const auto found = placeOf.find(materials[i].GetFileName());
    if (found != placeOf.end()) places[i] = found->second;
  }
  // Sorted by place in one pass over the places (materials of one place keep
  // their order): each place starts where the ones before it end.
  std::vector<size_t> start(unordered + 2, 0);
  for (size_t place : places) ++start[place + 1];
  for (size_t place = 1; place < start.size(); ++place) start[place] += start[place - 1];
  std::vector<CMaterial> sorted(materials.size());
  for (size_t i = 0; i < materials.size(); ++i) sorted[start[places[i]]++] = std::move(materials[i]);
  materials = std::move(sorted);
}

std::vector<std::string> ScanMaterialFiles(const std::string& folder, bool* listed) {
  std::vector<std::string> names;
  std::vector<std::string> files;
  const bool whole = platform::ListFolderFiles(folder, files);
  if (listed) *listed = whole;
  for (std::string& name : files)
    if (name.ends_with(".material")) names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> UngelisteteMaterialien(const std::string& dataPath, const std::string& veriId,
                                                const std::vector<std::string>& gelistet, bool* listed) {
  const std::string liste = GetMaterialListePfad(dataPath, veriId);
  const std::string folder = GetMaterialOrdner(dataPath);
  return FindUnlistedFiles(folder, ".material",
                           {folder, ".veriGradixs", std::string_view(liste).substr(liste.rfind('/') + 1)}, gelistet,
                           UnlistedNames::Files, listed);
}

std::vector<CMaterial> LoadVeriMaterialien(const std::string& dataPath, const std::string& veriId,
                                           std::vector<std::string>* ungelesen, MaterialFundstand* stand) {
  const std::string folder = GetMaterialOrdner(dataPath);
  std::vector<std::string> names;
  MaterialFundstand fund;
  bool listed = false;
  fund.ausListe = ReadMaterialListe(GetMaterialListePfad(dataPath, veriId), names);
  if (fund.ausListe) {
    const auto ungelistet = UngelisteteMaterialien(dataPath, veriId, names, &listed);
    names.insert(names.end(), ungelistet.begin(), ungelistet.end());
  } else {
    names = ScanMaterialFiles(folder, &listed);
  }
  fund.ordnerUngelesen = IsUngelistet(listed, folder);
  if (stand) *stand = fund;

  std::vector<CMaterial> materials;
  for (const std::string& name : names) {
    CMaterial material;
    if (!material.Load(folder + "/" + name)) {
      // Gone since the listing: nothing to tell.
      if (ungelesen && platform::NameTaken(folder + "/" + name)) ungelesen->push_back(name);
      continue;
    }
    if (material.GetValue("VERI_ID") != veriId) continue;
    materials.push_back(std::move(material));
  }
  // The choice lists the last file first.
  std::reverse(materials.begin(), materials.end());

  std::vector<std::string> order;
  ReadReihenfolge(GetReihenfolgePfad(dataPath, veriId), order);
  ApplyReihenfolge(materials, order);
  return materials;
}

std::string MaterialOrdnerUngelesenText(const std::string& folder, const MaterialFundstand& stand,
                                        const std::string& listePfad, const std::string& programm) {
  std::string text = OrdnerUngelistetSatz("der Materialien", folder) +
                     " Materialien, die keine Materialliste nennt (etwa nach einem Absturz beim Anlegen eines "
                     "Materials), können dort nicht gefunden werden und fehlen in der Liste der Materialien."_cp;
  if (!stand.ausListe)
    text += "\n\nDie Materialliste des Werks "_cp + QuotedPath(listePfad) +
            " fehlt oder ist nicht lesbar, und ohne den Ordner aufzulisten, werden die Materialien des Werks nicht "
            "gefunden: die Liste der Materialien ist leer."_cp +
            (programm == "Gradix" ? " Die Materialliste und die Reihenfolge werden nicht neu geschrieben, und "
                                    "solange der Ordner nicht aufgelistet werden kann, kann kein Material angelegt "
                                    "werden."_cp
                                  : std::string());
  return text + "\n\n" + OrdnerLeserechtBitte(programm);
}

std::string MaterialienUngelesenText(const std::string& folder, const std::vector<std::string>& names) {
  std::string text = "Nicht alle Materialien wurden gelesen:\n"_cp;
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    text += "\n" + (IsVerknuepfung(path) ? VerknuepfungText(path)
                                         : "Die Materialdatei "_cp + QuotedPath(path) + " " +
                                               UnlesbarGrund(path, DateiArt::Material) + ".");
  }
  return text;
}
