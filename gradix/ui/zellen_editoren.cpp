#include "gradix/ui/zellen_editoren.h"

#include <vector>

namespace {

struct ZellenEditorEintrag {
  int vonKriterium;
  int bisKriterium;
  ZellenEditor editor;
};

// The rows' editors, by criterion id.
const std::vector<ZellenEditorEintrag>& Editoren() {
  static const std::vector<ZellenEditorEintrag> tabelle = {};
  return tabelle;
}

}  // namespace

ZellenEditor FindZellenEditor(int kriteriumId) {
  for (const ZellenEditorEintrag& e : Editoren())
    if (kriteriumId >= e.vonKriterium && kriteriumId <= e.bisKriterium) return e.editor;
  return nullptr;
}
