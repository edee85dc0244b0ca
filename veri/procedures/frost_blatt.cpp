#include "veri/procedures/frost_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

constexpr C_B_PCDlg_FrostBerech2Model::ProbeIds kIds[] = {
    {1145, 1146, 1148, 1374, 1375, 1376},
    {1411, 1412, 1413, 1414, 1415, 1416},
    {1431, 1432, 1433, 1434, 1435, 1436},
};

// The six values of a sample in record order.
template <class Probe>
auto Werte(Probe& p) {
  return std::array{&p.einwaage, &p.ueber4, &p.zwischen, &p.unter071, &p.verlustUnter4, &p.verlustUnter071};
}

// A sum of losses and how many samples it holds.
struct Summe {
  double wert = 0;
  int anzahl = 0;
  void Add(double verlust) {
    wert += verlust;
    ++anzahl;
  }
  std::string Mittel() const { return anzahl > 0 ? FormatDouble(wert / anzahl, 1) : std::string(); }
};

}  // namespace

const C_B_PCDlg_FrostBerech2Model::ProbeIds& C_B_PCDlg_FrostBerech2Model::Ids(size_t probe) {
  return kIds[probe];
}

C_B_PCDlg_FrostBerech2Model::C_B_PCDlg_FrostBerech2Model(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Frost, pruefkriteriumId) {
  // Opened without a parent: the template's caption.
  titel = "Absplitterung durch Frost";
  for (size_t s = 0; s < proben.size(); ++s) {
    Probe& p = proben[s];
    const ProbeIds& ids = Ids(s);
    AddZelle(ids.einwaage, p.einwaage, true);
    AddZelle(ids.ueber4, p.ueber4, true);
    AddZelle(ids.zwischen, p.zwischen, true);
    AddZelle(ids.unter071, p.unter071, false);
    AddZelle(ids.verlustUnter4, p.verlustUnter4, false);
    AddZelle(ids.verlustUnter071, p.verlustUnter071, false);
  }
  AddZelle(1192, mittelUnter4, false);
  AddZelle(1202, mittelUnter071, false);
}

void C_B_PCDlg_FrostBerech2Model::ReadRecord(std::string_view berechnung) {
  int k = 0;
  for (Probe& p : proben)
    for (std::string* wert : Werte(p)) *wert = GetField(berechnung, ';', k++);
}

void C_B_PCDlg_FrostBerech2Model::Recalculate() {
  Summe unter4, unter071;
  for (Probe& p : proben) {
    const double a = RoundInputValue(p.einwaage, 1);
    const double b = RoundInputValue(p.ueber4, 1);
    const double c = RoundInputValue(p.zwischen, 1);
    p.unter071.clear();
    p.verlustUnter4.clear();
    p.verlustUnter071.clear();
    if (a <= 0.1 || b <= 0.1) continue;
    const double d = a - b;
    if (d > 0) {
      p.verlustUnter4 = FormatDouble(d * 100 / a, 1);
      unter4.Add(d * 100 / a);
    }
    const double x = c > 0 ? d - c : 0;
    if (x > 0) {
      p.unter071 = FormatDouble(x, 1);
      p.verlustUnter071 = FormatDouble(x * 100 / a, 1);
      unter071.Add(x * 100 / a);
    }
  }
  mittelUnter4 = unter4.Mittel();
  mittelUnter071 = unter071.Mittel();
  vollstaendig = unter4.anzahl >= kProben && unter071.anzahl >= kProben;
}

std::string C_B_PCDlg_FrostBerech2Model::BuildRecord() const {
  std::string record;
  for (const Probe& p : proben)
    for (const std::string* wert : Werte(p)) record += *wert + ";";
  return record;
}
