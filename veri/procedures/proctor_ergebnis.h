#pragma once
// The Proctor result as the lab number keeps it (criterion 10): group 1 of
// the result record holds the four values joined by blanks, group 5 "1" when
// the report prints the diagram; beside it "PC_PROCTOR_DATA" (the Proctor
// block record) and "PC_PROCTOR_DIA" (the diagram text). Its dialog writes
// it, the report reads it.
#include <array>
#include <string>

inline constexpr int kProctorPruefkriterium = 10;
inline constexpr const char* kProctorDatenKey = "PC_PROCTOR_DATA";
inline constexpr const char* kProctorGrafikKey = "PC_PROCTOR_DIA";

// The four values in the order of the record: water content without oversize
// and of the whole sample, dry density without oversize and of the whole
// sample.
enum ProctorWert { kWasserOhne, kWasserGes, kDichteOhne, kDichteGes };

// The four values of a stored result record, in the order of ProctorWert.
std::array<std::string, 4> ProctorWerteAus(const std::string& ergebnis);
// Whether the stored result asks for the diagram in the report.
bool ProctorDiagrammDrucken(const std::string& ergebnis);
