#include "gradix/ui/zellen_editoren.h"

#include <vector>

#include "gradix/ui/eingabe_dlg.h"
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
      // Physics list: the criteria without categories ask whether the
      // property is only to be determined.
      {3, 10, EditNurErmitteln},
      {46, 46, EditNurErmitteln},
      {50, 51, EditNurErmitteln},
      {58, 58, EditNurErmitteln},
      {60, 61, EditNurErmitteln},
      {63, 67, EditNurErmitteln},
      {71, 71, EditNurErmitteln},
      {81, 82, EditNurErmitteln},
      {84, 84, EditNurErmitteln},
      {87, 87, EditNurErmitteln},
      {89, 91, EditNurErmitteln},
      {97, 99, EditNurErmitteln},
      // Geometry list.
      {201, 201, EditAnwBereich},
      {202, 202, EditEingabe3},
      {203, 203, EditTexteGrafik},
      {204, 204, EditEingabe3},
      {205, 209, EditEingabe1},
      {231, 231, EditSollkurven},
  };
  return tabelle;
}

}  // namespace

ZellenEditor FindZellenEditor(int kriteriumId) {
  for (const ZellenEditorEintrag& e : Editoren())
    if (kriteriumId >= e.vonKriterium && kriteriumId <= e.bisKriterium) return e.editor;
  return nullptr;
}
