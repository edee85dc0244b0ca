/*
 * Serves two small editors: a lookup from row code to the key of its remembered entries, and a
 * text buffer that is filled from a cell and cleaned on the way back.
 */
#include "gradix/eingabe_dlg_model.h"

#include <array>
#include <utility>

#include "common/record_string.h"
#include "gradix/freitext.h"

std::string EingabeListenName(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 5> kListen = {{
      {"UNTERK_KL_D_DURCH_2", "UNTERKORN_1"},
      {"UNTERK_KL_D", "UNTERKORN_2"},
      {"UEBERK_GR_D", "UEBERKORN_1"},
      {"UEBERK_GR_D_MAL_14", "UEBERKORN_2"},
      {"UEBERK_GR_D_MAL_2", "UEBERKORN_3"},
  }};
  for (const auto& [zeile, liste] : kListen)
    if (zeile == code) return liste;
  return {};
}

void CEingabeDlgModel::LoadFrom(std::string_view wert) {
  text = getrimmt_ ? TrimmedCopy(wert) : std::string(wert);
}

void CEingabeDlgModel::StoreTo(std::string& wert) const {
  wert = CleanFreitextZeile(text);
  // Trimming comes last because the cleaning can itself leave blanks at the ends, from line breaks
  // or 0xBF.
  if (getrimmt_) TrimText(wert);
}
