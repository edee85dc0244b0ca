#pragma once
// The plant-type composition table ("STS_TABELLE"): for target curves of the
// grading types 0/32, 0/45 and 0/56 the measured passing percentages beside
// the material's plant-typical grading and the fixed limits, as one text of
// entries "name;value" each closed by the byte 0xBF.
#include <string>
#include <string_view>

// The plant-typical passing at each table-1 sieve (";" list, one position per
// sieve); the plant-typical text holds "|" items "size passing".
std::string WerktypDurchgaenge(std::string_view t1Sieves, std::string_view werktyp);

// "lo-hi" of every plant-typical value minus and plus its tolerance.
std::string WerktypToleranzen(std::string_view werte, std::string_view tolerances);

// The measured passing (item n of the passing list belongs to sieve n of the
// blank-separated sieve set) at each table-1 sieve.
std::string IstDurchgaenge(std::string_view t1Sieves, std::string_view sieveSet, std::string_view passing);

// The whole-number passing difference for each sieve pair "a/b".
std::string IstDifferenzen(std::string_view pairs, std::string_view sieveSet, std::string_view passing);

// The table for the first target curve of the specification's "SOLLKURVEN"
// text; empty when there is none or its type is not in the table.
// werktyp is the material's "WERKTYP_KORNZUSAMMENSETZUNG", sieveSet its
// "SIEBTURM" and passing the "SUMPROZ" list of the sieve analysis.
std::string BuildStsTabelle(std::string_view sollkurven, std::string_view werktyp, std::string_view sieveSet,
                            std::string_view passing);

// The value of the table's entry of the name ("T1_SIEBE" gives
// "0,5;1;2;4;8;16"); empty when the table has none.
std::string GetStsTabellenWert(std::string_view tabelle, std::string_view name);
