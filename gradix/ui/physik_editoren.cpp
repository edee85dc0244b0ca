/*
 * Picks the editor by the row's property key alone and hands that editor's answer on unchanged.
 */
#include "gradix/ui/physik_editoren.h"

#include "gradix/ui/geometrie_editoren.h"
#include "gradix/ui/zellen_editoren.h"
#include "gradix/zellen_fragen.h"

bool EditPhysik(ZellenAufruf& aufruf, QWidget* parent) {
  if (!aufruf.zeile.eigenschaft.empty()) return EditKategorie(aufruf, parent);
  return FrageNurErmitteln(aufruf.zeile.kriteriumId, aufruf.wert);
}
