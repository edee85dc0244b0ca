#include "veri/workspace/labor_nr_allgemeines.h"

#include <cstdio>
#include <ctime>

#include "platform/clock.h"
#include "veri/workspace/labor_nr.h"

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

Datum HeutigesDatum() {
  const std::tm local = platform::LocalTime(platform::Now());
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool ParseDatum(const std::string& text, Datum& datum) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const Datum read{std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
  if (read.jahr < 1 || read.monat < 1 || read.monat > 12 || read.tag < 1 ||
      read.tag > DaysInMonth(read.jahr, read.monat))
    return false;
  datum = read;
  return true;
}

void CLaborNrAllgemeinesModel::LoadFrom(const CLaborNr& record, bool rcWerk, const Datum& heute) {
  if (!ParseDatum(record.GetValue("PROBENAHME_DATUM"), probenahmeDatum)) probenahmeDatum = heute;
  probenahmeStelle = record.GetValue("PROBENAHME_STELLE");
  deklaration = record.GetValue("DEKLARATION");
  wiederholung = record.GetValue("WIEDERHOLUNGSPRUEFUNG") == "1";
  deklarationZeigen = rcWerk;
}

void CLaborNrAllgemeinesModel::StoreTo(CLaborNr& record) const {
  char datum[16];
  std::snprintf(datum, sizeof datum, "%04d%02d%02d", probenahmeDatum.jahr, probenahmeDatum.monat, probenahmeDatum.tag);
  char jahr[8];
  std::snprintf(jahr, sizeof jahr, "%02d", probenahmeDatum.jahr % 100);
  record.SetValue("PROBENAHME_DATUM", datum);
  record.SetValue("PROBENAHME_JAHR", jahr);
  record.SetValue("PROBENAHME_STELLE", probenahmeStelle);
  record.SetValue("DEKLARATION", deklaration);
  record.SetValue("WIEDERHOLUNGSPRUEFUNG", wiederholung ? "1" : "0");
  record.SetStatus("ALLGEMEINES", status.empty() ? "0" : status);
}
