#include "gradix/comboauswahl_model.h"

#include "common/record_string.h"
#include "common/text_literal.h"

namespace {

struct Satz {
  const char* kennung;
  const char* wert;
};

// Sets 1 to 4, in the order the value is searched for them.
constexpr Satz kSaetze[] = {
    {"RC_BAUSTOFFE", "||RC_BAUSTOFFE|RC_BAUSTOFFE"},
    {"HMVA", "||HMVA|HMVA"},
    {"RdErl_MWV_MU_2005_LSA", "||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA"},
    {"ARS_2016_06", "||ARS_2016_06|ARS_2016_06"},
};

}  // namespace

const std::array<CComboauswahlModel::Bestandteil, CComboauswahlModel::kZeilen>& CComboauswahlModel::Bestandteile() {
  static const std::array<Bestandteil, kZeilen> bestandteile{{
      {"Beton, Beton-produkte, u.\xE4.", "rc_kat_rc"},
      {"Festgestein, Kies", "rc_kat_ru"},
      {"Schlacke", "rc_kat_ruS"},
      {"Ziegel, Klinker, Steinzeug", "rc_kat_rb"},
      {"Kalksandstein, M\xF6rtel u. \xE4.", "rc_kat_bk"},
      {"Poren- und Bimsbeton", "rc_kat_bm"},
      {"Asphaltgranulat", "rc_kat_ra"},
      {"Glas", "rc_kat_rg"},
      {"Nicht schwimmende Fremdstoffe", "rc_kat_X"},
      {"Gipshaltige Baustoffe", "rc_kat_ry"},
      {"Eisen- und nichteisenhaltige Metalle", "rc_kat_Xi"},
      {"Schwimmendes Material", "rc_kat_fl"},
  }};
  return bestandteile;
}

std::vector<std::string> CComboauswahlModel::Typen() const {
  if (schluessel != kZusammensetzungSchluessel) return {""};
  return {"", "Anforderungen gemäß TL Gestein-StB 04, Tabelle B.1, RC-Baustoffe"_cp,
          "Anforderungen gemäß TL Gestein-StB 04, Tabelle B.2, HMVA"_cp,
          "Anforderungen gemäß RdErl. MWV/MU 2005 (LSA)"_cp, "Anforderungen gemäß ARS 6/2016"_cp};
}

void CComboauswahlModel::LoadFrom(std::string_view wert) {
  wert_ = wert;
  typ = -1;
  if (schluessel != kZusammensetzungSchluessel) return;
  for (int i = 0; i < static_cast<int>(std::size(kSaetze)); ++i)
    if (wert.find(kSaetze[i].kennung) != std::string_view::npos) {
      typ = i + 1;
      return;
    }
}

std::string CComboauswahlModel::ZeilenWert(int r) const {
  return GetEnclosed(wert_, '{', '}', r + 1);
}

std::string CComboauswahlModel::Kategorie(int r) const {
  return GetField(ZeilenWert(r), '|', 2);
}

void CComboauswahlModel::SetZeilenWert(int r, std::string_view record) {
  if (r >= 0 && r < kZeilen) SetEnclosedText(wert_, '{', '}', r + 1, record);
}

void CComboauswahlModel::StoreTo(std::string& wert) const {
  if (schluessel != kZusammensetzungSchluessel || typ < 1 || typ > kArs) {
    wert.clear();
    return;
  }
  if (typ == kArs) {
    wert = wert_;
    SetEnclosedText(wert, '{', '}', 0, kSaetze[kArs - 1].wert);
    return;
  }
  wert = kSaetze[typ - 1].wert;
}
