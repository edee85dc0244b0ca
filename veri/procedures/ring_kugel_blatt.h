#pragma once
// Ring and ball (C_B_PCDlg_RingKugel), the stiffening effect of filler or
// sand (76, 95), DIN EN 13179-1: two softening-point trials of the pure
// bitumen (mixture 0:100) and two of the filler-bitumen mixture 37.5:62.5,
// each shown with 1 decimal; the mean of each mixture once both of its trials
// are given; and the increase of the softening point, the difference of the
// means rounded to the nearest half degree, a quarter going up (8.7 gives
// 8.5, 8.75 and 8.8 give 9.0, -1.3 gives -1.5).
// Record: "[" trial 1 ";" trial 2 "]" for 0:100, then the same for 37.5:62.5;
// means and increase are not stored.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "veri/dialogs/pcberdlg_model.h"

// The evaluation of ring-and-ball trials, also used for the softening points
// of the stabilising index.
struct RingKugelAuswertung {
  // Trials 1 and 2 of the bitumen and of the mixture; typed texts, shown
  // with 1 decimal after the evaluation.
  std::array<std::string, 2> bitumen, mischung;
  std::string mittelBitumen, mittelMischung;
  std::string erhoehung;
};

// Formats the trials and computes both means and the increase.
void EvaluateRingKugel(RingKugelAuswertung& werte);
// The mean of two trials (already formatted) with 1 decimal; empty unless
// both are given.
std::string RingKugelMittel(std::string_view versuch1, std::string_view versuch2);
// The increase of the mixture's softening point over the bitumen's, rounded
// to half degrees, with 1 decimal; empty unless both are given.
std::string ErweichungspunktErhoehung(std::string_view bitumen, std::string_view mischung);
// The plain difference of the two softening points; none unless both are
// given.
std::optional<double> ErweichungspunktDifferenz(std::string_view bitumen, std::string_view mischung);

class C_B_PCDlg_RingKugelModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_RingKugelModel(int pruefkriteriumId = 0);

  // 1147 1145 1146 (mean), 1410 1411 1412 (mean); the increase 1043 is what
  // the opener takes.
  RingKugelAuswertung werte;

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
