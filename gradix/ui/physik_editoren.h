#pragma once
// The editor of the rows of the physics list whose criterion has no
// categories: the question whether the property is only to be determined
// (zellen_fragen.h); Yes stores "||NURERMITTELN|NURERMITTELN|", No empties
// the cell, Cancel keeps it.
class QWidget;
struct ZellenAufruf;

bool EditNurErmitteln(ZellenAufruf& aufruf, QWidget* parent);
