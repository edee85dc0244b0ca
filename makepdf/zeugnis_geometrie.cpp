#include "makepdf/zeugnis_geometrie.h"

#include <utility>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

namespace {

constexpr int kZusammensetzung = 242;
constexpr const char* kZusammensetzungKey = "STOFFL_ZUSAMMENSETZUNG";

std::string Feld(const std::string& record, int n) {
  return TrimmedCopy(GetField(record, '@', n));
}

// Whether the specification asks for the property.
bool Gefordert(const CLaborNr& laborNr, const VORSCHRIFT& v, int id, const char* geoSeiteId) {
  const CMaterial* material = laborNr.GetMaterial();
  if (!material) return false;
  const std::string ids = " " + material->FindAnforderung(v.ID, "GEOSEITE_IDS") + " ";
  return !material->FindAnforderung(v.ID, FindPruefkriterium(id).code).empty() ||
         ids.find(" " + std::string(geoSeiteId) + " ") != std::string::npos;
}

// The value the requirement list judges and the text the report shows.
struct GeoWert {
  std::string istwert;
  std::string text;
};

// Crushed surfaces: the five shares.
GeoWert Bruch(const std::string& record) {
  GeoWert b;
  for (int i = 0; i < 5; ++i) b.istwert += (i ? "|" : "") + Feld(record, i);
  // Only the judged shares make a result.
  if (!HasBruchflaechigkeitWerte(b.istwert)) return {};
  // The crushed or broken grains (above 50) after their two parts: the
  // share a category's first figure limits.
  const std::pair<int, const char*> anteile[] = {
      {0, "> 90: "}, {1, "50 - 90: "}, {4, "> 50: "}, {2, "10 - 50: "}, {3, "< 10: "}};
  for (const auto& [feld, name] : anteile)
    if (!Feld(record, feld).empty()) b.text += (b.text.empty() ? "" : ", ") + std::string(name) + Feld(record, feld);
  return b;
}

// A property: its criterion, the key of its result record, the property key
// of "GEOSEITE_IDS", and where its record holds the value and the filled
// "soll", "ist", "erfuellt" (sub-values of the "@" record); a property of
// several values reads them with `werte`.
struct GeoEigenschaft {
  int id;
  const char* key;
  const char* geoSeiteId;
  int wertFeld;  // -1: read by `werte`
  int sollFeld;
  int datumFeld;  // -1: none
  GeoWert (*werte)(const std::string& record) = nullptr;
};

constexpr GeoEigenschaft kEigenschaften[] = {
    {239, "KORNFORM", "KORNFORM_KORNFORM", 0, 1, 4},
    {238, "PLATTIGKEITSKENNZAHL", "KORNFORM_PLATT", 0, 1, 4},
    {240, "BRUCHFLAECHIGKEIT", "BRUCHFLAECHIGKEIT", -1, 5, -1, Bruch},
    {237, "FLIESSKOEFFIZIENT", "FLIESSKOEFF", 5, 8, -1},
    {241, "MUSCHELSCHALENGEHALT", "MUSCHELSCHALENGEHALT", 0, 1, -1},
};

void AddEigenschaft(std::vector<ErgebnisZeile>& zeilen, const CLaborNr& laborNr, const VORSCHRIFT& v,
                    const GeoEigenschaft& e) {
  const std::string record = laborNr.GetValue(e.key);
  std::string wert, istwert;
  if (e.werte) {
    const GeoWert w = e.werte(record);
    wert = w.text;
    istwert = w.istwert;
  } else {
    wert = istwert = Feld(record, e.wertFeld);
  }
  if (wert.empty()) return;
  const std::string bewertet = laborNr.GetValue(v.ID + "#" + e.key);
  if (bewertet.empty() && !Gefordert(laborNr, v, e.id, e.geoSeiteId)) return;
  const std::string bewertung = bewertet.empty() ? ""
                                                 : Feld(bewertet, e.sollFeld) + "|" + Feld(bewertet, e.sollFeld + 1) +
                                                       "|" + Feld(bewertet, e.sollFeld + 2);
  ErgebnisZeile zeile = MakeErgebnisZeile(laborNr, v, FindPruefkriterium(e.id), wert, bewertung, istwert);
  if (e.datumFeld >= 0) zeile.pruefdatum = Feld(record, e.datumFeld);
  zeile.schluessel = e.key;
  zeilen.push_back(std::move(zeile));
}

// The constituents: one row per stored constituent with a share, judged by
// the dialog against the composition requirement of the specification.
void AddZusammensetzung(std::vector<ErgebnisZeile>& zeilen, const CLaborNr& laborNr, const VORSCHRIFT& v) {
  const std::string record = laborNr.GetValue(kZusammensetzungKey);
  if (!record.starts_with("[1]")) return;
  const CMaterial* material = laborNr.GetMaterial();
  std::string bewertet = laborNr.GetValue(v.ID + "#" + kZusammensetzungKey);
  if (bewertet.empty() && material && !material->FindAnforderung(v.ID, kZusammensetzungKey).empty()) bewertet = record;
  if (bewertet.empty()) return;
  const PRUEFKRITERIUM& k = FindPruefkriterium(kZusammensetzung);
  const std::string zeilenText = GetField(bewertet, ']', 1);
  for (int r = 0, n = CountFields(zeilenText, '@'); r < n; ++r) {
    const std::string item = GetField(zeilenText, '@', r);
    auto feld = [&](int i) { return TrimmedCopy(GetField(item, ';', i)); };
    if (feld(1).empty()) continue;
    ErgebnisZeile zeile;
    zeile.kriterium = k.name + ": " + feld(0);
    zeile.norm = k.standard;
    // The last of the twelve rows is the floating volume per kilogram.
    zeile.einheit = r == 11 ? "cm³/kg"_cp : "M.-%";
    zeile.ergebnis = feld(1);
    if (!feld(4).empty() && feld(4) != feld(2)) zeile.ergebnis += " (" + feld(4) + ")";
    const int urteil = TextToInt(feld(5));
    zeile.anforderung = urteil == 0 || feld(2).empty() ? "–"_cp : feld(2);
    zeile.erfuellt = urteil == 1 ? "ja" : urteil == 2 ? "nein" : "–"_cp;
    zeile.schluessel = kZusammensetzungKey;
    zeilen.push_back(std::move(zeile));
  }
}

}  // namespace

std::vector<ErgebnisZeile> BuildGeoZeilen(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift) {
  std::vector<ErgebnisZeile> zeilen;
  for (const GeoEigenschaft& e : kEigenschaften) AddEigenschaft(zeilen, laborNr, vorschrift, e);
  AddZusammensetzung(zeilen, laborNr, vorschrift);
  return zeilen;
}

std::vector<GeoOhneErgebnis> GeoEigenschaftenOhneErgebnis(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift) {
  std::vector<GeoOhneErgebnis> fehlend;
  const std::vector<ErgebnisZeile> zeilen = BuildGeoZeilen(laborNr, vorschrift);
  auto hat = [&](const std::string& key) {
    for (const ErgebnisZeile& z : zeilen)
      if (z.schluessel == key) return true;
    return false;
  };
  for (const GeoEigenschaft& e : kEigenschaften)
    if (Gefordert(laborNr, vorschrift, e.id, e.geoSeiteId) && !hat(e.key))
      fehlend.push_back({FindPruefkriterium(e.id).longName, e.key});
  if (Gefordert(laborNr, vorschrift, kZusammensetzung, kZusammensetzungKey) && !hat(kZusammensetzungKey))
    fehlend.push_back({FindPruefkriterium(kZusammensetzung).longName, kZusammensetzungKey});
  return fehlend;
}
