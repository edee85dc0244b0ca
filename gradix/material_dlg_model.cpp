#include "gradix/material_dlg_model.h"

#include "common/case_folding.h"
#include "gradix/werkt_kornzusammensetzung.h"

CMaterialDlgModel::CMaterialDlgModel(const VorschriftListe& vorschriften)
    : geometrie(ListeArt::Geometrie, static_cast<int>(vorschriften.size())),
      physik(ListeArt::Physik, static_cast<int>(vorschriften.size())),
      vorschriften_(vorschriften),
      relevant_(vorschriften.size(), false) {}

const std::vector<std::string>& CMaterialDlgModel::KgvNormen() {
  static const std::vector<std::string> normen = {"DIN EN 933-1", "DIN EN 933-10"};
  return normen;
}

int CMaterialDlgModel::KgvNormIndex(const std::string& text) {
  return FindPrefixNoCaseCp1252(KgvNormen(), text);
}

void CMaterialDlgModel::LoadFrom(const CMaterial& m) {
  material = m;
  bezeichnung = m.GetValue("BEZEICHNUNG");
  gesteinsart = m.GetValue("WERKUNABH_GESTEINSART");
  druckBezeichnung = m.GetValue("GESTEINSKOERNUNG_AUSDRUCK");
  const int norm = KgvNormIndex(m.GetKornverteilungsNorm());
  kgvDin = norm < 0 ? std::string() : KgvNormen()[static_cast<size_t>(norm)];

  for (int k = 0; k < VorschriftAnzahl(); ++k) {
    const std::string& id = vorschriften_[static_cast<size_t>(k)].ID;
    relevant_[static_cast<size_t>(k)] = m.FindAnforderung(id, "RELEVANT") == "1";
    for (CEigenschaftsListe* liste : {&geometrie, &physik})
      for (int row = 0; row < liste->ZeilenAnzahl(); ++row) {
        const std::string& code = liste->Zeile(row).code;
        liste->SetZelle(row, k, code.empty() ? std::string() : m.FindAnforderung(id, code));
      }
  }
  RefreshSiebAngaben();
  RefreshAbgeleiteteZellen();
}

void CMaterialDlgModel::StoreTo(CMaterial& m) const {
  m = material;
  m.SetValue("BEZEICHNUNG", bezeichnung);
  m.SetValue("WERKUNABH_GESTEINSART", gesteinsart);
  m.SetValue("GESTEINSKOERNUNG_AUSDRUCK", druckBezeichnung.empty() ? KorngroessenText() : druckBezeichnung);
  m.SetValue("KGV_DIN", kgvDin);
  for (int k = 0; k < VorschriftAnzahl(); ++k) {
    const std::string& id = vorschriften_[static_cast<size_t>(k)].ID;
    m.SetAnforderung(id, "ID", id);
    m.SetAnforderung(id, "RELEVANT", IsRelevant(k) ? "1" : "0");
    for (const CEigenschaftsListe* liste : {&geometrie, &physik})
      for (int row = 0; row < liste->ZeilenAnzahl(); ++row) {
        const std::string& code = liste->Zeile(row).code;
        if (!code.empty()) m.SetAnforderung(id, code, liste->Zelle(row, k));
      }
    m.SetAnforderung(id, "GEOSEITE_IDS", GetGeoSeiteIds(k));
  }
}

std::string CMaterialDlgModel::KorngroessenText() const {
  return material.FormatKorngroessen();
}

std::string CMaterialDlgModel::SiebAngaben() const {
  const CMaterial& m = material;
  return "d/2   = " + m.GetValue("KL_D_DURCH_2") + "\nd     = " + m.GetValue("KL_D") +
         "\nD     = " + m.GetValue("GR_D") + "\n1.4D  = " + m.GetValue("GR_D_MAL_14") +
         "\n2D    = " + m.GetValue("GR_D_MAL_2") + "\nD/d   = " + m.GetValue("GR_D_DURCH_KL_D") +
         "\nD/1.4 = " + m.GetValue("GR_D_DURCH_14") + "\nD/2   = " + m.GetValue("GR_D_DURCH_2");
}

std::string CMaterialDlgModel::WerktypText() const {
  return FormatWerktypKornzusammensetzung(material.GetValue("WERKTYP_KORNZUSAMMENSETZUNG"));
}

bool CMaterialDlgModel::IsRelevant(int k) const {
  return k >= 0 && k < VorschriftAnzahl() && relevant_[static_cast<size_t>(k)];
}

void CMaterialDlgModel::SetRelevant(int k, bool relevant) {
  if (k >= 0 && k < VorschriftAnzahl()) relevant_[static_cast<size_t>(k)] = relevant;
}

void CMaterialDlgModel::RefreshSiebAngaben() {
  const bool mitD = material.GetValue("KL_D") != "0";
  const char* keys[] = {"KL_D_DURCH_2", "KL_D", "GR_D", "GR_D_MAL_14", "GR_D_MAL_2"};
  for (int i = 0; i < 5; ++i) {
    const int row = 5 + i;
    geometrie.Zeile(row).einheit = i < 2 && !mitD ? std::string() : material.GetValue(keys[i]);
  }
}

void CMaterialDlgModel::RefreshAbgeleiteteZellen() {
  for (int k = 0; k < VorschriftAnzahl(); ++k)
    geometrie.SetZelle(kZeileUnterUeberKat, k,
                       UnterUeberKategorie(geometrie.Zelle(kZeileUnterUeberKat, k),
                                           geometrie.Zelle(kZeileUnterkornD, k), geometrie.Zelle(kZeileUeberkornD, k)));
}
