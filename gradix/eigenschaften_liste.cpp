#include "gradix/eigenschaften_liste.h"

#include <algorithm>

#include "common/record_string.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// Rows of the physics list whose label is not the criterion's name.
const char* EigeneBezeichnung(int id) {
  switch (id) {
    case 17:
      return "Hitzebeanspr. + LA Splitt Festigkeit";
    case 19:
      return "Sonnenbr./Zunahme + LA Splitt";
    case 22:
      return "Hitzebeanspr. + SZ Splitt Festigkeit";
    case 24:
      return "Sonnenbr./Zunahme. + SZ Splitt";
    case 27:
      return "Sonnenbr./Zunahme + LA Schotter";
    case 30:
      return "Sonnenbr./Zunahme + SD Schotter";
    default:
      return nullptr;
  }
}

}  // namespace

CEigenschaftsListe::CEigenschaftsListe(ListeArt art, int vorschriftAnzahl)
    : art_(art), vorschriftAnzahl_(std::max(vorschriftAnzahl, 0)) {
  const int erste = art == ListeArt::Geometrie ? 200 : 0;
  const int letzte = art == ListeArt::Geometrie ? 242 : 100;
  for (int id = erste; id <= letzte; ++id) {
    const PRUEFKRITERIUM& k = FindPruefkriterium(id);
    EigenschaftsZeile zeile;
    zeile.kriteriumId = id;
    const char* eigene = art == ListeArt::Physik ? EigeneBezeichnung(id) : nullptr;
    zeile.bezeichnung = eigene ? std::string(eigene) : k.name;
    zeile.norm = k.standard;
    zeile.einheit = k.unit;
    zeile.code = k.code;
    zeile.eigenschaft = k.key;
    zeile.kriterium = k.kindMark == '*';
    zeilen_.push_back(std::move(zeile));
  }
  zellen_.resize(zeilen_.size() * static_cast<size_t>(vorschriftAnzahl_));
}

int CEigenschaftsListe::ZeileVon(int kriteriumId) const {
  const int row = kriteriumId - zeilen_.front().kriteriumId;
  return row >= 0 && row < ZeilenAnzahl() ? row : -1;
}

const std::string& CEigenschaftsListe::Zelle(int row, int k) const {
  return zellen_.at(static_cast<size_t>(row) * static_cast<size_t>(vorschriftAnzahl_) + static_cast<size_t>(k));
}

void CEigenschaftsListe::SetZelle(int row, int k, std::string wert) {
  if (k < 0 || k >= vorschriftAnzahl_) return;
  zellen_.at(static_cast<size_t>(row) * static_cast<size_t>(vorschriftAnzahl_) + static_cast<size_t>(k)) =
      std::move(wert);
}

std::string UnterUeberKategorie(std::string_view kategorie, std::string_view unterkornD, std::string_view ueberkornD) {
  const std::string praefix = GetField(kategorie, '|', 0);
  if (praefix.empty()) return {};
  std::string D = GetField(ueberkornD, '-', 0);
  if (D.empty()) D = "?";
  std::string text = praefix + "|" + D + "/" + GetField(unterkornD, '-', 1);
  while (!text.empty() && (text.back() == '/' || text.back() == ' ')) text.pop_back();
  return text;
}

namespace {

struct GeoSeiteZeile {
  int row;
  std::vector<const char*> keys;
};

const std::vector<GeoSeiteZeile>& GeoSeiteZeilen() {
  static const std::vector<GeoSeiteZeile> zeilen = {
      {5, {"UNTER_UEBERSCHRIFT", "UNTER_D_DURCH_2"}},
      {6, {"UNTER_UEBERSCHRIFT", "UNTER_D"}},
      {7, {"UEBER_UEBERSCHRIFT", "UEBER_D"}},
      {8, {"UEBER_UEBERSCHRIFT", "UEBER_14D"}},
      {9, {"UEBER_UEBERSCHRIFT", "UEBER_2D"}},
      {32, {"GROBFEIN_UEBERSCHRIFT", "GROBFEIN_05"}},
      {33, {"GROBFEIN_UEBERSCHRIFT", "GROBFEIN_FEINHEITSMODUL"}},
      {37, {"FLIESSKOEFF"}},
      {38, {"KORNFORM_UEBERSCHRIFT", "KORNFORM_PLATT"}},
      {39, {"KORNFORM_UEBERSCHRIFT", "KORNFORM_KORNFORM"}},
      {40, {"BRUCHFLAECHIGKEIT"}},
      {41, {"MUSCHELSCHALENGEHALT"}},
      {42, {"STOFFL_ZUSAMMENSETZUNG"}},
  };
  return zeilen;
}

bool HasText(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
}

}  // namespace

std::string GeoSeiteIds(const CEigenschaftsListe& geometrie, int k) {
  std::vector<std::string> keys;
  for (const GeoSeiteZeile& zeile : GeoSeiteZeilen()) {
    if (!HasText(geometrie.Zelle(zeile.row, k))) continue;
    for (const char* key : zeile.keys)
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : " ") + key;
  return text;
}
