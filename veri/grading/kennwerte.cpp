#include "veri/grading/kennwerte.h"

#include <array>

#include "common/numbers.h"
#include "veri/grading/siebkurve.h"

namespace {

const std::array<KENNWERT_ZEILE, kKennwertZeilen> kZeilen{{
    {"U [-]", "kw_U", 1, false, false, 1593, 1370},
    {"C [-]", "kw_C", 1, false, false, 1594, 1371},
    {"k (Korvelt) [m/s]", "kw_Korvelt", 3, true, false, 1595, 1372},
    {"k (Hazen) [m/s]", "kw_Hazen", 3, true, true, 1596, 1373},
    {"d10 [mm]", "kw_d10", 3, false, false, 1597, 1374},
    {"d15 [mm]", "kw_d15", 3, false, false, 1598, 1375},
    {"d30 [mm]", "kw_d30", 3, false, false, 1599, 1376},
    {"d50 [mm]", "kw_d50", 3, false, false, 1600, 1377},
    {"d60 [mm]", "kw_d60", 3, false, false, 1601, 1378},
    {"d85 [mm]", "kw_d85", 3, false, false, 1602, 1379},
    {"Bodengruppe", "kw_Bodengruppe", 1, false, true, 1603, 1604},
}};

// Written with the decimals and read back, so the value keeps exactly the
// digits that are shown.
double Rounded(double value, int decimals) {
  return StringToDouble(FormatDouble(value, decimals));
}

// C of the conductivity estimate by the (rounded) uniformity coefficient.
double KorveltBeiwert(double u) {
  if (u >= 19.95) return 0.006;
  if (u > 9.95) return 0.007;
  if (u > 4.95) return 0.008;
  if (u > 2.95) return 0.009;
  if (u > 1.95) return 0.010;
  return 0.011;
}

std::string Bodengruppe(const KENNWERTE& k) {
  if (!(k.U > 0 && k.Cc > 0 && k.p0063 > -0.0001 && k.p2 > -0.0001)) return "-";
  bool kies = k.p2 <= 60;
  if (k.p0063 < 5) {
    std::string group = kies ? "G" : "S";
    if (k.U <= 6)
      group += "E";
    else if (k.Cc >= 1 && k.Cc <= 3)
      group += "W";
    else
      group += "I";
    return group;
  }
  if (k.p0063 <= 15) return kies ? "GU, GT" : "SU, ST";
  if (k.p0063 <= 40) return kies ? "GU*, GT*" : "SU*, ST*";
  return "-";
}

}  // namespace

void ComputeKennwerte(KENNWERTE& k) {
  for (double* d : {&k.d10, &k.d15, &k.d30, &k.d50, &k.d60, &k.d85}) *d = Rounded(*d, 3);
  k.p0063 = Rounded(k.p0063, 1);
  k.p2 = Rounded(k.p2, 0);

  if (k.d10 > 0 && k.d60 > 0) {
    k.U = RoundOneDecimal(k.d60 / k.d10);
    if (k.d30 > 0) k.Cc = RoundOneDecimal(k.d30 * k.d30 / (k.d60 * k.d10));
    if (k.U >= 0.95) k.kC = k.d10 * KorveltBeiwert(k.U) * k.d10;
  }
  if (k.d10 > 0) k.kHazen = FormatExponent(0.0116 * k.d10 * k.d10, 3);
  if (k.U >= 5) k.kHazen = "- (U >= 5)";
  k.bodengruppe = Bodengruppe(k);
}

KENNWERTE KennwerteAusKurve(const CSiebkurve& curve) {
  KENNWERTE k;
  curve.GetKorndurchmesser(10, k.d10);
  curve.GetKorndurchmesser(15, k.d15);
  curve.GetKorndurchmesser(30, k.d30);
  curve.GetKorndurchmesser(50, k.d50);
  curve.GetKorndurchmesser(85, k.d85);
  curve.GetKorndurchmesser(60, k.d60);
  curve.GetDurchgang(0.063, k.p0063);
  curve.GetDurchgang(2.0, k.p2);
  return k;
}

void CKornKennwerte::RemoveAll() {
  werte.clear();
  texte.clear();
}

void CKornKennwerte::SetWert(const std::string& key, double value) {
  if (value > 0)
    werte[key] = value;
  else
    werte.erase(key);
}

void CKornKennwerte::SetText(const std::string& key, const std::string& value) {
  texte[key] = value;
}

const KENNWERT_ZEILE& CKornKennwerte::GetZeile(int row) {
  if (row < 0 || row >= kKennwertZeilen) row = 0;
  return kZeilen[static_cast<size_t>(row)];
}

std::string CKornKennwerte::GetText(int row) const {
  if (row < 0 || row >= kKennwertZeilen) return {};
  const KENNWERT_ZEILE& zeile = kZeilen[static_cast<size_t>(row)];
  if (zeile.textRow) {
    auto it = texte.find(zeile.key);
    return it == texte.end() ? std::string() : it->second;
  }
  auto it = werte.find(zeile.key);
  if (it == werte.end() || !(it->second > 0)) return {};
  return zeile.exponent ? FormatExponent(it->second, zeile.decimals) : FormatDouble(it->second, zeile.decimals);
}

std::string CKornKennwerte::GetAuswahlText(std::string_view selection) const {
  std::string joined;
  for (int row = 0; row < kKennwertZeilen; ++row) {
    const KENNWERT_ZEILE& zeile = kZeilen[static_cast<size_t>(row)];
    if (!selection.empty() && selection.find(zeile.key) == std::string_view::npos) continue;
    std::string text = GetText(row);
    if (!text.empty()) joined += std::string(zeile.label) + "\xBF" + text + "|";
  }
  while (!joined.empty() && joined.back() == '|') joined.pop_back();
  return joined;
}

KENNWERTE CKornKennwerte::Fill(const CSiebkurve& curve) {
  RemoveAll();
  KENNWERTE k = KennwerteAusKurve(curve);
  ComputeKennwerte(k);
  SetWert("kw_d10", k.d10);
  SetWert("kw_d15", k.d15);
  SetWert("kw_d30", k.d30);
  SetWert("kw_d50", k.d50);
  SetWert("kw_d60", k.d60);
  SetWert("kw_d85", k.d85);
  SetWert("kw_U", k.U);
  SetWert("kw_C", k.Cc);
  SetWert("kw_Korvelt", k.kC);
  SetText("kw_Hazen", k.kHazen);
  SetText("kw_Bodengruppe", k.bodengruppe);
  return k;
}
