#include "veri/procedures/berechnungsblaetter.h"

#include <algorithm>

#include "common/text_literal.h"

const std::vector<Berechnungsblatt>& GetBerechnungsblaetter() {
  using B = UebernahmeBedingung;
  static const std::vector<Berechnungsblatt> blaetter = {
      {{20}, "CSchlagversuchDlg", 183, {1052, 1074, 1096}, B::Immer},
      {{2, 15, 25, 73, 93}, "C_B_PCDlg_LASplittSchotter", 189, {1035}, B::ErgebnisNichtLeer},
      {{28}, "C_B_PCDlg_Schotterschlag", 190, {1148, 1413, 1433}, B::KornformNichtLeer},
      {{75, 94}, "C_B_PCDlg_Hohlraumgehalt", 191, {1450, 1451, 1452}, B::MittelNichtLeer},
      {{76, 95}, "C_B_PCDlg_RingKugel", 192, {1043}, B::ErgebnisNichtLeer},
      {{74}, "C_B_PCDlg_FuellerWassergehalt", 193, {1008}, B::ErgebnisNichtLeer},
      {{36, 37}, "C_B_PCDlg_EinwaageRueckwaage", 208, {1146, 1412, 1432}, B::BlattMeldetWerte, 3},
      {{39}, "C_B_PCDlg_EinwaageRueckwaage", 208, {1146, 1412, 1432}, B::BlattMeldetWerte, 2},
      {{62}, "C_B_PCDlg_GrobeOrgVerunr", 5030, {1148}, B::ErgebnisNichtLeer},
      {{31}, "C_B_PCDlg_Polieren", 5031, {1534, 1535, 1581, 1582}, B::ErgebnisNichtLeer},
      {{5}, "CPcDlg_B_3RohWasser", 5028, {1477, 1478, 1479, 1490}, B::Immer},
      {{6}, "CPcDlg_B_3RohWasser", 5028, {1451, 1452, 1453, 1454}, B::Immer},
      {{9, 89}, "C_PC_B_Schuettdichte", 5033, {1036, 1041, 1413}, B::Immer},
      {{78, 96}, "C_PC_B_Fueller_Wasserloes", 5034, {1037, 1042}, B::Immer},
      {{88, 100}, "C_PC_B_RohdichteFueller", 5035, {1042, 1419, 1439}, B::Immer},
      {{79}, "C_PC_B_Wasserempf_Fueller", 5036, {1036}, B::Immer},
      {{4}, "C_PC_B_Rohdichte_Standard", 5038, {1039, 1411}, B::Immer},
      {{33}, "C_PC_B_Verschleiss", 5039, {1035, 1041}, B::Immer},
      {{35}, "C_PC_B_Wasseraufn_Verwitterung", 5040, {1036, 1042, 1413, 1419}, B::Immer},
      {{67}, "C_B_PCDlg_Glueverlust", 5041, {1450}, B::Immer},
  };
  return blaetter;
}

const Berechnungsblatt* FindBerechnungsblatt(int pruefkriteriumId) {
  for (const Berechnungsblatt& blatt : GetBerechnungsblaetter())
    if (std::find(blatt.ids.begin(), blatt.ids.end(), pruefkriteriumId) != blatt.ids.end()) return &blatt;
  return nullptr;
}

const Berechnungsblatt& KornformBerechnungsblatt() {
  static const Berechnungsblatt blatt = {{20, 28}, "C_B_PCDlg_Kornform", 203, {1240}, UebernahmeBedingung::Immer};
  return blatt;
}

std::string NochNichtVerfuegbarText(const std::string& was, const std::string& pruefkriteriumName) {
  return was + " für \""_cp + pruefkriteriumName + "\" ist in dieser Version noch nicht verfügbar."_cp;
}
