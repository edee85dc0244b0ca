#include "veri/procedures/berechnungsblaetter.h"

#include <algorithm>

#include "common/text_literal.h"

const std::vector<Berechnungsblatt>& GetBerechnungsblaetter() {
  using A = BlattArt;
  // ids, kind, class, template, cells taken as values 1.., condition cell,
  // rows, title prefix, particle-shape cell
  static const std::vector<Berechnungsblatt> blaetter = {
      {{20}, A::Schlagversuch, "CSchlagversuchDlg", 183, {1052, 1074, 1096}},
      {{2, 15, 25, 73, 93}, A::LASplittSchotter, "C_B_PCDlg_LASplittSchotter", 189, {1035}, 1035},
      // The SD values whenever their mean exists; the shape share when present.
      {{28}, A::Schotterschlag, "C_B_PCDlg_Schotterschlag", 190, {1148, 1413, 1433}, 1453, 0, "", 1165},
      {{75, 94}, A::Hohlraumgehalt, "C_B_PCDlg_Hohlraumgehalt", 191, {1450, 1451, 1452}, 1043},
      {{76, 95}, A::RingKugel, "C_B_PCDlg_RingKugel", 192, {1043}, 1043},
      {{74}, A::FuellerWassergehalt, "C_B_PCDlg_FuellerWassergehalt", 193, {1008}, 1008},
      // The weighing sheet reports results when the mean of its rows exists.
      {{36, 37},
       A::EinwaageRueckwaage,
       "C_B_PCDlg_EinwaageRueckwaage",
       208,
       {1146, 1412, 1432},
       1148,
       3,
       "Einzelberechnung: "},
      {{39}, A::EinwaageRueckwaage, "C_B_PCDlg_EinwaageRueckwaage", 208, {1146, 1412, 1432}, 1148, 2},
      {{62}, A::GrobeOrgVerunr, "C_B_PCDlg_GrobeOrgVerunr", 5030, {1148}, 1148},
      {{31}, A::Polieren, "C_B_PCDlg_Polieren", 5031, {1534, 1535, 1581, 1582}, 1534},
      {{5}, A::DreiRohWasser, "CPcDlg_B_3RohWasser", 5028, {1477, 1478, 1479, 1490}},
      {{6}, A::DreiRohWasser, "CPcDlg_B_3RohWasser", 5028, {1451, 1452, 1453, 1454}},
      {{9, 89}, A::Schuettdichte, "C_PC_B_Schuettdichte", 5033, {1036, 1041, 1413}},
      {{78, 96}, A::FuellerWasserloes, "C_PC_B_Fueller_Wasserloes", 5034, {1037, 1042}},
      {{88, 100}, A::RohdichteFueller, "C_PC_B_RohdichteFueller", 5035, {1042, 1419, 1439}},
      {{79}, A::WasserempfFueller, "C_PC_B_Wasserempf_Fueller", 5036, {1036}},
      {{4}, A::RohdichteStandard, "C_PC_B_Rohdichte_Standard", 5038, {1039, 1411}},
      {{33}, A::Verschleiss, "C_PC_B_Verschleiss", 5039, {1035, 1041}},
      {{35}, A::WasseraufnVerwitterung, "C_PC_B_Wasseraufn_Verwitterung", 5040, {1036, 1042, 1413, 1419}},
      {{67}, A::Glueverlust, "C_B_PCDlg_Glueverlust", 5041, {1450}},
  };
  return blaetter;
}

const Berechnungsblatt* FindBerechnungsblatt(int pruefkriteriumId) {
  for (const Berechnungsblatt& blatt : GetBerechnungsblaetter())
    if (std::find(blatt.ids.begin(), blatt.ids.end(), pruefkriteriumId) != blatt.ids.end()) return &blatt;
  return nullptr;
}

const Berechnungsblatt& KornformBerechnungsblatt() {
  // Opened without a parent; the share of badly shaped grains goes into
  // "Kornform", no single value.
  static const Berechnungsblatt blatt = {
      {20, 28}, BlattArt::Kornform, "C_B_PCDlg_Kornform", 203, {}, 0, 0, "", 1240, "_BERECHNUNG_KORNFORM", true};
  return blatt;
}

std::string NochNichtVerfuegbarText(const std::string& was, const std::string& pruefkriteriumName) {
  return was + " für \""_cp + pruefkriteriumName + "\" ist in dieser Version noch nicht verfügbar."_cp;
}
