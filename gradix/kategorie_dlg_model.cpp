/*
 * Holds the state of the category dialog between reading a cell and writing it back. LoadFrom
 * collects the choices of the property, builds the group list and lets FillListen fill both entry
 * lists for the current group before it looks up the stored choice. The Choose methods keep at
 * most one list selected, and StoreTo turns the selection and the placeholder values into a
 * record. The property must be set before LoadFrom, and the specification before StoreTo. Index 0
 * of both lists stands for no choice, -1 for nothing selected.
 */
#include "gradix/kategorie_dlg_model.h"

#include "common/record_string.h"
#include "common/text_literal.h"

namespace {

// Entries that some properties offer whatever the database holds.
std::vector<std::string> FesteKategorien(std::string_view eigenschaft, std::string_view gruppe) {
  if (eigenschaft == kBruchflaechigkeit) return {"C<t>100/0<n>|*** ohne Prüfung ***"_cp};
  if (eigenschaft == "grobeorgbestandteile") {
    if (gruppe == "fg")
      return {"m<t>LPC<n>0.10|*** augenscheinlich ***", "m<t>LPC<n>0.25|*** augenscheinlich ***",
              "m<t>LPC<n>0.50|*** augenscheinlich ***"};
    if (gruppe == "gg")
      return {"m<t>LPC<n>0.05|*** augenscheinlich ***", "m<t>LPC<n>0.10|*** augenscheinlich ***",
              "m<t>LPC<n>0.50|*** augenscheinlich ***"};
  }
  return {};
}

std::vector<std::string> FesteAnforderungen(std::string_view eigenschaft) {
  if (eigenschaft == "grobeorgbestandteile") return {"0.00|*** augenscheinlich ***"};
  return {};
}

// The first entry that begins with the text; -1 when none does.
int FindBeginnend(const std::vector<std::string>& eintraege, std::string_view text) {
  for (size_t i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].starts_with(text)) return static_cast<int>(i);
  return -1;
}

constexpr const char* kPlatzhalterNamen[3] = {"XXX", "YYY", "ZZZ"};

}  // namespace

// Lines and group names are kept as references, so the caller's containers must outlive the model.
CKategorieDlgModel::CKategorieDlgModel(const std::vector<std::string>& kategorieZeilen,
                                       const std::map<std::string, std::string>& gruppenNamen)
    : zeilen_(kategorieZeilen), gruppenNamen_(gruppenNamen) {}

std::string CKategorieDlgModel::Titel() const {
  if (bezeichnung.empty()) return "Kategorie oder Anforderung auswählen"_cp;
  return "Kategorie oder Anforderung auswählen für   \""_cp + bezeichnung + "\"";
}

void CKategorieDlgModel::LoadFrom(std::string_view wert) {
  auswahl_ = FindKategorieAuswahl(zeilen_, eigenschaft);
  gruppen_.clear();
  for (const std::string& code : auswahl_.gruppen) {
    auto name = gruppenNamen_.find(code);
    // A code without a label is shown by itself rather than left out.
    gruppen_.push_back({code, name == gruppenNamen_.end() ? code : code + "    " + name->second});
  }
  hatGruppen_ = !gruppen_.empty();
  if (!hatGruppen_) gruppen_.push_back({});
  gruppe_ = 0;
  werte = {};
  nurIstwert = false;

  if (!wert.empty()) {
    // A code that is not in the list leaves the first group selected.
    const std::string code = GetField(wert, '|', 0);
    for (size_t i = 0; i < gruppen_.size(); ++i)
      if (gruppen_[i].code == code) gruppe_ = static_cast<int>(i);
  }
  // The lists must exist before the stored entry can be searched, and filling them resets both
  // selections, so this cannot move below the search.
  FillListen();
  if (!wert.empty()) {
    // The entry as stored, else the entry it was made from (with the
    // placeholder values it was filled with).
    const std::string eintrag = GetField(wert, '|', 2) + "|" + GetField(wert, '|', 3);
    kategorie_ = FindBeginnend(kategorien_, eintrag);
    anforderung_ = FindBeginnend(anforderungen_, eintrag);
    const std::string platzhalter = GetEnclosed(GetField(wert, '|', 5), '[', ']', 0);
    if (!platzhalter.empty()) {
      werte = {GetField(platzhalter, '@', 0), GetField(platzhalter, '@', 1), GetField(platzhalter, '@', 2)};
      // A stored "F38|LE_38" is not found in a list that offers "FXXX|LE_XXX", so the search is
      // repeated with the entry as it was chosen, here "FXXX" and "LE_XXX" from parts 3 and 4 of
      // "38@@@FXXX@LE_XXX". A hit replaces the first result; a miss leaves it as it was.
      const std::string vorlage = GetField(platzhalter, '@', 3) + "|" + GetField(platzhalter, '@', 4);
      if (int k = FindBeginnend(kategorien_, vorlage); k >= 0) kategorie_ = k;
      if (int a = FindBeginnend(anforderungen_, vorlage); a >= 0) anforderung_ = a;
    }
    // One choice at a time: the one OK would take.
    if (kategorie_ > 0)
      anforderung_ = -1;
    else if (anforderung_ >= 0)
      kategorie_ = -1;
  }
  nurIstwert = wert.find("NURERMITTELN|NURERMITTELN") != std::string_view::npos;
}

void CKategorieDlgModel::ChooseGruppe(int index) {
  if (index < 0 || index >= static_cast<int>(gruppen_.size())) return;
  gruppe_ = index;
  FillListen();
}

// Rebuilds both lists for the current group and drops the selection, because old indexes would
// point at other entries.
void CKategorieDlgModel::FillListen() {
  const std::string& gruppe = gruppen_[static_cast<size_t>(gruppe_)].code;
  kategorien_ = {"|"};
  for (std::string& fest : FesteKategorien(eigenschaft, gruppe)) kategorien_.push_back(std::move(fest));
  for (const std::string& e : auswahl_.kategorien)
    if (GetField(e, '|', 0) == gruppe) kategorien_.push_back(KategorieEintragText(eigenschaft, e));
  anforderungen_ = {""};
  for (std::string& fest : FesteAnforderungen(eigenschaft)) anforderungen_.push_back(std::move(fest));
  // A requirement is stored with an empty first part, so "fg||LE_5" becomes "|LE_5". That is also
  // what LoadFrom puts together from fields 2 and 3 of a record, and so the two can be compared.
  for (const std::string& e : auswahl_.anforderungen)
    if (GetField(e, '|', 0) == gruppe) anforderungen_.push_back(GetField(e, '|', 1) + "|" + GetField(e, '|', 2));
  kategorie_ = -1;
  anforderung_ = -1;
}

// -1 is accepted and clears this list only; the selection of the other list goes away only when a
// real index is chosen. Other indexes out of range change nothing.
void CKategorieDlgModel::ChooseKategorie(int index) {
  if (index < -1 || index >= static_cast<int>(kategorien_.size())) return;
  kategorie_ = index;
  if (index >= 0) anforderung_ = -1;
}

void CKategorieDlgModel::ChooseAnforderung(int index) {
  if (index < -1 || index >= static_cast<int>(anforderungen_.size())) return;
  anforderung_ = index;
  if (index >= 0) kategorie_ = -1;
}

std::string CKategorieDlgModel::GewaehlterText() const {
  if (kategorie_ >= 0) return kategorien_[static_cast<size_t>(kategorie_)];
  if (anforderung_ >= 0) return anforderungen_[static_cast<size_t>(anforderung_)];
  return {};
}

bool CKategorieDlgModel::PlatzhalterOffen(int i) const {
  // The range check has to come first, as it guards the access to the name table.
  return i >= 0 && i < 3 && GewaehlterText().find(kPlatzhalterNamen[i]) != std::string::npos;
}

bool CKategorieDlgModel::StoreTo(std::string& wert, std::string& fehler) const {
  fehler.clear();
  // "Determine only" takes precedence over a selection, which is ignored but not cleared.
  if (nurIstwert) {
    wert = kNurErmittelnWahl;
    return true;
  }
  // Greater than 0, not 0 or more: the first item of both lists is the blank one, and choosing it
  // empties the cell just like choosing nothing.
  const bool kategorie = kategorie_ > 0;
  if (!kategorie && anforderung_ <= 0) {
    wert.clear();
    return true;
  }
  const std::string eintrag = GewaehlterText();
  // The cell can be passed directly, since MakeKategorieWahl writes to it only on success.
  if (!MakeKategorieWahl(zeilen_, eigenschaft, gruppen_[static_cast<size_t>(gruppe_)].code, vorschriftId, eintrag,
                         kategorie, werte, wert)) {
    fehler = kPlatzhalterFehlt;
    return false;
  }
  return true;
}
