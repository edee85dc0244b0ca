#include "veri/procedures/ring_kugel_blatt.h"

#include <cmath>

#include "common/numbers.h"

std::string RingKugelMittel(std::string_view versuch1, std::string_view versuch2) {
  if (versuch1.empty() || versuch2.empty()) return {};
  return FormatDouble((StringToDouble(versuch1) + StringToDouble(versuch2) + 0.000001) * 0.5, 1);
}

std::optional<double> ErweichungspunktDifferenz(std::string_view bitumen, std::string_view mischung) {
  if (bitumen.empty() || mischung.empty()) return std::nullopt;
  return StringToDouble(mischung) - StringToDouble(bitumen);
}

std::string ErweichungspunktErhoehung(std::string_view bitumen, std::string_view mischung) {
  const std::optional<double> differenz = ErweichungspunktDifferenz(bitumen, mischung);
  if (!differenz) return {};
  // The nearest half degree; the small addend keeps a quarter that the
  // subtraction left just below it going up.
  const double halbe = std::floor(2 * *differenz + 0.50000001) * 0.5;
  return FormatDouble(halbe + 0.0, 1);
}

void EvaluateRingKugel(RingKugelAuswertung& werte) {
  for (std::string& versuch : werte.bitumen) versuch = FormatNumber(versuch, 1, 1.0);
  for (std::string& versuch : werte.mischung) versuch = FormatNumber(versuch, 1, 1.0);
  werte.mittelBitumen = RingKugelMittel(werte.bitumen[0], werte.bitumen[1]);
  werte.mittelMischung = RingKugelMittel(werte.mischung[0], werte.mischung[1]);
  werte.erhoehung = ErweichungspunktErhoehung(werte.mittelBitumen, werte.mittelMischung);
}

C_B_PCDlg_RingKugelModel::C_B_PCDlg_RingKugelModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::RingKugel, pruefkriteriumId) {
  AddZelle(1147, werte.bitumen[0], true);
  AddZelle(1145, werte.bitumen[1], true);
  AddZelle(1146, werte.mittelBitumen, false);
  AddZelle(1410, werte.mischung[0], true);
  AddZelle(1411, werte.mischung[1], true);
  AddZelle(1412, werte.mittelMischung, false);
  AddZelle(1043, werte.erhoehung, false);
}

void C_B_PCDlg_RingKugelModel::ReadRecord(std::string_view berechnung) {
  for (int i = 0; i < 2; ++i) {
    werte.bitumen[static_cast<size_t>(i)] = RecordFeld(berechnung, 0, i);
    werte.mischung[static_cast<size_t>(i)] = RecordFeld(berechnung, 1, i);
  }
}

void C_B_PCDlg_RingKugelModel::Recalculate() {
  EvaluateRingKugel(werte);
}

std::string C_B_PCDlg_RingKugelModel::BuildRecord() const {
  return "[" + werte.bitumen[0] + ";" + werte.bitumen[1] + "][" + werte.mischung[0] + ";" + werte.mischung[1] + "]";
}
