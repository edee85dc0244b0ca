#include "veri/procedures/rohdichte_wasser_blatt.h"

#include <optional>

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

using Model = C3RohWasserBlattModel;

// Control ids per specimen I to IV.
constexpr int kWasserIds[3][Model::kProben] = {
    {1411, 1412, 1413, 1414},  // dry mass
    {1431, 1432, 1433, 1434},  // surface-dry mass
    {1451, 1452, 1453, 1454},  // water absorption
};
constexpr int kDichteIds[10][Model::kProben] = {
    {1415, 1416, 1417, 1418}, {1435, 1436, 1437, 1438}, {1499, 1483, 1484, 1485}, {1455, 1456, 1457, 1458},
    {1419, 1430, 1439, 1450}, {1459, 1470, 1471, 1472}, {1473, 1474, 1475, 1476}, {1477, 1478, 1479, 1490},
    {1491, 1492, 1493, 1494}, {1495, 1496, 1497, 1498},
};

// A weighing, rounded in place to 2 decimals; none when the cell is empty.
// A density needs every weighing of its formula: an empty cell is no 0.
std::optional<double> Waegung(std::string& zelle) {
  const double wert = RoundInputValue(zelle, 2);
  if (zelle.empty()) return std::nullopt;
  return wert;
}

}  // namespace

C3RohWasserBlattModel::C3RohWasserBlattModel(BlattArt art, int pruefkriteriumId, bool korbverfahren)
    : CTabellenBlattModel(art, pruefkriteriumId, {3, 3, 3, 3, 10, 10, 10, 10}), korbverfahren(korbverfahren) {
  for (size_t p = 0; p < kProben; ++p) {
    AddZeile(p, {kWasserIds[0][p], kWasserIds[1][p], kWasserIds[2][p]}, {});
    std::vector<int> ids;
    for (size_t z = 0; z < 10; ++z)
      // The basket form has no controls for the pycnometer's cells.
      ids.push_back(korbverfahren && z <= kTrocken ? 0 : kDichteIds[z][p]);
    if (korbverfahren)
      AddZeile(kProben + p, ids, {kPyknometerWasser, kPyknometerWasserProbe, kOberflaechentrocken});
    else
      AddZeile(
          kProben + p, ids,
          {kNummer, kEichgewicht, kPyknometerProbe, kPyknometerWasser, kPyknometerWasserProbe, kOberflaechentrocken});
  }
}

CPcDlg_B_3RohWasserModel::CPcDlg_B_3RohWasserModel(int pruefkriteriumId)
    : C3RohWasserBlattModel(BlattArt::DreiRohWasser, pruefkriteriumId, false) {}

CPcDlg_B_3RohWassKorbModel::CPcDlg_B_3RohWassKorbModel(int pruefkriteriumId)
    : C3RohWasserBlattModel(BlattArt::DreiRohWassKorb, pruefkriteriumId, true) {}

std::array<std::string, 4> C3RohWasserBlattModel::Ergebnisse(size_t probe) const {
  return {Dichte(probe, kRd), Dichte(probe, kA), Dichte(probe, kSsd), Wasser(probe, kWasseraufnahme)};
}

void C3RohWasserBlattModel::Recalculate() {
  for (size_t p = 0; p < kProben; ++p) {
    RecalculateDichten(p);
    RecalculateWasseraufnahme(p);
  }
}

void C3RohWasserBlattModel::RecalculateDichten(size_t p) {
  // The dry mass, the water the sample displaces (basket: its mass under
  // water) and the surface-dry mass; each only when weighed.
  std::optional<double> trocken, verdraengt, feucht;
  if (korbverfahren) {
    trocken = Waegung(Dichte(p, kPyknometerWasser));
    verdraengt = Waegung(Dichte(p, kPyknometerWasserProbe));
    feucht = Waegung(Dichte(p, kOberflaechentrocken));
  } else {
    // The number goes into a "@" record.
    Dichte(p, kNummer) = CleanRecordText(Dichte(p, kNummer), '@');
    const std::optional<double> eich = Waegung(Dichte(p, kEichgewicht));
    const std::optional<double> mitProbe = Waegung(Dichte(p, kPyknometerProbe));
    // No dry mass without both weighings: the pycnometer's own weight is none.
    const double t = FormatPositiveOrEmpty(eich && mitProbe ? *mitProbe - *eich : 0, 2, Dichte(p, kTrocken));
    if (t > 0) trocken = t;
    const std::optional<double> mitWasser = Waegung(Dichte(p, kPyknometerWasser));
    const std::optional<double> mitWasserUndProbe = Waegung(Dichte(p, kPyknometerWasserProbe));
    feucht = Waegung(Dichte(p, kOberflaechentrocken));
    if (mitWasser && mitWasserUndProbe) verdraengt = *mitWasserUndProbe - *mitWasser;
  }
  double rd = 0, a = 0, ssd = 0;
  if (verdraengt) {
    if (trocken && feucht && *feucht - *verdraengt > 0) rd = *trocken / (*feucht - *verdraengt);
    if (trocken && *trocken - *verdraengt > 0) a = *trocken / (*trocken - *verdraengt);
    if (feucht && (korbverfahren ? *feucht - *verdraengt > 0 : *feucht - *verdraengt != 0))
      ssd = *feucht / (*feucht - *verdraengt);
  }
  FormatPositiveOrEmpty(rd, 2, Dichte(p, kRd));
  FormatPositiveOrEmpty(a, 2, Dichte(p, kA));
  FormatPositiveOrEmpty(ssd, 2, Dichte(p, kSsd));
}

void C3RohWasserBlattModel::RecalculateWasseraufnahme(size_t p) {
  Wasser(p, kWaTrocken) = Dichte(p, korbverfahren ? kPyknometerWasser : kTrocken);
  Wasser(p, kWaFeucht) = Dichte(p, kOberflaechentrocken);
  const double trocken = RoundInputValue(Wasser(p, kWaTrocken), 2);
  const double feucht = RoundInputValue(Wasser(p, kWaFeucht), 2);
  std::string& wasseraufnahme = Wasser(p, kWasseraufnahme);
  wasseraufnahme.clear();
  // Without a surface-dry mass there is no result; equal masses give 0.0.
  if (trocken > 0 && !Wasser(p, kWaFeucht).empty())
    FormatNonNegativeOrEmpty(100 * (feucht - trocken) / trocken, 1, wasseraufnahme);
}
