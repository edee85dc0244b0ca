#include "veri/grading/geo_plattigkeit_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

// The record fields of Ri and mi of a row (from 0): rows 1 to 13 first with
// all their Ri, then all their mi; rows 14 to 18 the same after them.
constexpr int kErsteZeilen = 13;

int RiFeld(int zeile) {
  return zeile < kErsteZeilen ? zeile : zeile + kErsteZeilen;
}

int MiFeld(int zeile) {
  return zeile < kErsteZeilen ? zeile + kErsteZeilen : zeile + kErsteZeilen + 5;
}

}  // namespace

const std::array<CGeo_b_PlattigkeitModel::Klasse, CGeo_b_PlattigkeitModel::kZeilen>&
CGeo_b_PlattigkeitModel::Klassen() {
  static const std::array<Klasse, kZeilen> klassen = {{
      {"63/80", "40"},
      {"50/63", "31,5"},
      {"40/50", "25"},
      {"31,5/40", "20"},
      {"25/31,5", "16"},
      {"20/25", "12,5"},
      {"16/20", "10"},
      {"12,5/16", "8"},
      {"10/12,5", "6,3"},
      {"8/10", "5"},
      {"6,3/8", "4"},
      {"5/6,3", "3,15"},
      {"4/5", "2,5"},
      {"3,15/4", "2,0"},
      {"2,5/3,15", "1,6"},
      {"2,0/2,5", "1,25"},
      {"1,6/2,0", "1,0"},
      {"1,25/1,6", "0,8"},
  }};
  return klassen;
}

void CGeo_b_PlattigkeitModel::ReadRecord(std::string_view berechnung) {
  for (int r = 0; r < kZeilen; ++r) {
    zeilen[static_cast<size_t>(r)].ri = GetField(berechnung, '|', RiFeld(r));
    zeilen[static_cast<size_t>(r)].mi = GetField(berechnung, '|', MiFeld(r));
  }
}

void CGeo_b_PlattigkeitModel::Recalculate() {
  double summeRi = 0, summeMi = 0;
  bool hatMi = false;
  for (Zeile& z : zeilen) {
    z.ri = GeoBlattMasse(z.ri);
    z.mi = GeoBlattMasse(z.mi);
    const double ri = StringToDouble(z.ri);
    z.fli = !z.ri.empty() && !z.mi.empty() && ri > 0.001 ? FormatDouble(100 / ri * StringToDouble(z.mi), 1) : "";
    summeRi += ri;
    summeMi += StringToDouble(z.mi);
    if (!z.mi.empty()) hatMi = true;
  }
  m1 = summeRi > 0 ? FormatDouble(summeRi, 1) : std::string();
  m2 = hatMi ? FormatDouble(summeMi, 1) : std::string();
  fi = summeRi > 0 && hatMi ? FormatDouble(100 / summeRi * summeMi, 0) : std::string();
}

std::string CGeo_b_PlattigkeitModel::BuildRecord() const {
  std::string record;
  for (int feld = 0; feld < 2 * kZeilen; ++feld)
    for (int r = 0; r < kZeilen; ++r) {
      if (RiFeld(r) == feld) record += zeilen[static_cast<size_t>(r)].ri + "|";
      if (MiFeld(r) == feld) record += zeilen[static_cast<size_t>(r)].mi + "|";
    }
  return record;
}
