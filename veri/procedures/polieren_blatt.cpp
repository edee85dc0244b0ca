#include "veri/procedures/polieren_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

using Model = C_B_PCDlg_PolierenModel;

constexpr int kGridIds[Model::kZeilen][Model::kSpalten] = {
    {1489, 1490, 1491, 1492, 1527, 1584, 1529, 1530, 1531, 1532},
    {1493, 1494, 1495, 1496, 1533, 1585, 1586, 1536, 1537, 1538},
    {1498, 1499, 1500, 1578, 1539, 1540, 1541, 1542, 1543, 1544},
    {1503, 1504, 1505, 1579, 1545, 1546, 1547, 1548, 1549, 1550},
    {1577, 1509, 1510, 1508, 1551, 1552, 1553, 1554, 1555, 1556},
    {1513, 1514, 1515, 1512, 1557, 1558, 1559, 1560, 1561, 1562},
    {1518, 1519, 1520, 1516, 1563, 1564, 1565, 1566, 1567, 1568},
    {1523, 1524, 1525, 1583, 1569, 1570, 1571, 1572, 1573, 1574},
};
constexpr int kEinzelwertIds[] = {1534, 1535, 1581, 1582};

// Row (from 0) after which the readings gathered so far give column "R" /
// "MW1": rows 1 and 2 together for wheel R1 of the control stone, rows 3
// and 4 for R2, each test row alone.
bool SchliesstMittelAb(int zeile) {
  return zeile != 0 && zeile != 2;
}

}  // namespace

C_B_PCDlg_PolierenModel::C_B_PCDlg_PolierenModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Polieren, pruefkriteriumId) {
  for (int z = 0; z < kZeilen; ++z)
    for (int s = 0; s < kSpalten; ++s)
      AddZelle(kGridIds[z][s], raster[static_cast<size_t>(z)][static_cast<size_t>(s)], s < kR);
  AddZelle(1528, psv, false);
  for (size_t i = 0; i < einzelwerte.size(); ++i) AddZelle(kEinzelwertIds[i], einzelwerte[i], false);
  AddZelle(1588, mittelEinzelwerte, false);
}

void C_B_PCDlg_PolierenModel::ReadRecord(std::string_view berechnung) {
  for (int z = 0; z < kZeilen; ++z)
    for (int s = 0; s < kSpalten; ++s)
      raster[static_cast<size_t>(z)][static_cast<size_t>(s)] = GetField(berechnung, ';', z * kSpalten + s);
}

void C_B_PCDlg_PolierenModel::Recalculate() {
  // The texts are fields of a ";" record.
  for (auto& zeile : raster)
    for (int s = 0; s < kErsteAblesung; ++s)
      zeile[static_cast<size_t>(s)] = CleanRecordText(zeile[static_cast<size_t>(s)], ';');

  double summe = 0;
  int anzahl = 0;
  for (int z = 0; z < kZeilen; ++z) {
    auto& zeile = raster[static_cast<size_t>(z)];
    for (int s = kErsteAblesung; s < kR; ++s) {
      std::string& ablesung = zeile[static_cast<size_t>(s)];
      if (ablesung.empty()) continue;
      summe += RoundInputValue(ablesung, 0);
      ++anzahl;
    }
    if (!SchliesstMittelAb(z)) continue;
    zeile[kR] = anzahl > 0 ? FormatDouble(summe / anzahl, 1) : std::string();
    summe = 0;
    anzahl = 0;
  }

  // Control stone: C from the R of both wheels (the one there is, when only
  // one was read), and 56 / C.
  std::string& c = raster[3][kC];
  MeanOfTwo(raster[1][kR], raster[3][kR], 1, 1, c);
  raster[3][k56DurchC].clear();
  if (!c.empty() && StringToDouble(c) != 0) raster[3][k56DurchC] = FormatDouble(56 / StringToDouble(c), 4);

  // Test stone: MW2 of each wheel, S from both, and the PSV.
  MeanOfTwo(raster[4][kR], raster[5][kR], 1, 1, raster[5][kC]);
  MeanOfTwo(raster[6][kR], raster[7][kR], 1, 1, raster[7][kC]);
  std::string& s = raster[7][k56DurchC];
  s.clear();
  if (!raster[7][kC].empty()) MeanOfTwo(raster[5][kC], raster[7][kC], 1, 1, s);
  psv.clear();
  if (!s.empty() && !c.empty()) psv = FormatDouble(StringToDouble(s) - StringToDouble(c) + 56, 1);

  // One single value per pair of control row i and test row 4 + i.
  for (size_t i = 0; i < einzelwerte.size(); ++i) {
    const auto& kontrolle = raster[i];
    const auto& pruef = raster[i + 4];
    std::string kontrollMittel, pruefMittel;
    einzelwerte[i].clear();
    if (MeanOfThree(kontrolle[4], kontrolle[5], kontrolle[6], 0, 1, kontrollMittel) &&
        MeanOfThree(pruef[4], pruef[5], pruef[6], 0, 1, pruefMittel))
      einzelwerte[i] = FormatDouble(StringToDouble(pruefMittel) + 56 - StringToDouble(kontrollMittel), 0);
  }
  MeanOfFour(einzelwerte[0], einzelwerte[1], einzelwerte[2], einzelwerte[3], 0, 0, mittelEinzelwerte);
}

std::string C_B_PCDlg_PolierenModel::BuildRecord() const {
  std::string record;
  for (const auto& zeile : raster)
    for (const std::string& zelle : zeile) record += zelle + ";";
  return record;
}
