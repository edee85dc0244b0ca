/*
 * Splits a cell at its 0xBF byte into two editable texts and joins them again.
 */
#include "gradix/texte_grafik_dlg_model.h"

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "gradix/freitext.h"

void CTexteGrafikDlgModel::LoadFrom(std::string_view wert, std::string_view vorgabeOben) {
  if (wert.find('\xBF') == std::string_view::npos) {
    textOben = vorgabeOben;
    textUnten.clear();
    return;
  }
  textOben = GetField(wert, '\xBF', 0);
  textUnten = DecodeCrMarker(GetField(wert, '\xBF', 1), "\n");
}

void CTexteGrafikDlgModel::StoreTo(std::string& wert) const {
  std::string unten = CleanFreitext(textUnten);
  // Trimmed before encoding: afterwards trailing line breaks would be "{{CR}}" marks, which are
  // not white space.
  TrimRight(unten);
  wert = CleanFreitextZeile(textOben) + "\xBF" + EncodeCrMarker(unten);
}
