#include "veri/procedures/soll_listen_nummeriert.h"

#include <algorithm>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

using Liste = CSollListCtrl_eineAnford;

// The frost-resistance dialogs: 46 (RC) and 50 (HMVA) the row means below
// 4,0 mm (50: below d/2), below 0,71 mm (not 50) and below 0,063 mm and the
// sum of the fines of sieving and frost test; 41 (RC, STS) the row means
// below 4,0 and below 0,71 mm.
const Teilergebnis kTeilergebnisse[] = {
    {46, 42, 0, "Absplitterung < 4,0 mm", "M.-%"},
    {46, 43, 1, "Absplitterung < 0,71 mm", "M.-%"},
    {46, 44, 2, "Absplitterung < 0,063 mm", "M.-%"},
    {46, 45, 3, "Anteil < 0,063 mm (Siebung + Frostversuch)", "M.-%"},
    {50, 47, 0, "Absplitterung <= d/2", "M.-%"},
    {50, 48, 2, "Absplitterung < 0,063 mm", "M.-%"},
    {50, 49, 3, "Anteil < 0,063 mm (Siebung + Frostversuch)", "M.-%"},
    {41, 40, 0, "Absplitterung < 4,0 mm", "M.-%"},
    {41, 41, 1, "Absplitterung < 0,71 mm", "M.-%"},
    // The two-class dialog (12): the CBR class, judged by its own list, and
    // the difference of the classes, judged by the requirement of 13.
    {12, 12, 0, "CBR0", "%", 2, 0, 4, 0},
    {12, 13, 2, "Delta CBR28", "%", 6, 2, 7, 0},
};

bool HasZeile(const Liste& liste, const std::string& vorschriftId) {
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
      if (HasZeile(*l.liste, id)) return ids.push_back(id);
  };
  if (vorschriften)
    for (const VORSCHRIFT& v : *vorschriften) add(v.ID);
  for (const NummerierteSollListe& l : listen)
    for (int row = 0; row < l.liste->GetRowCount(); ++row) add(l.liste->GetCell(row, Liste::kSpalteId));
  return ids;
}

}  // namespace

std::vector<Teilergebnis> Teilergebnisse(int hauptId) {
  std::vector<Teilergebnis> teile;
  for (const Teilergebnis& t : kTeilergebnisse)
    if (t.hauptId == hauptId) teile.push_back(t);
  return teile;
}

std::string TeilWert(const Teilergebnis& teil, std::string_view ergebnis) {
  const int feld = teil.wertFeld >= 0 ? teil.wertFeld : teil.nummer;
  return TrimmedCopy(GetField(GetEnclosed(ergebnis, '[', ']', teil.wertGruppe), '|', feld));
}

std::array<std::string, 3> TeilBewertung(const Teilergebnis& teil, std::string_view bewertet) {
  const std::string felder = GetEnclosed(bewertet, '[', ']', teil.bewertungsGruppe);
  const int erstes = teil.bewertungsFeld >= 0 ? teil.bewertungsFeld : 3 * teil.nummer;
  return {GetField(felder, '|', erstes), GetField(felder, '|', erstes + 1), GetField(felder, '|', erstes + 2)};
}

const Teilergebnis* FindTeilergebnis(int teilId) {
  for (const Teilergebnis& t : kTeilergebnisse)
    if (t.teilId == teilId) return &t;
  return nullptr;
}

std::string FillNumberedPlatzhalter(std::string_view record, const std::vector<NummerierteSollListe>& listen,
                                    const VorschriftListe* vorschriften) {
  std::string ausgewertet;
  for (const std::string& id : VorschriftIds(listen, vorschriften)) {
    std::string text(record);
    for (const NummerierteSollListe& l : listen) {
      if (!HasZeile(*l.liste, id)) {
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
