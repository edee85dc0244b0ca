#pragma once
// The grading chart of a sieve analysis for one specification: the chart
// model that the grading evaluation fills (grid, measured curve, target
// curves, limit marks) with the axis labels added, ready for
// DrawKornsummenlinie (veri/diagrams/kornsummenlinie_painter.h).
#include <span>
#include <string_view>

#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/anforderungen.h"

// The labels of the grain-size axis (0.02 0.06 0.1 0.2 0.6 1 2 6 10 20 60
// mm) and of the passing axis (10 to 90 %), placed through the model's axes.
void AddKornsummenlinieAchsentexte(CLogDia_generic& model);

// The chart of the rows (fraction rows, the oversize row last) judged
// against the specification, with its labels (the 0 and 100 % lines
// labelled too); for a chart that is only shown (the report), with a list
// and curve of its own.
CLogDia_generic KornsummenlinieDiagramm(const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                                        std::string_view vorschriftId, std::span<const KornZeile> zeilen);
