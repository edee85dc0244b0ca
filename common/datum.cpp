#include "common/datum.h"

#include <cstdio>
#include <ctime>
#include <tuple>
#include <vector>

#include "common/text_literal.h"
#include "platform/clock.h"

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

bool IsGueltigesDatum(const Datum& datum) {
  return datum.jahr >= 1 && datum.jahr <= 9999 && datum.monat >= 1 && datum.monat <= 12 && datum.tag >= 1 &&
         datum.tag <= DaysInMonth(datum.jahr, datum.monat);
}

bool ParseDatum(const std::string& text, Datum& datum) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  const Datum read{Number(std::string_view(text).substr(0, 4)), Number(std::string_view(text).substr(4, 2)),
                   Number(std::string_view(text).substr(6, 2))};
  if (!IsGueltigesDatum(read)) return false;
  datum = read;
  return true;
}

std::string FormatDatum(const Datum& datum) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", datum.jahr, datum.monat, datum.tag);
  return text;
}

std::optional<Datum> ParseDatumEingabe(std::string_view text) {
  text = Trimmed(text);
  Datum datum;
  if (text.find('.') == std::string_view::npos) {
    if (text.size() != 8 || !AllDigits(text)) return std::nullopt;
    datum = {Number(text.substr(4, 4)), Number(text.substr(2, 2)), Number(text.substr(0, 2))};
  } else {
    std::vector<std::string_view> teile;
    for (size_t start = 0;;) {
      const size_t punkt = text.find('.', start);
      teile.push_back(text.substr(start, punkt == std::string_view::npos ? std::string_view::npos : punkt - start));
      if (punkt == std::string_view::npos) break;
      start = punkt + 1;
    }
    if (teile.size() != 3) return std::nullopt;
    for (std::string_view teil : teile)
      if (!AllDigits(teil)) return std::nullopt;
    if (teile[0].size() > 2 || teile[1].size() > 2 || teile[2].size() != 4) return std::nullopt;
    datum = {Number(teile[2]), Number(teile[1]), Number(teile[0])};
  }
  if (!IsGueltigesDatum(datum)) return std::nullopt;
  return datum;
}

std::string FormatDatumEingabe(const Datum& datum) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", datum.tag, datum.monat, datum.jahr);
  return text;
}

std::string DatumFehlerText(std::string_view text) {
  return "\""_cp + std::string(Trimmed(text)) +
         "\" ist kein gültiges Datum.\n\nBitte das Datum als TT.MM.JJJJ eingeben, zum Beispiel 05.01.2023, 5.1.2023 oder 05012023."_cp;
}

Datum HeutigesDatum() {
  const std::tm local = platform::LocalTime(platform::Now());
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Datum FruehestesDatum() {
  return {1900, 1, 1};
}

Datum SpaetestesDatum(const Datum& heute) {
  Datum spaetestens{heute.jahr + 1, heute.monat, heute.tag};
  if (!IsGueltigesDatum(spaetestens)) spaetestens.tag = DaysInMonth(spaetestens.jahr, spaetestens.monat);
  return spaetestens;
}

bool IsMoeglichesDatum(const Datum& datum, const Datum& heute) {
  auto tage = [](const Datum& d) { return std::tie(d.jahr, d.monat, d.tag); };
  return tage(FruehestesDatum()) <= tage(datum) && tage(datum) <= tage(SpaetestesDatum(heute));
}

std::string DatumZeitraumFehlerText(std::string_view text, const Datum& heute) {
  const std::string typed(Trimmed(text));
  std::string gelesen;
  if (const std::optional<Datum> datum = ParseDatumEingabe(typed); datum && FormatDatumEingabe(*datum) != typed)
    gelesen = " (" + FormatDatumEingabe(*datum) + ")";
  return "\""_cp + typed + "\"" + gelesen + " liegt nicht zwischen dem "_cp + FormatDatumEingabe(FruehestesDatum()) +
         " und dem "_cp + FormatDatumEingabe(SpaetestesDatum(heute)) +
         ".\n\nBitte ein Datum in diesem Zeitraum mit vierstelliger Jahreszahl eingeben, zum Beispiel 05.01.2023."_cp;
}
