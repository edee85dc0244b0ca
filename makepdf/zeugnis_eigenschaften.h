#pragma once
// The properties of one sample that the statement of conformity counts
// (BeurteileKonformitaet, veri/specs/konformitaet.h): every result row the
// report prints, the grading as a whole, and what the material requires for
// the specification that has no result yet. Every verdict the report prints
// comes in here, so the statement speaks of exactly what the report shows;
// a test whose results the report prints adds its properties here.
#include <vector>

#include "makepdf/zeugnis_inhalt.h"
#include "veri/procedures/soll_listen_nummeriert.h"

// Of a sample whose rows and sieve analysis are built already.
std::vector<BeurteilteEigenschaft> ProbenEigenschaften(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift,
                                                       const Nennkornsiebe& nennkornsiebe,
                                                       const ProbenAbschnitt& probe);

// Whether the catalogue record is a result of its own that the report lists:
// not a heading and not an item of the grading or geometry pages.
bool IsErgebnisKriterium(const PRUEFKRITERIUM& kriterium);

// The name a report gives a value that a dialog judges by a criterion of its
// own (the frost dialogs): its dialog's criterion and what the value is.
std::string TeilergebnisName(const Teilergebnis& teil);
