#include "veri/reports/zeugnis_neu.h"

#include <chrono>

#include "common/record_string.h"
#include "veri/workspace/auftraggeber.h"

std::string ComposeZeugnisNummer(std::string_view auftraggeberNummer, std::string_view nummer, std::string_view jahr) {
  const std::string number = TrimmedCopy(nummer);
  if (number.empty()) return {};
  const std::string_view yy = jahr.size() > 2 ? jahr.substr(jahr.size() - 2) : jahr;
  return std::string(auftraggeberNummer) + "/" + number + "-#/" + std::string(yy);
}

CZeugnNeu::CZeugnNeu(const std::string& adresse, int jahr) {
  SetAuftraggeber(adresse);
  for (int j = jahr - 1; j <= jahr + 1; ++j) jahre.push_back(std::to_string(j));
}

void CZeugnNeu::SetAuftraggeber(const std::string& adresse) {
  auftraggeberAdresse = adresse;
  auftraggeberNummer = AuftraggeberNummer(adresse);
  auftraggeberAnzeige = FormatAuftraggeberAdresse(adresse);
  UpdateNummer();
}

void CZeugnNeu::UpdateNummer() {
  const std::string jahr =
      jahrIndex >= 0 && jahrIndex < static_cast<int>(jahre.size()) ? jahre[static_cast<size_t>(jahrIndex)] : "";
  zeugnisNummer = ComposeZeugnisNummer(auftraggeberNummer, nummer, jahr);
}

bool IsDatum8(std::string_view text) {
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const int y = TextToInt(text.substr(0, 4));
  const auto m = static_cast<unsigned>(TextToInt(text.substr(4, 2)));
  const auto d = static_cast<unsigned>(TextToInt(text.substr(6, 2)));
  return std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)).ok();
}

DeckblattDaten LoadDeckblatt(const ZEUGN_ITEM& zeugnis, const std::string& heute) {
  DeckblattDaten daten;
  daten.teilnehmer = zeugnis.GetValue("DB_TEILNEHMER");
  daten.ort = zeugnis.GetValue("DB_PROBENAHMEORT");
  const std::string datum = zeugnis.GetValue("DB_DATUM");
  daten.datum = IsDatum8(datum) ? datum : heute;
  return daten;
}

bool StoreDeckblatt(ZEUGN_ITEM& zeugnis, const DeckblattDaten& daten, const std::string& heute) {
  if (zeugnis.GetValue("DB_TEILNEHMER") == daten.teilnehmer && zeugnis.GetValue("DB_PROBENAHMEORT") == daten.ort &&
      zeugnis.GetValue("DB_DATUM") == daten.datum)
    return false;
  zeugnis.values["DB_TEILNEHMER"] = daten.teilnehmer;
  zeugnis.values["DB_PROBENAHMEORT"] = daten.ort;
  zeugnis.values["DB_DATUM"] = daten.datum;
  zeugnis.values["ZEITPUNKT_GEAENDERT"] = heute;
  return true;
}
