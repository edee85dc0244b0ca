#pragma once
// The editors of the rows of the page "Geometrie / Kategorien" (and the
// category choice, which the physics page shares), for the table of
// zellen_editoren.cpp. Each works on `aufruf.wert` and returns true when the
// user confirmed.
#include "gradix/ui/zellen_editoren.h"

// A category or requirement of the row's property (its criterion's
// lower-case key): the category dialog. A row without a property opens
// nothing.
bool EditKategorie(ZellenAufruf& aufruf, QWidget* parent);
// Row "Kategorie" of the over- and undersize rows: the prefix.
bool EditUnterUeberKategorie(ZellenAufruf& aufruf, QWidget* parent);
// The intermediate-sieve rows (211 to 228): a general sieve requirement; the
// "Zwischensieb MDV" rows (211-216) are always printed on the geometry page,
// the "Siebdifferenz" rows (223-228) have a second sieve.
bool EditSiebanforderung(ZellenAufruf& aufruf, QWidget* parent);
// Row "Kategorie" of the intermediate sieves: the category.
bool EditZwSiebeKategorie(ZellenAufruf& aufruf, QWidget* parent);
// Row "Stoffliche Zusammensetzung": the composition choice.
bool EditZusammensetzung(ZellenAufruf& aufruf, QWidget* parent);
// Rows 230, 232 and 233: the row's question; "Ja" stores "1", "Nein"
// empties the cell, "Abbrechen" keeps it.
bool EditFrage(ZellenAufruf& aufruf, QWidget* parent);
// Row 236: the plant-typical grading is relevant (a question as above);
// without a plant-typical grading only a warning.
bool EditWerktypRelevant(ZellenAufruf& aufruf, QWidget* parent);
