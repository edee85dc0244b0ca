#include "veri/reports/zeugnis_liste.h"

#include "common/aufgegeben.h"
#include "common/case_folding.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/system_daten.h"

std::string HeutigesDatumText() {
  return FormatLocalNow("%Y%m%d");
}

namespace {

const char* SpaltenSchluessel(int column) {
  switch (column) {
    case 1:
      return "NR";
    case 2:
      return "TYP";
    case 3:
      return "ZEITPUNKT_ANGELEGT";
    case 4:
      return "ZEITPUNKT_GEAENDERT";
    case 5:
      return "TMP_VORSCHRIFTEN";
    default:
      return nullptr;
  }
}

}  // namespace

std::string ZeugnisSpaltenText(const ZEUGN_ITEM& zeugnis, int column) {
  const char* key = SpaltenSchluessel(column);
  if (!key) return {};
  std::string text = zeugnis.GetValue(key);
  if (column == 1) ReplaceAll(text, "/", " / ");
  if (column == 3 || column == 4) text = FormatIsoDatum(text);
  return ShownText(text);
}

int CompareZeugnItems(const ZEUGN_ITEM& a, const ZEUGN_ITEM& b, int parameter) {
  const bool ascending = parameter >= 100;
  const char* key = SpaltenSchluessel(ascending ? parameter - 100 : parameter);
  if (!key) return 0;
  const int order = CompareNoCaseCp1252(a.GetValue(key), b.GetValue(key));
  return ascending ? order : -order;
}

int ZeugnisSortierung::Klick(int column) {
  if (column < 0 || column >= kZeugnisSpalten) return column;
  int& state = zustand[static_cast<size_t>(column)];
  state = state == 0 ? 100 : 0;
  return column + state;
}

std::unique_ptr<ZEUGN_ITEM> NewZeugnis(const std::string& nummer, const std::string& plantId,
                                       const std::string& vorschriftKuerzel, const std::string& datum,
                                       const std::string& path) {
  auto zeugnis = std::make_unique<ZEUGN_ITEM>();
  zeugnis->values["NR"] = nummer;
  zeugnis->values["TYP"] = "1";
  zeugnis->values["VERI_ID"] = plantId;
  zeugnis->values["VORSCHRIFTENKUERZEL"] = vorschriftKuerzel;
  zeugnis->values["ZEITPUNKT_ANGELEGT"] = datum;
  zeugnis->values["ZEITPUNKT_GEAENDERT"] = datum;
  zeugnis->path = path;
  return zeugnis;
}

std::string ZeugnisLoeschenFrage(const ZEUGN_ITEM& zeugnis) {
  return "Wollen Sie den Prüfbericht ...\n\n   "_cp + zeugnis.GetValue("NR") +
         "\n\n            ...wirklich löschen?"_cp;
}

bool MoveZeugnisToDeleted(const ZEUGN_ITEM& zeugnis) {
  if (zeugnis.path.empty() || !platform::FileExists(zeugnis.path)) return true;
  return platform::RenameReplacing(zeugnis.path, zeugnis.path + ".DELETED");
}

bool SaveZeugnis(const ZEUGN_ITEM& zeugnis) {
  if (zeugnis.Save()) return true;
  ShowMessage(ZeugnisNichtGespeichertText(zeugnis), MsgIcon::Error);
  return false;
}

bool SaveNewZeugnis(ZEUGN_ITEM& zeugnis, const std::string& folder) {
  if (zeugnis.SaveAsNewFile(folder)) return true;
  ShowMessage(ZeugnisNichtGespeichertText(zeugnis), MsgIcon::Error);
  return false;
}

std::string ZeugnisNichtGespeichertText(const ZEUGN_ITEM& zeugnis) {
  return "Der Prüfbericht "_cp + ShownText(zeugnis.GetValue("NR")) + " konnte nicht gespeichert werden:\n"_cp +
         QuotedPath(zeugnis.path) + AufgegebenHinweis() +
         "\n\nDie Änderungen sind nur bis zum Programmende erhalten."_cp;
}

std::string ZeugnisNichtGeloeschtText(const ZEUGN_ITEM& zeugnis) {
  return "Der Prüfbericht "_cp + ShownText(zeugnis.GetValue("NR")) + " konnte nicht gelöscht werden:\n"_cp +
         QuotedPath(zeugnis.path) + "\n\nDie Datei ließ sich nicht umbenennen; der Prüfbericht bleibt erhalten."_cp;
}

std::string ZeugnisIndexNichtGeschriebenText(const std::string& indexPath) {
  return "Das Verzeichnis der Prüfberichte konnte nicht geschrieben werden:\n"_cp + QuotedPath(indexPath) +
         AufgegebenHinweis();
}

std::string FormatTmpVorschriften(const ZEUGN_ITEM& zeugnis, const VorschriftListe& katalog) {
  const std::string kuerzel = zeugnis.GetValue("VORSCHRIFTENKUERZEL");
  std::string summary;
  for (const VORSCHRIFT& v : katalog)
    summary += IsZeugnisOderBefund(ZeugnisOderBefund(zeugnis, v.ID)) ? LookupVorschriftKuerzel(kuerzel, v.ID) + " "
                                                                     : std::string("- ");
  return summary;
}

std::string FormatZeugnisNummer(const StringMap& zeugnis, std::string_view vorschriftId) {
  std::string nummer = GetMapValue(zeugnis, "NR");
  std::string kuerzel = LookupVorschriftKuerzel(GetMapValue(zeugnis, "VORSCHRIFTENKUERZEL"), vorschriftId);
  ReplaceAll(nummer, "-#/", "-" + kuerzel + "/");
  return nummer;
}

std::string GetZeugnisOderBefund(const StringMap& zeugnis, std::string_view vorschriftId) {
  return GetMapValue(zeugnis, "V_" + std::string(vorschriftId) + "_ZEUGNISODERBEFUND");
}

std::string ZeugnisNummer(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId) {
  return FormatZeugnisNummer(zeugnis.values, vorschriftId);
}

std::string ZeugnisOderBefund(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId) {
  return GetZeugnisOderBefund(zeugnis.values, vorschriftId);
}

bool IsZeugnisOderBefund(const std::string& wert) {
  return wert == "1" || wert == "2";
}
