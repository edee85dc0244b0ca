#include "veri/reports/zeugnis_einstellungen.h"

#include <utility>

#include "common/case_folding.h"
#include "common/record_string.h"
#include "veri/specs/anforderung_text.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_datei.h"

std::string EinstellungSchluessel(const std::string& vorschriftId, std::string_view suffix) {
  return "V_" + vorschriftId + "_" + std::string(suffix);
}

ZeugnisEinstellungen LoadZeugnisEinstellungen(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId,
                                              const CVeriDatei& werk) {
  auto wert = [&](std::string_view suffix) { return zeugnis.GetValue(EinstellungSchluessel(vorschriftId, suffix)); };
  auto an = [&](std::string_view suffix) { return TextToBool(wert(suffix)); };

  ZeugnisEinstellungen e;
  const std::string wahl = wert("ZEUGNISODERBEFUND");
  const int gewaehlt = TextToInt(wahl);
  e.wahl = gewaehlt >= 0 && gewaehlt <= 2 ? gewaehlt : 0;
  e.artGueteueberwachung = wert("DB_ART_GUETEUEBERWACHUNG");
  e.erstpruefungBool = an("DB_BOOL_ERSTPRUEFUNG");
  e.erstpruefung = wert("DB_ERSTPRUEFUNG");
  e.teilnehmer = wert("DB_TEILNEHMER");
  e.pruefgegenstaende = an("DB_BOOL_PRUEFGEGENSTAENDE");
  // Never confirmed: the plant's default table.
  e.verteiler = wahl.empty() ? werk.GetValue("VERTEILER") : wert("DB_VERTEILER");
  e.lagaDatum = wert("DB_LAGA_DATUM");
  e.lagaPruefberichtNr = wert("DB_LAGA_PRUEFBERICHTNR");
  e.chunDatum = wert("DB_CHUN_DATUM");
  e.chunPruefberichtNr = wert("DB_CHUN_PRUEFBERICHTNR");
  e.gesteinsart = wert("DB_WERKSUNABH_GESTEINSART");
  e.zeitraumUeberw = wert("DB_ZEITRAUMUEBERW");
  e.zeitraumZul = wert("DB_ZEITRAUMZUL");
  e.bemerkung = wert("DB_BEMERKUNG");
  const int leerseiten = TextToInt(wert("ANZ_LEERSEITEN"));
  e.leerseiten = leerseiten >= 0 && leerseiten <= 10 ? leerseiten : 0;
  e.anlagen = std::to_string(TextToInt(wert("ANZ_ANLAGEN")));
  e.allgAngaben = wert("ALLG_ANGABEN");
  e.labNummern = wert("LABNUMMERN");
  e.siebturmerkennung = an("GEOSEITE_BOOL_SIEBTURMERKENNUNG");
  std::string ohneTp = wert("DB_BOOL_NODRTPGESTEIN");
  if (ohneTp.empty()) ohneTp = werk.GetValue("BOOL_NOTPGESTEIN");
  if (ohneTp.empty()) ohneTp = "1";
  e.ohneTpGestein = TextToBool(ohneTp);
  e.hwLaender = an("DB_BOOL_HWLAENDER");
  e.hwLaenderText = wert("DB_HWLAENDER");
  e.hwZusatz = an("DB_BOOL_HWZUSATZ");
  e.hwZusatzText = wert("DB_HWZUSATZ");
  return e;
}

void StoreZeugnisEinstellungen(ZEUGN_ITEM& zeugnis, const std::string& vorschriftId, const std::string& nummer,
                               const ZeugnisEinstellungen& e) {
  auto set = [&](std::string_view suffix, const std::string& value) {
    zeugnis.values[EinstellungSchluessel(vorschriftId, suffix)] = value;
  };
  if (zeugnis.GetValue(EinstellungSchluessel(vorschriftId, "ZEUGNISODERBEFUND")).empty()) set("ZEUGNISNUMMER", nummer);
  set("ZEUGNISODERBEFUND", std::to_string(e.wahl));
  set("DB_ART_GUETEUEBERWACHUNG", e.artGueteueberwachung);
  set("DB_BOOL_ERSTPRUEFUNG", BoolToText(e.erstpruefungBool));
  set("DB_ERSTPRUEFUNG", e.erstpruefung);
  set("DB_TEILNEHMER", e.teilnehmer);
  set("DB_BOOL_PRUEFGEGENSTAENDE", BoolToText(e.pruefgegenstaende));
  set("DB_VERTEILER", e.verteiler);
  set("DB_LAGA_DATUM", TrimmedCopy(e.lagaDatum));
  set("DB_LAGA_PRUEFBERICHTNR", TrimmedCopy(e.lagaPruefberichtNr));
  set("DB_CHUN_DATUM", TrimmedCopy(e.chunDatum));
  set("DB_CHUN_PRUEFBERICHTNR", TrimmedCopy(e.chunPruefberichtNr));
  set("DB_WERKSUNABH_GESTEINSART", e.gesteinsart);
  set("DB_ZEITRAUMUEBERW", e.zeitraumUeberw);
  set("DB_ZEITRAUMZUL", e.zeitraumZul);
  set("DB_BEMERKUNG", e.bemerkung);
  set("ANZ_LEERSEITEN", std::to_string(e.leerseiten));
  set("ANZ_ANLAGEN", e.anlagen);
  set("ALLG_ANGABEN", e.allgAngaben);
  set("LABNUMMERN", e.labNummern);
  set("GEOSEITE_BOOL_SIEBTURMERKENNUNG", BoolToText(e.siebturmerkennung));
  set("DB_BOOL_NODRTPGESTEIN", BoolToText(e.ohneTpGestein));
  set("DB_BOOL_HWLAENDER", BoolToText(e.hwLaender));
  set("DB_HWLAENDER", e.hwLaenderText);
  set("DB_BOOL_HWZUSATZ", BoolToText(e.hwZusatz));
  set("DB_HWZUSATZ", e.hwZusatzText);
}

std::string EinstellungenKopf(const std::string& nummer, const std::string& vorschrift) {
  return nummer + "        " + vorschrift;
}

const std::vector<std::string>& GueteueberwachungArten() {
  // Escapes, not "_cp" literals: clang 14 fails on those in static initializers.
  static const std::vector<std::string> arten{"",
                                              "Freiwillige G\xFCte\xFC"
                                              "berwachung",
                                              "Fremd\xFC"
                                              "berwachung nach TL G SoB-StB"};
  return arten;
}

int FindGueteueberwachung(const std::string& wert) {
  if (wert.empty()) return 0;
  const std::vector<std::string>& arten = GueteueberwachungArten();
  const size_t n = arten.size();
  for (size_t k = 1; k <= n; ++k) {
    const std::string& item = arten[k % n];
    if (item.size() >= wert.size() && EqualsNoCaseCp1252(std::string_view(item).substr(0, wert.size()), wert))
      return static_cast<int>(k % n);
  }
  return -1;
}

const std::array<EinstellungenBox, 5>& EinstellungenBoxen() {
  static const std::array<EinstellungenBox, 5> boxen{{
      {"1047", "DECKBLATT_ERSTPRUEFUNG_", ""},
      {"1049", "DECKBLATT_ZEITRAUMUEBERW_", ""},
      {"1050", "DECKBLATT_ZEITRAUMZUL_", ""},
      {"1605", "DECKBLATT_HWLAENDER_", ""},
      {"1606", "DECKBLATT_HWZUSATZ_",
       "Auf die ZTV-StB LSBB ST 17 und die DA Nr. 3/2017 - 331 vom TLBV wird verwiesen."},
  }};
  return boxen;
}

LabNrVerzeichnis MakeLabNrVerzeichnis(const std::vector<std::unique_ptr<CLaborNr>>& laborNummern) {
  LabNrVerzeichnis verzeichnis;
  verzeichnis.reserve(laborNummern.size());
  for (const auto& record : laborNummern)
    if (record)
      verzeichnis[record->GetValue("LABORNUMMER")] = {record->GetValue("PROBENAHME_JAHR"),
                                                      record->GetValue("MATERIALBEZEICHNUNG")};
  return verzeichnis;
}

std::vector<std::string> LabNummernItems(std::string_view liste) {
  std::vector<std::string> items;
  for (int k = 0;; ++k) {
    std::string item = GetEnclosed(liste, '[', ']', k);
    if (item.empty()) break;
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::array<std::string, 2>> LabNummernZeilen(std::string_view liste, const LabNrVerzeichnis& verzeichnis) {
  std::vector<std::array<std::string, 2>> zeilen;
  for (const std::string& item : LabNummernItems(liste)) {
    auto it = verzeichnis.find(item);
    if (it == verzeichnis.end())
      zeilen.push_back({item, ""});
    else
      zeilen.push_back({it->second.jahr + "/" + item, it->second.material});
  }
  return zeilen;
}

bool MoveListEntry(std::string& liste, int& index, int step) {
  std::vector<std::string> items = LabNummernItems(liste);
  const int neu = index + step;
  if (index < 0 || index >= static_cast<int>(items.size()) || neu < 0 || neu >= static_cast<int>(items.size()))
    return false;
  std::swap(items[static_cast<size_t>(index)], items[static_cast<size_t>(neu)]);
  liste.clear();
  for (const std::string& item : items) liste += "[" + item + "]";
  index = neu;
  return true;
}
