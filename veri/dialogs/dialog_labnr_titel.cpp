#include "veri/dialogs/dialog_labnr_titel.h"

#include "veri/specs/pruefkriterium.h"

std::string FormatDialogLabNrTitel(int testId, const std::string& laborNrCaption) {
  if (testId <= 0) return {};
  const PRUEFKRITERIUM& k = FindPruefkriterium(testId);
  std::string titel = k.name;
  if (!k.standard.empty()) titel += " " + k.standard;
  if (!k.unit.empty()) titel += " [" + k.unit + "]";
  return titel + " :  " + laborNrCaption;
}
