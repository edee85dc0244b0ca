/*
 * Reads the category database into lines and answers questions about them by matching line
 * beginnings. FindKategorieAuswahl collects what may be chosen, with the group code in front of
 * each entry; KategorieEintragText turns such an entry into the text of the choice lists.
 * MakeKategorieWahl takes that text back, fills in the typed values and adds the reachable
 * categories from FindIstKategorien to form the stored record. Nothing is cached, so a lookup
 * scans the lines again.
 */
#include "gradix/kategorie_datenbank.h"

#include "common/record_string.h"
#include "gradix/freitext.h"
#include "platform/file_io.h"
#include "veri/specs/anforderung_regeln.h"

namespace {

constexpr char kSep = '\xBF';

// Every bracketed entry of a field, up to the first empty one.
std::vector<std::string> Entries(std::string_view field) {
  std::vector<std::string> entries;
  for (int n = 0;; ++n) {
    std::string entry = GetEnclosed(field, '[', ']', n);
    if (entry.empty()) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

std::vector<std::string> ParseKategorieZeilen(std::string_view text) {
  std::vector<std::string> zeilen = platform::SplitLines(text);
  for (std::string& zeile : zeilen) TrimRight(zeile);
  return zeilen;
}

bool LoadKategorieZeilen(const std::string& path, std::vector<std::string>& zeilen) {
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) return false;
  zeilen = ParseKategorieZeilen(text);
  return true;
}

KategorieAuswahl FindKategorieAuswahl(const std::vector<std::string>& zeilen, std::string_view eigenschaft) {
  KategorieAuswahl auswahl;
  // Both beginnings end in the character that must follow the property name, "!" or 0xBF. Without
  // it, a property would also pick up the lines of another one whose name merely starts the same
  // way.
  const std::string mitGruppe = "#soll_" + std::string(eigenschaft) + "!";
  const std::string ohneGruppe = "#soll_" + std::string(eigenschaft) + kSep;
  for (const std::string& zeile : zeilen) {
    if (!zeile.starts_with(mitGruppe) && !zeile.starts_with(ohneGruppe)) continue;
    std::string kopf = GetField(zeile, kSep, 0);
    size_t bang = kopf.find('!');
    std::string gruppe = bang == std::string::npos ? std::string() : kopf.substr(bang + 1);
    if (!gruppe.empty()) auswahl.gruppen.push_back(gruppe);
    // The group is put in front even when it is empty: "C90|x" becomes "fg|C90|x" or "|C90|x".
    // Field 0 is therefore the group in both cases, and the dialog can filter on it.
    for (const std::string& entry : Entries(GetField(zeile, kSep, 1)))
      auswahl.kategorien.push_back(gruppe + "|" + entry);
    for (const std::string& entry : Entries(GetField(zeile, kSep, 2)))
      auswahl.anforderungen.push_back(gruppe + "|" + entry);
  }
  return auswahl;
}

std::string KategorieEintragText(std::string_view eigenschaft, std::string_view gruppeUndEintrag) {
  // Field 0 is the group and is dropped here; the category is field 1 and the criterion starts at
  // field 2.
  const std::string kategorie = GetField(gruppeUndEintrag, '|', 1);
  if (eigenschaft == kBruchflaechigkeit)
    return kategorie + "|" +
           BruchflaechigkeitKriterium(GetField(gruppeUndEintrag, '|', 2), GetField(gruppeUndEintrag, '|', 3),
                                      GetField(gruppeUndEintrag, '|', 4));
  return kategorie + "|" + GetField(gruppeUndEintrag, '|', 2);
}

std::string FindIstKategorien(const std::vector<std::string>& zeilen, std::string_view eigenschaft,
                              std::string_view gruppe, std::string_view vorschriftId) {
  std::string kopf = "#ist_" + std::string(eigenschaft);
  if (!gruppe.empty()) kopf += "!" + std::string(gruppe);
  // The closing separator makes the id match as a whole, so "0001" does not find a line for
  // "00012".
  kopf += "#" + std::string(vorschriftId) + kSep;
  for (const std::string& zeile : zeilen)
    if (zeile.starts_with(kopf)) return GetField(zeile, kSep, 1);
  return {};
}

// For group "fg", category entry "FXXX|LE_XXX", typed value "38" and reachable categories
// "[F35|LE_35]", the record is "fg|0|F38|LE_38|[F35@LE_35]|[38@@@FXXX@LE_XXX]". The entry takes up
// fields 2 and 3, and the bracket with the typed values and the original entry is field 5, which
// is where CKategorieDlgModel::LoadFrom looks for it.
bool MakeKategorieWahl(const std::vector<std::string>& zeilen, std::string_view eigenschaft, std::string_view gruppe,
                       std::string_view vorschriftId, std::string_view eintrag, bool kategorie,
                       const Platzhalter& getippt, std::string& record) {
  // Typed values must not break the record they go into.
  const Platzhalter werte{CleanFreitextZeile(getippt.xxx), CleanFreitextZeile(getippt.yyy),
                          CleanFreitextZeile(getippt.zzz)};
  std::string ersetzt(eintrag);
  for (const auto& [platzhalter, wert] :
       {std::pair<const char*, const std::string&>{"XXX", werte.xxx}, {"YYY", werte.yyy}, {"ZZZ", werte.zzz}}) {
    // A value is demanded only for a placeholder that occurs in the entry; the others may stay
    // empty. The early return comes before the record is assigned, which keeps the caller's old
    // value intact.
    if (ersetzt.find(platzhalter) == std::string::npos) continue;
    if (wert.empty()) return false;
    ReplaceAll(ersetzt, platzhalter, wert);
  }
  // The "|" inside the list must become "@", or the list would spread over several fields and
  // shift the bracket behind it. A requirement leaves this field empty but keeps its separators.
  std::string ist = kategorie ? ReplaceAllCopy(FindIstKategorien(zeilen, eigenschaft, gruppe, vorschriftId), "|", "@")
                              : std::string();
  record = std::string(gruppe) + "|" + (kategorie ? "0" : "1") + "|" + ersetzt + "|" + ist + "|[" + werte.xxx + "@" +
           werte.yyy + "@" + werte.zzz + "@" + ReplaceAllCopy(eintrag, "|", "@") + "]";
  return true;
}
