#include "veri/grading/geo_plattigkeit_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/grading/geo_kennzahl.h"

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

const std::array<CGeo_b_PlattigkeitModel::ZeilenIds, CGeo_b_PlattigkeitModel::kZeilen>& CGeo_b_PlattigkeitModel::Ids() {
  static const std::array<ZeilenIds, kZeilen> ids = {{
      {1257, 1259, 1258, 1260, 1261},
      {1078, 1084, 1081, 1087, 1266},
      {1079, 1085, 1082, 1088, 1271},
      {1080, 1086, 1083, 1089, 1276},
      {1277, 1279, 1278, 1090, 1281},
      {1282, 1284, 1283, 1285, 1286},
      {1287, 1289, 1288, 1290, 1291},
      {1292, 1294, 1293, 1295, 1296},
      {1297, 1299, 1298, 1300, 1301},
      {1302, 1304, 1303, 1305, 1306},
      {1307, 1309, 1308, 1310, 1311},
      {1312, 1314, 1313, 1315, 1316},
      {1317, 1319, 1318, 1320, 1321},
      {1327, 1328, 1324, 1326, 1329},
      {1332, 1333, 1330, 1331, 1334},
      {1337, 1338, 1335, 1336, 1339},
      {1342, 1343, 1340, 1341, 1344},
      {1347, 1348, 1345, 1346, 1349},
  }};
  return ids;
}

CGeo_b_PlattigkeitModel::CGeo_b_PlattigkeitModel()
    : CGeoBlattModel(BlattArt::GeoPlattigkeit, CGeo_PlattigkeitModel::kPruefkriteriumId) {
  for (size_t r = 0; r < zeilen.size(); ++r) {
    AddZelle(Ids()[r].ri, zeilen[r].ri, true);
    AddZelle(Ids()[r].mi, zeilen[r].mi, true);
    AddZelle(Ids()[r].fli, zeilen[r].fli, false);
  }
  AddZelle(kM1Id, m1, false);
  AddZelle(kM2Id, m2, false);
  AddZelle(kFiId, fi, false);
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
