#include "veri/procedures/soll_listen_nummeriert.h"

#include <algorithm>

#include "common/record_string.h"
#include "veri/procedures/ergebnis_record.h"

namespace {

using Liste = CSollListCtrl_eineAnford;

bool HatZeile(const Liste& liste, const std::string& vorschriftId) {
  for (int row = 0; row < liste.GetRowCount(); ++row)
    if (liste.GetCell(row, Liste::kSpalteId) == vorschriftId) return true;
  return false;
}

// The specifications that any list has a row for, in the given order first.
std::vector<std::string> VorschriftIds(const std::vector<NummerierteSollListe>& listen,
                                       const VorschriftListe* vorschriften) {
  std::vector<std::string> ids;
  auto add = [&](const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    for (const NummerierteSollListe& l : listen)
      if (HatZeile(*l.liste, id)) return ids.push_back(id);
  };
  if (vorschriften)
    for (const VORSCHRIFT& v : *vorschriften) add(v.ID);
  for (const NummerierteSollListe& l : listen)
    for (int row = 0; row < l.liste->GetRowCount(); ++row) add(l.liste->GetCell(row, Liste::kSpalteId));
  return ids;
}

}  // namespace

std::string FillNumberedPlatzhalter(std::string_view record, const std::vector<NummerierteSollListe>& listen,
                                    const VorschriftListe* vorschriften) {
  std::string ausgewertet;
  for (const std::string& id : VorschriftIds(listen, vorschriften)) {
    std::string text(record);
    for (const NummerierteSollListe& l : listen) {
      if (!HatZeile(*l.liste, id)) {
        for (const char* name : {"SOLL", "IST", "ERFUELLT"}) ReplaceAll(text, "{{" + (name + l.nummer) + "}}", "");
        continue;
      }
      for (const VorschriftItem& item : ParseVorschriftItems(l.liste->FillNumberedPlatzhalter(text, l.nummer)))
        if (item.vorschriftId == id) {
          text = item.text;
          break;
        }
    }
    ausgewertet += FormatVorschriftItem(id, text);
  }
  return ausgewertet;
}

std::string GetErfuelltStatus(const std::vector<NummerierteSollListe>& listen) {
  std::string codes;
  for (const NummerierteSollListe& l : listen) codes += l.liste->GetErfuelltStatus();
  return CombineErfuelltStatus(codes);
}
