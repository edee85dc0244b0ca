#include "veri/grading/istwerte.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/grading/siebkurve.h"

namespace {

// Keeps a difference of exactly half a percent rounding upwards, below zero too.
constexpr double kDifferenzZugabe = 0.000001;

}  // namespace

std::string DurchgangIstwert(const CSiebkurve& curve, std::string_view sizeText) {
  double p = 0;
  return curve.GetDurchgang(TextToDouble(sizeText), p) ? FormatDouble(p, 0) : std::string();
}

std::string GrobfeinIstwert(const CSiebkurve& curve) {
  double p = 0;
  if (!curve.GetDurchgang(0.5, p)) return {};
  std::string category;
  if (p > 5) category = "CP";
  if (p > 30) category = "CP/MP";
  if (p > 45) category = "MP";
  if (p > 55) category = "MP/FP";
  if (p > 70) category = "FP";
  return FormatDouble(p, 0) + "|" + category;
}

std::string FeinheitsmodulIstwert(const CSiebkurve& curve) {
  double fm = 0;
  for (double size : {4.0, 2.0, 1.0, 0.5, 0.25, 0.125}) {
    double p = 0;
    if (!curve.GetDurchgang(size, p)) return {};
    fm += 100 - p;
  }
  fm /= 100;
  std::string category;
  if (fm < 4) category = "CF";
  if (fm < 2.8) category = "CF/MF";
  if (fm < 2.4) category = "MF";
  if (fm < 2.1) category = "MF/FF";
  if (fm < 1.5) category = "FF";
  if (fm < 0.6) category.clear();
  return FormatDouble(fm, 1) + "|" + category;
}

std::string FeinanteilIstwert(const CSiebkurve& curve) {
  double p = 0;
  return curve.GetDurchgang(0.063, p) ? FormatDouble(p, 1) : std::string();
}

ZwSiebSatz::ZwSiebSatz(std::string_view record)
    : inKraft(GetField(record, '|', 0) == "1"),
      groesse1(GetField(record, '|', 1)),
      groesse2(GetField(record, '|', 2)),
      size1(TextToDouble(groesse1)),
      size2(TextToDouble(groesse2)) {}

std::optional<std::string> ZwSiebIstwert(const CSiebkurve& curve, std::string_view record) {
  return ZwSiebIstwert(curve, ZwSiebSatz(record));
}

std::optional<std::string> ZwSiebIstwert(const CSiebkurve& curve, const ZwSiebSatz& satz) {
  if (!satz.inKraft) return std::nullopt;
  double p1 = 0;
  if (!curve.GetDurchgang(satz.size1, p1)) return std::string();
  if (satz.groesse2.empty()) return FormatDouble(p1, 0);
  double p2 = 0;
  if (!curve.GetDurchgang(satz.size2, p2)) return std::string();
  return FormatDouble(p2 - p1 + kDifferenzZugabe, 0);
}

std::string ZwSiebDifferenzIstwert(const KornTab& table, std::string_view record) {
  return ZwSiebDifferenzIstwert(table, ZwSiebSatz(record));
}

std::string ZwSiebDifferenzIstwert(const KornTab& table, const ZwSiebSatz& satz) {
  if (!satz.inKraft || satz.groesse1.empty() || satz.groesse2.empty()) return {};
  double difference = 0;
  if (!table.GetDurchgangsDifferenz(satz.size1, satz.size2, difference)) return {};
  return FormatDouble(difference + kDifferenzZugabe, 0);
}
