#include "gradix/ui/zellen_editoren.h"

#include <vector>

#include "gradix/ui/eingabe_dlg.h"
#include "gradix/ui/geometrie_editoren.h"
#include "gradix/ui/physik_editoren.h"
#include "gradix/ui/sollkurven_dlg.h"
#include "gradix/ui/texte_grafik_dlg.h"

namespace {

struct ZellenEditorEintrag {
  int vonKriterium;
  int bisKriterium;
  ZellenEditor editor;
};

// The rows' editors, by criterion id.
const std::vector<ZellenEditorEintrag>& Editoren() {
  static const std::vector<ZellenEditorEintrag> tabelle = {
      // Physics list: the criterion rows (not the headings 1, 38, 52, 72
      // and 92).
      {2, 37, EditPhysik},
      {39, 51, EditPhysik},
      {53, 71, EditPhysik},
      {73, 91, EditPhysik},
      {93, 100, EditPhysik},
      // Geometry list.
      {201, 201, EditAnwBereich},
      {202, 202, EditEingabe3},
      {203, 203, EditTexteGrafik},
      {204, 204, EditEingabe3},
      {205, 209, EditEingabe1},
      {210, 210, EditUnterUeberKategorie},
      {211, 228, EditSiebanforderung},
      {229, 229, EditZwSiebeKategorie},
      {230, 230, EditFrage},
      {231, 231, EditSollkurven},
      {232, 233, EditFrage},
      {234, 235, EditKategorie},
      {236, 236, EditWerktypRelevant},
      {237, 241, EditKategorie},
      {242, 242, EditZusammensetzung},
  };
  return tabelle;
}

}  // namespace

ZellenEditor FindZellenEditor(int kriteriumId) {
  for (const ZellenEditorEintrag& e : Editoren())
    if (kriteriumId >= e.vonKriterium && kriteriumId <= e.bisKriterium) return e.editor;
  return nullptr;
}
