#include "veri/workspace/labor_nr_allgemeines.h"

#include <cstdio>

#include "veri/workspace/labor_nr.h"

void CLaborNrAllgemeinesModel::LoadFrom(const CLaborNr& record, bool rcWerk, const Datum& heute) {
  if (!ParseDatum(record.GetValue("PROBENAHME_DATUM"), probenahmeDatum)) probenahmeDatum = heute;
  probenahmeStelle = record.GetValue("PROBENAHME_STELLE");
  deklaration = record.GetValue("DEKLARATION");
  wiederholung = record.GetValue("WIEDERHOLUNGSPRUEFUNG") == "1";
  deklarationZeigen = rcWerk;
}

void CLaborNrAllgemeinesModel::StoreTo(CLaborNr& record) const {
  char jahr[8];
  std::snprintf(jahr, sizeof jahr, "%02d", probenahmeDatum.jahr % 100);
  record.SetValue("PROBENAHME_DATUM", FormatDatum(probenahmeDatum));
  record.SetValue("PROBENAHME_JAHR", jahr);
  record.SetValue("PROBENAHME_STELLE", probenahmeStelle);
  record.SetValue("DEKLARATION", deklaration);
  record.SetValue("WIEDERHOLUNGSPRUEFUNG", wiederholung ? "1" : "0");
  record.SetStatus("ALLGEMEINES", status.empty() ? "0" : status);
}
