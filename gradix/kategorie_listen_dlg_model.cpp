#include "gradix/kategorie_listen_dlg_model.h"

#include "common/case_folding.h"
#include "common/record_string.h"

namespace {

std::vector<std::string> MitLeeremEintrag(const std::vector<std::string>& liste) {
  std::vector<std::string> eintraege{""};
  eintraege.insert(eintraege.end(), liste.begin(), liste.end());
  return eintraege;
}

// The first entry equal to the text, letter case ignored; -1 when none.
int FindGleich(const std::vector<std::string>& eintraege, std::string_view text) {
  for (size_t i = 0; i < eintraege.size(); ++i)
    if (EqualsNoCaseCp1252(eintraege[i], text)) return static_cast<int>(i);
  return -1;
}

}  // namespace

CKategorieUeberUnterDlgModel::CKategorieUeberUnterDlgModel(const std::vector<std::string>& praefixe)
    : eintraege_(MitLeeremEintrag(praefixe)) {}

void CKategorieUeberUnterDlgModel::LoadFrom(std::string_view wert) {
  wert_ = wert;
  auswahl = FindGleich(eintraege_, GetField(wert, '|', 0));
}

bool CKategorieUeberUnterDlgModel::StoreTo(std::string& wert) const {
  if (auswahl < 0 || auswahl >= static_cast<int>(eintraege_.size())) return false;
  wert = eintraege_[static_cast<size_t>(auswahl)] + "|" + GetField(wert_, '|', 1);
  return true;
}

CZwSiebeKategorieDlgModel::CZwSiebeKategorieDlgModel(const std::vector<std::string>& kategorien)
    : eintraege_(MitLeeremEintrag(kategorien)) {}

void CZwSiebeKategorieDlgModel::LoadFrom(std::string_view wert) {
  auswahl = wert.empty() ? -1 : FindGleich(eintraege_, wert);
}

void CZwSiebeKategorieDlgModel::StoreTo(std::string& wert) const {
  wert = auswahl >= 0 && auswahl < static_cast<int>(eintraege_.size()) ? eintraege_[static_cast<size_t>(auswahl)]
                                                                       : std::string();
}
