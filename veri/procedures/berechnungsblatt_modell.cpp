#include "veri/procedures/berechnungsblatt_modell.h"

std::string BlattErgebnis::Zelle(int controlId) const {
  auto it = zellen.find(controlId);
  return it == zellen.end() ? std::string() : it->second;
}

CBerechnungsblattModel::~CBerechnungsblattModel() = default;

bool IsUebernahme(const Berechnungsblatt& blatt, const BlattErgebnis& ergebnis) {
  switch (blatt.bedingung) {
    case UebernahmeBedingung::Immer:
      return true;
    case UebernahmeBedingung::ErgebnisNichtLeer:
      return !blatt.ergebnisFelder.empty() && !ergebnis.Zelle(blatt.ergebnisFelder.front()).empty();
    case UebernahmeBedingung::MittelNichtLeer:
      return !ergebnis.Zelle(kBlattMittel).empty();
    case UebernahmeBedingung::KornformNichtLeer:
      return !ergebnis.Zelle(kBlattKornform).empty();
    case UebernahmeBedingung::BlattMeldetWerte:
      return ergebnis.meldetWerte;
  }
  return false;
}
