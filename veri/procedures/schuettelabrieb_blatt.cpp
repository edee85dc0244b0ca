#include "veri/procedures/schuettelabrieb_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

using Blatt = C_PCDlg_B_SchuettelabriebModel;

// Rows of the sheet.
enum Zeile {
  kMtr = 0,       // dry mass
  kMwa1 = 1,      // mass under water, 90 minutes (first weighing)
  kMla1 = 2,      // wet mass in air, 90 minutes (first weighing)
  kVa = 3,        // volume
  kMwa2 = 4,      // mass under water after 90 minutes
  kMla2 = 5,      // wet mass in air after 90 minutes
  kVv = 6,        // volume
  kMwa3Tage = 8,  // mass under water after 3 days
  kMla3Tage = 9,  // wet mass in air after 3 days
  kVq = 10,       // volume after 3 days
  kMs = 12,       // mass after shaking
};

constexpr int kZusatzIds[] = {1558, 1560, 1562, 1564};
constexpr int kZusatzDezimalen[] = {3, 3, 3, 2};
constexpr int kRecordFelder = 52;
constexpr int kZusatzFeld = 48;

bool Gegeben(const std::string& text) {
  return !text.empty();
}

double Zahl(const std::string& text) {
  return StringToDouble(text);
}

std::string Zwei(double wert) {
  return FormatDouble(wert + 0.0, 2);
}

// The mean of the row's given values with 1 decimal; empty without one.
std::string ZeilenMittel(const Blatt& blatt, int zeile) {
  std::string mittel;
  MeanOfThree(blatt.Wert(zeile, 0), blatt.Wert(zeile, 1), blatt.Wert(zeile, 2), 2, 1, mittel);
  return mittel;
}

}  // namespace

const std::array<int, Blatt::kProben + 1>& C_PCDlg_B_SchuettelabriebModel::ZeilenIds(int zeile) {
  static const std::array<int, kProben + 1> ids[kZeilen] = {
      {1489, 1490, 1491, 1492}, {1493, 1494, 1495, 1496}, {1498, 1499, 1500, 1501}, {1503, 1504, 1505, 1506},
      {1577, 1509, 1510, 1511}, {1513, 1514, 1515, 1516}, {1518, 1519, 1520, 1521}, {1523, 1524, 1525, 1526},
      {1528, 1529, 1530, 1531}, {1533, 1534, 1535, 1536}, {1538, 1539, 1540, 1541}, {1543, 1544, 1545, 1546},
      {1548, 1549, 1550, 1551}, {1553, 1554, 1555, 1556},
  };
  return ids[zeile];
}

bool C_PCDlg_B_SchuettelabriebModel::IsEingabeZeile(int zeile) {
  switch (zeile) {
    case kMtr:
    case kMwa1:
    case kMla1:
    case kMwa2:
    case kMla2:
    case kMwa3Tage:
    case kMla3Tage:
    case kMs:
      return true;
    default:
      return false;
  }
}

C_PCDlg_B_SchuettelabriebModel::C_PCDlg_B_SchuettelabriebModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Schuettelabrieb, pruefkriteriumId) {
  for (int z = 0; z < kZeilen; ++z) {
    const std::array<int, kProben + 1>& ids = ZeilenIds(z);
    for (int p = 0; p < kProben; ++p) AddZelle(ids[static_cast<size_t>(p)], Wert(z, p), IsEingabeZeile(z));
    AddZelle(ids[kProben], mittelwerte[static_cast<size_t>(z)], false);
  }
  for (size_t i = 0; i < zusatzWerte.size(); ++i) AddZelle(kZusatzIds[i], zusatzWerte[i], true);
}

void C_PCDlg_B_SchuettelabriebModel::ReadRecord(std::string_view berechnung) {
  for (size_t i = 0; i < probenWerte.size(); ++i) probenWerte[i] = GetField(berechnung, ';', static_cast<int>(i));
  for (size_t i = 0; i < zusatzWerte.size(); ++i)
    zusatzWerte[i] = GetField(berechnung, ';', kZusatzFeld + static_cast<int>(i));
}

std::string C_PCDlg_B_SchuettelabriebModel::BuildRecord() const {
  std::string record;
  for (int i = 0; i < kRecordFelder; ++i) {
    if (i < static_cast<int>(probenWerte.size()))
      record += CleanRecordText(probenWerte[static_cast<size_t>(i)], ';');
    else if (i >= kZusatzFeld)
      record += CleanRecordText(zusatzWerte[static_cast<size_t>(i - kZusatzFeld)], ';');
    record += ';';
  }
  return record;
}

void C_PCDlg_B_SchuettelabriebModel::Recalculate() {
  for (size_t i = 0; i < zusatzWerte.size(); ++i) RoundInputValue(zusatzWerte[i], kZusatzDezimalen[i]);
  for (int z = 0; z < kZeilen; ++z)
    if (IsEingabeZeile(z) && z != kMs)
      for (int p = 0; p < kProben; ++p) RoundInputValue(Wert(z, p), 2);

  for (int p = 0; p < kProben; ++p) {
    const bool va = Gegeben(Wert(kMla1, p)) && Gegeben(Wert(kMwa1, p));
    Wert(kVa, p) = va ? Zwei(Zahl(Wert(kMla1, p)) - Zahl(Wert(kMwa1, p))) : std::string();
    const bool vv = Gegeben(Wert(kMla2, p)) && Gegeben(Wert(kMwa2, p));
    Wert(kVv, p) = vv ? Zwei(Zahl(Wert(kMla2, p)) - Zahl(Wert(kMwa2, p))) : std::string();

    std::string& w = Wert(Blatt::kZeileW, p);
    w.clear();
    const double vA = Zahl(Wert(kVa, p));
    if (Gegeben(Wert(kMtr, p)) && va && vv && vA != 0) {
      const double mtr = Zahl(Wert(kMtr, p));
      // Swollen beyond the first volume: from the mass under water, else
      // from the wet mass in air.
      const int masse = Zahl(Wert(kVv, p)) >= vA ? kMwa2 : kMla2;
      if (Gegeben(Wert(masse, p)))
        w = Zwei((masse == kMwa2 ? Zahl(Wert(kMwa2, p)) - mtr + vA : Zahl(Wert(kMla2, p)) - mtr) / vA * 100);
    }

    const bool vq = Gegeben(Wert(kMla3Tage, p)) && Gegeben(Wert(kMwa3Tage, p));
    Wert(kVq, p) = vq ? Zwei(Zahl(Wert(kMla3Tage, p)) - Zahl(Wert(kMwa3Tage, p))) : std::string();
    std::string& q = Wert(Blatt::kZeileQ, p);
    q = va && vq && vA > 0 ? Zwei((Zahl(Wert(kVq, p)) - vA) / vA * 100) : std::string();

    std::string& sa = Wert(Blatt::kZeileSA, p);
    const double mla = Zahl(Wert(kMla3Tage, p));
    sa = Gegeben(Wert(kMla3Tage, p)) && Gegeben(Wert(kMs, p)) && mla != 0 ? Zwei((mla - Zahl(Wert(kMs, p))) / mla * 100)
                                                                          : std::string();
  }

  // Every mean after the values of its row.
  for (int z = 0; z < kZeilen; ++z)
    mittelwerte[static_cast<size_t>(z)] = z == kVa || z == kVq || z == kMs ? std::string() : ZeilenMittel(*this, z);
}
