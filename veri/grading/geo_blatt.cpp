#include "veri/grading/geo_blatt.h"

#include "common/numbers.h"

void CGeoBlattModel::LoadFrom(std::string_view berechnung) {
  ReadRecord(berechnung);
  Recalculate();
}

std::string CGeoBlattModel::StoreTo() {
  Recalculate();
  return BuildRecord();
}

bool RunGeoBlatt(CGeoBlattModel& blatt, std::string& berechnung, std::string& ergebnis,
                 const GeoBlattStarter& starten) {
  blatt.LoadFrom(berechnung);
  if (!starten || !starten(blatt)) return false;
  berechnung = blatt.StoreTo();
  ergebnis = blatt.Ergebnis();
  return true;
}

std::string GeoBlattMasse(std::string_view text) {
  return FormatNumber(text, 1, 1.0);
}
