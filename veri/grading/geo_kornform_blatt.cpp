#include "veri/grading/geo_kornform_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/grading/geo_kennzahl.h"

namespace {

// Sum and shares of a pair of masses: the sum when both are there, the
// shares when it is above 0.01 g; the well shaped share is 100 minus the
// badly shaped one as shown, so the two always add up to 100.
void Anteile(CGeo_b_KornformModel::Zeile& z) {
  z.summe.clear();
  z.schlechtAnteil.clear();
  z.gutAnteil.clear();
  if (z.schlecht.empty() || z.gut.empty()) return;
  const double schlecht = StringToDouble(z.schlecht);
  const double summe = schlecht + StringToDouble(z.gut);
  z.summe = FormatDouble(summe, 1);
  if (summe <= 0.01) return;
  z.schlechtAnteil = FormatDouble(schlecht * 100 / summe, 0);
  z.gutAnteil = FormatDouble(100 - StringToDouble(z.schlechtAnteil), 0);
}

}  // namespace

const std::array<const char*, CGeo_b_KornformModel::kZeilen>& CGeo_b_KornformModel::Fraktionen() {
  static const std::array<const char*, kZeilen> fraktionen = {
      "4,0-5,6", "5,6-8,0",  "8,0-11,2",  "11,2-16,0", "16,0-22,4", "22,4-31,5", "31,5-45,0", "45,0-63,0",
      "4,0-8,0", "8,0-16,0", "16,0-31,5", "5,6-11,2",  "11,2-22,4", "22,4-45,0", ""};
  return fraktionen;
}

std::array<int, 5> CGeo_b_KornformModel::ZellenIds(int zeile) {
  if (zeile == kZeilen) return {1204, 1206, 1205, 1207, 1208};
  // Rows 1 to 6 and 7 to 15 have ids of their own pattern.
  if (zeile < 6) return {1069 + zeile, 1075 + 5 * zeile, 1076 + 5 * zeile, 1077 + 5 * zeile, 1078 + 5 * zeile};
  const int k = zeile - 6;
  return {1117 + 8 * k, 1119 + 8 * k, 1118 + 8 * k, 1120 + 8 * k, 1121 + 8 * k};
}

CGeo_b_KornformModel::CGeo_b_KornformModel()
    : CGeoBlattModel(BlattArt::GeoKornform, CGeo_KornformModel::kPruefkriteriumId) {
  auto zellen = [this](int zeile, Zeile& z, bool eingabe) {
    const std::array<int, 5> ids = ZellenIds(zeile);
    AddZelle(ids[0], z.schlecht, eingabe);
    AddZelle(ids[1], z.schlechtAnteil, false);
    AddZelle(ids[2], z.gut, eingabe);
    AddZelle(ids[3], z.gutAnteil, false);
    AddZelle(ids[4], z.summe, false);
  };
  for (int r = 0; r < kZeilen; ++r) zellen(r, zeilen[static_cast<size_t>(r)], true);
  zellen(kZeilen, gesamt, false);
}

bool CGeo_b_KornformModel::IsEingabeZeile(int zeile) {
  return zeile >= 0 && zeile < kZeilen && *Fraktionen()[static_cast<size_t>(zeile)] != '\0';
}

void CGeo_b_KornformModel::ReadRecord(std::string_view berechnung) {
  for (int r = 0; r < kZeilen; ++r) {
    zeilen[static_cast<size_t>(r)].schlecht = GetField(berechnung, '|', 2 * r);
    zeilen[static_cast<size_t>(r)].gut = GetField(berechnung, '|', 2 * r + 1);
  }
}

void CGeo_b_KornformModel::Recalculate() {
  double schlecht = 0, gut = 0;
  bool hatSchlecht = false, hatGut = false;
  for (Zeile& z : zeilen) {
    z.schlecht = GeoBlattMasse(z.schlecht);
    z.gut = GeoBlattMasse(z.gut);
    Anteile(z);
    if (!z.schlecht.empty()) {
      hatSchlecht = true;
      schlecht += StringToDouble(z.schlecht);
    }
    if (!z.gut.empty()) {
      hatGut = true;
      gut += StringToDouble(z.gut);
    }
  }
  gesamt.schlecht = hatSchlecht ? FormatDouble(schlecht, 1) : std::string();
  gesamt.gut = hatGut ? FormatDouble(gut, 1) : std::string();
  Anteile(gesamt);
}

std::string CGeo_b_KornformModel::BuildRecord() const {
  std::string record;
  for (const Zeile& z : zeilen) record += z.schlecht + "|" + z.gut + "|";
  return record;
}
