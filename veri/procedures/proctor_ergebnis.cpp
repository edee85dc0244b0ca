#include "veri/procedures/proctor_ergebnis.h"

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"

std::array<std::string, 4> ProctorWerteAus(const std::string& ergebnis) {
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  std::array<std::string, 4> proctorWerte;
  for (int i = 0; i < 4; ++i) proctorWerte[static_cast<size_t>(i)] = GetField(werte, ' ', i);
  return proctorWerte;
}

bool ProctorDiagrammDrucken(const std::string& ergebnis) {
  return GetErgebnisGruppe(ergebnis, 5) == "1";
}
