#include "veri/procedures/alkali_auswertung.h"

#include <algorithm>

#include "common/numbers.h"

namespace {

constexpr double kNull = 0.00001;
// The class limits as the evaluation has always used them: the O marks (and
// both marks of 1/2 and 2/4) at 2.000001, the OF marks at 2.00001.
constexpr double kGrenzeI = 0.500001;
constexpr double kGrenzeIIO = 2.000001;
constexpr double kGrenzeIIOF = 2.00001;

constexpr int kKlein[] = {kG_PE, kFlintVolumen, kFlintDichte, kG_NE, kG_NV};
constexpr int kGross[] = {kG_PE, kW_PU_g,       kW_PF_g,      kW_PO_g, kG_FE, kG_FL,
                          kG_FW, kFlintVolumen, kFlintDichte, kG_NE,   kG_NV};

// Rows computed by the evaluation; emptied before each class is evaluated.
constexpr int kBerechnet[] = {kG_PE,       kW_PU,   kW_PF, kW_PO, kFlintVolumen, kFlintDichte,
                              kReaktFlint, kW_O4_g, kW_O4, kW_NW, kReaktFlint2,  kW_50F};

// Masses are shown with 2 decimals below 100 g, else 1.
bool IsMasse(int zeile) {
  switch (zeile) {
    case kG_PE:
    case kW_PU_g:
    case kW_PF_g:
    case kW_PO_g:
    case kG_FE:
    case kG_FL:
    case kG_FW:
    case kG_NE:
    case kG_NV:
    case kW_O4_g:
    case kG_NW:
      return true;
    default:
      return false;
  }
}

std::string Masse(double wert) {
  return FormatDouble(wert, wert < 99.995 ? 2 : 1);
}

int KlasseNachGrenzen(double a, double grenzeII) {
  if (a <= kGrenzeI) return 1;
  return a <= grenzeII ? 2 : 3;
}

}  // namespace

const std::vector<AlkaliZelle>& AlkaliAustauschZellen() {
  static const std::vector<AlkaliZelle> zellen = [] {
    std::vector<AlkaliZelle> liste;
    for (int k = 0; k < kAlkaliKlassen; ++k) {
      if (IsKleineAlkaliKlasse(k))
        for (int z : kKlein) liste.push_back({k, z});
      else
        for (int z : kGross) liste.push_back({k, z});
    }
    return liste;
  }();
  return zellen;
}

bool IsAlkaliAustauschZelle(int klasse, int zeile) {
  const auto& zellen = AlkaliAustauschZellen();
  return std::any_of(zellen.begin(), zellen.end(),
                     [&](const AlkaliZelle& z) { return z.klasse == klasse && z.zeile == zeile; });
}

int AlkaliKlasseO(double opal) {
  if (opal <= -0.0001) return 0;
  return KlasseNachGrenzen(opal, kGrenzeIIO);
}

int AlkaliKlasseOF(double opal, double reaktFlint) {
  if (opal <= -0.0001 || reaktFlint <= -0.0001) return 0;
  const double s = 5 * opal + reaktFlint;
  if (opal <= kGrenzeI && reaktFlint <= 3.00001 && s <= 4.00001) return 1;
  if (opal <= kGrenzeIIOF && reaktFlint <= 10.00001 && s <= 15.00001) return 2;
  return 3;
}

double AlkaliAuswertung::Wert(int klasse, int zeile) {
  return StringToDouble(Zelle(klasse, zeile));
}

void AlkaliAuswertung::Setze(int klasse, int zeile, bool an) {
  if (!IsAlkaliAustauschZelle(klasse, zeile)) return;
  const size_t i = Index(klasse, zeile);
  if (markiert[i] == an) return;
  markiert[i] = an;
  geaendert[i] = true;
}

std::vector<AlkaliZelle> AlkaliAuswertung::NimmGeaenderte() {
  std::vector<AlkaliZelle> liste;
  for (const AlkaliZelle& z : AlkaliAustauschZellen()) {
    bool& flag = geaendert[Index(z.klasse, z.zeile)];
    if (flag) liste.push_back(z);
    flag = false;
  }
  return liste;
}

void AlkaliAuswertung::Evaluate() {
  Normalise();
  for (int k = 0; k < kAlkaliKlassen; ++k) EvaluateKlasse(k);
  for (int k = 0; k < kAlkaliKlassen; ++k) SetKlassenMarken(k);
}

void AlkaliAuswertung::Normalise() {
  for (int k = 0; k < kAlkaliKlassen; ++k) {
    for (int z = 0; z < kAlkaliZeilen; ++z) {
      std::string& text = Zelle(k, z);
      if (text.empty()) continue;
      const double x = StringToDouble(text);
      const int dezimalen = (IsMasse(z) && x < 99.995) || z == kFlintDichte ? 2 : 1;
      text = FormatDouble(x, dezimalen);
    }
    // Without own weighings the masses of the petrographic sorting stand in.
    if (Leer(k, kG_FE)) Zelle(k, kG_FE) = Zelle(k, kW_PF_g);
    if (Leer(k, kG_NE)) Zelle(k, kG_NE) = Zelle(k, kW_PO_g);
  }
}

void AlkaliAuswertung::EvaluateKlasse(int k) {
  for (int z : kBerechnet) Zelle(k, z).clear();

  // Petrographic sorting.
  if (!Leer(k, kW_PU_g) && !Leer(k, kW_PF_g) && !Leer(k, kW_PO_g))
    Zelle(k, kG_PE) = Masse(Wert(k, kW_PU_g) + Wert(k, kW_PF_g) + Wert(k, kW_PO_g));
  const double probe = Wert(k, kG_PE);
  const bool hatProbe = !Leer(k, kG_PE) && probe > kNull;
  const std::pair<int, int> anteile[] = {{kW_PU_g, kW_PU}, {kW_PF_g, kW_PF}, {kW_PO_g, kW_PO}};
  for (const auto& [masse, anteil] : anteile) {
    if (!hatProbe) {
      MarkiereWennLeer(k, masse);
      continue;
    }
    if (!Leer(k, masse)) Zelle(k, anteil) = FormatDouble(Wert(k, masse) * 100 / probe, 1);
    Setze(k, masse, false);
  }

  // Flint volume and particle density.
  if (!Leer(k, kG_FL) && !Leer(k, kG_FW)) {
    const double nass = Wert(k, kG_FL);
    const double unterWasser = Wert(k, kG_FW);
    Zelle(k, kFlintVolumen) = FormatDouble(nass - unterWasser, nass < 99.995 || unterWasser < 99.995 ? 2 : 1);
  }
  const double volumen = Wert(k, kFlintVolumen);
  if (!Leer(k, kFlintVolumen) && volumen > kNull) {
    Setze(k, kG_FL, false);
    Setze(k, kG_FW, false);
    if (!Leer(k, kG_FE)) Zelle(k, kFlintDichte) = FormatDouble(Wert(k, kG_FE) / volumen * 1000, 0);
  } else {
    MarkiereWennLeer(k, kG_FL);
    MarkiereWennLeer(k, kG_FW);
  }

  // Reactive flint.
  const double dichte = Wert(k, kFlintDichte);
  if (dichte > kNull) {
    if (!Leer(k, kW_PF)) {
      const double w = Wert(k, kW_PF) * (8670 / dichte - 3.33);
      if (w >= 0) Zelle(k, kReaktFlint) = FormatDouble(w, 1);
      Setze(k, kG_FE, w < 0);
    } else {
      Setze(k, kG_FE, false);
    }
  } else {
    Setze(k, kG_FE, true);
    Setze(k, kG_FL, true);
    Setze(k, kG_FW, true);
  }

  // Sodium-hydroxide test.
  MarkiereWennLeer(k, kG_NE);
  MarkiereWennLeer(k, kG_NV);
  if (!Leer(k, kG_NE) && !Leer(k, kG_NV)) Zelle(k, kW_O4_g) = Masse(Wert(k, kG_NE) - Wert(k, kG_NV));
  if (!IsKleineAlkaliKlasse(k)) {
    if (hatProbe && !Leer(k, kW_O4_g)) Zelle(k, kW_O4) = FormatDouble(Wert(k, kW_O4_g) * 100 / probe, 1);
  } else {
    const double einwaage = Wert(k, kG_NE);
    if (!Leer(k, kG_NE) && einwaage > kNull) {
      Setze(k, kG_NE, false);
      if (!Leer(k, kW_O4_g)) Zelle(k, kW_O4) = FormatDouble(Wert(k, kW_O4_g) * 100 / einwaage, 1);
    } else {
      Setze(k, kG_NE, true);
    }
  }
  if (hatProbe && !Leer(k, kG_NW)) Zelle(k, kW_NW) = FormatDouble(Wert(k, kG_NW) * 100 / probe, 1);

  Zelle(k, kReaktFlint2) = Zelle(k, kReaktFlint);
  if (!Leer(k, kW_O4) && !Leer(k, kReaktFlint2))
    Zelle(k, kW_50F) = FormatDouble(5 * Wert(k, kW_O4) + Wert(k, kReaktFlint2), 1);
}

void AlkaliAuswertung::SetKlassenMarken(int k) {
  const size_t erste = static_cast<size_t>(k * kAlkaliMarkenJeKlasse);
  for (size_t m = 0; m < kAlkaliMarkenJeKlasse; ++m) klassenMarken[erste + m].clear();
  const double opal = Leer(k, kW_O4) ? -1 : Wert(k, kW_O4);
  const double flint = Leer(k, kReaktFlint2) ? -1 : Wert(k, kReaktFlint2);
  const int o = AlkaliKlasseO(opal);
  // In 1/2 and 2/4 both marks follow the opal share alone.
  const int of = IsKleineAlkaliKlasse(k) ? o : AlkaliKlasseOF(opal, flint);
  if (o > 0) klassenMarken[erste + static_cast<size_t>(o - 1)] = "X";
  if (of > 0) klassenMarken[erste + 3 + static_cast<size_t>(of - 1)] = "X";
}

int AlkaliAuswertung::KlasseO(int klasse) const {
  const size_t erste = static_cast<size_t>(klasse * kAlkaliMarkenJeKlasse);
  for (size_t m = 0; m < 3; ++m)
    if (klassenMarken[erste + m] == "X") return static_cast<int>(m) + 1;
  return 0;
}

int AlkaliAuswertung::KlasseOF(int klasse) const {
  const size_t erste = static_cast<size_t>(klasse * kAlkaliMarkenJeKlasse) + 3;
  for (size_t m = 0; m < 3; ++m)
    if (klassenMarken[erste + m] == "X") return static_cast<int>(m) + 1;
  return 0;
}
