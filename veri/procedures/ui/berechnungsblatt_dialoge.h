#pragma once
// The views of the calculation sheets, by the sheet kind of the table row
// (veri/procedures/berechnungsblaetter.h): the starter that a result dialog
// hands to the opening of a sheet (berechnungsblatt_aufruf.h). Each sheet's
// view adds one entry to the table in berechnungsblatt_dialoge.cpp.
#include <string>

class CPCBerDlgModel;
class QWidget;

// Shows the sheet's view modally on its model; true after OK. A sheet whose
// view is not part of the program yet is told (TellBerechnungsblattMissing)
// and counts as cancelled.
bool StarteBerechnungsblatt(CPCBerDlgModel& blatt, QWidget* parent);

// The sheet of the criterion is not part of this version: the user enters
// the single values directly.
void TellBerechnungsblattMissing(int pruefkriteriumId);

// "Berechnen" (4003) of the geometric shell-content dialog, which sits below
// the sheets and gets this function from its opener: the shell-content sheet
// on the dialog's sheet record, titled `titel` (Windows-1252). True after
// OK: the record is the sheet's, and `wert` its single value when it has one
// (the dialog then recalculates). Cancel changes neither.
bool StarteMuschelgehaltBlatt(std::string& berechnung, std::string& wert, const std::string& titel, QWidget* parent);
