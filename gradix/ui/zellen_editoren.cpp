#include "gradix/ui/zellen_editoren.h"

#include <vector>

#include "gradix/ui/geometrie_editoren.h"

namespace {

struct ZellenEditorEintrag {
  int vonKriterium;
  int bisKriterium;
  ZellenEditor editor;
};

// The rows' editors, by criterion id.
const std::vector<ZellenEditorEintrag>& Editoren() {
  static const std::vector<ZellenEditorEintrag> tabelle = {
      {210, 210, EditUnterUeberKategorie},
      {211, 228, EditSiebanforderung},
      {229, 229, EditZwSiebeKategorie},
      {230, 230, EditFrage},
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
