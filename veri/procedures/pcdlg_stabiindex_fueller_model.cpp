#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"

#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/ring_kugel_blatt.h"

namespace {

constexpr double kZielErhoehung = 20.0;

// The ratio at which the increase reaches 20 °C, interpolated between 1:1
// (increase d1) and the ratio 1 + `spanne` (increase d); none unless d1 is
// above 0 and at most 20 and d above 20.
std::optional<double> Interpoliere(std::optional<double> d1, std::optional<double> d, double spanne) {
  if (!d1 || !d || *d1 <= 0 || *d1 > kZielErhoehung || *d <= kZielErhoehung) return std::nullopt;
  return 1 + spanne * (std::log10(kZielErhoehung) - std::log10(*d1)) / (std::log10(*d) - std::log10(*d1));
}

}  // namespace

C_PCDlg_StabiIndexfuellerModel::C_PCDlg_StabiIndexfuellerModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

void C_PCDlg_StabiIndexfuellerModel::Load() {
  CPCDlg1Model::Load();
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  for (size_t i = 0; i < erweichungspunkte.size(); ++i)
    erweichungspunkte[i] = GetField(werte, ';', static_cast<int>(i));
  Recalculate();
}

void C_PCDlg_StabiIndexfuellerModel::Recalculate() {
  for (std::string& punkt : erweichungspunkte) punkt = FormatNumber(punkt, 1, 1.0);
  std::array<std::optional<double>, 3> d;
  for (size_t i = 0; i < d.size(); ++i) {
    d[i] = ErweichungspunktDifferenz(erweichungspunkte[0], erweichungspunkte[i + 1]);
    erhoehungen[i] = d[i] ? FormatDouble(*d[i] + 0.0, 1) : std::string();
  }
  erhoehung65 = erhoehungen[2];

  // 60:40 is 1.5 : 1, 65:35 about 1.86 : 1.
  double summe = 0;
  int anzahl = 0;
  for (std::optional<double> verhaeltnis : {Interpoliere(d[0], d[1], 0.5), Interpoliere(d[0], d[2], 0.83)})
    if (verhaeltnis && *verhaeltnis > 0) summe += *verhaeltnis, ++anzahl;
  stabiIndex = anzahl > 0 ? FormatDouble(summe / anzahl, 2) : std::string();
  indexVorhanden = !stabiIndex.empty();
  sollListe.EvaluateIstwert(indexVorhanden ? "0" : "");
}

void C_PCDlg_StabiIndexfuellerModel::StoreTo(PruefErgebnis& e) {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  std::string werte;
  for (const std::string& punkt : erweichungspunkte) werte += punkt + ";";
  BuildResultRecord(indexVorhanden, werte, stabiIndex + ";" + erhoehung65, nullptr);
  CPCDlg1Model::StoreTo(e);
}
