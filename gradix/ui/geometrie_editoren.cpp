/*
 * Opens the editor that suits a row and reports whether the user confirmed. The functions with a
 * dialog build it from the cell's value and what they need of the row, the material and the
 * specification, then leave the rest to RunZellenDialog. The yes/no rows go through JaNeinFrage
 * instead, which lets FrageZelle work directly on the cell's value.
 */
#include "gradix/ui/geometrie_editoren.h"

#include "common/messages.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/allg_siebanforderung_dlg.h"
#include "gradix/ui/comboauswahl_dlg.h"
#include "gradix/ui/kategorie_dlg.h"
#include "gradix/ui/kategorie_listen_dlg.h"
#include "gradix/zellen_fragen.h"

namespace {

// "Ja" stores "1", "Nein" empties the cell, "Abbrechen" keeps it.
bool JaNeinFrage(ZellenAufruf& aufruf, std::string_view frage) {
  return FrageZelle(frage, kGradixTitel, "1", aufruf.wert);
}

}  // namespace

bool EditKategorie(ZellenAufruf& aufruf, QWidget* parent) {
  if (aufruf.zeile.eigenschaft.empty()) return false;
  CKategorieDlg dialog(aufruf.app, aufruf.zeile.eigenschaft, aufruf.vorschrift.ID, aufruf.zeile.bezeichnung,
                       aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditUnterUeberKategorie(ZellenAufruf& aufruf, QWidget* parent) {
  CKategorieUeberUnterDlg dialog(aufruf.app, aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditSiebanforderung(ZellenAufruf& aufruf, QWidget* parent) {
  const int id = aufruf.zeile.kriteriumId;
  // The two flags give the kind of row: 213 yields true and false (MDV), 225 false and true
  // (difference), 218 false twice (a plain requirement). The ranges do not overlap, so both are
  // never true.
  CAllgSiebanforderungDlg dialog(aufruf.material.GetValue("SIEBTURM"), id >= 211 && id <= 216, id >= 223 && id <= 228,
                                 aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditZwSiebeKategorie(ZellenAufruf& aufruf, QWidget* parent) {
  CZwSiebeKategorieDlg dialog(aufruf.app, aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditZusammensetzung(ZellenAufruf& aufruf, QWidget* parent) {
  // The row's code serves as the key of the composition choice, its label as the window title.
  CComboauswahlDlg dialog(aufruf.app, aufruf.zeile.code, aufruf.vorschrift.ID, aufruf.zeile.bezeichnung, aufruf.wert,
                          parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditFrage(ZellenAufruf& aufruf, QWidget*) {
  switch (aufruf.zeile.kriteriumId) {
    case 230:
      return JaNeinFrage(aufruf, "Soll das Siebliniendiagramm gedruckt werden?");
    case 232:
      return JaNeinFrage(aufruf,
                         "Soll  \"Grobheit/Feinheit bei 0.5mm\"  ermittelt, kategorisiert und ausgegeben werden?");
    case 233:
      return JaNeinFrage(aufruf,
                         "Soll  \"Feinheitsmodul aus Sieblinie\"  ermittelt, kategorisiert und ausgegeben werden?");
    default:
      // A row with another number asks nothing, and its cell stays as it is.
      return false;
  }
}

bool EditWerktypRelevant(ZellenAufruf& aufruf, QWidget*) {
  // Depends on another cell of the same material. The early return leaves aufruf.wert untouched,
  // even if it already holds "1".
  if (aufruf.material.GetValue("WERKTYP_KORNZUSAMMENSETZUNG").empty()) {
    ShowMessage("Es ist noch keine \"Werktypische Kornszusammensetzung\" angegeben worden (siehe oben)!",
                MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
    return false;
  }
  return JaNeinFrage(aufruf, "\"Werktypische Kornszusammensetzung\" (siehe oben) ist relevant?");
}
