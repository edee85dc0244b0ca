#pragma once
// The editor of the criterion rows of the physics list: a criterion with
// categories (a lower-case key in the catalogue) opens the category choice;
// one without asks whether the property is only to be determined
// (zellen_fragen.h): Yes stores "||NURERMITTELN|NURERMITTELN|", No empties
// the cell, Cancel keeps it.
class QWidget;
struct ZellenAufruf;

bool EditPhysik(ZellenAufruf& aufruf, QWidget* parent);
