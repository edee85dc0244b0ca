#pragma once
// Controls of the forms with grids of values (the frost and alkali sheets
// and dialogs), sized by the font in use, never by pixels.
#include <QString>

class CSollListView;
class QDialog;
class QLayout;
class QLabel;
class QLineEdit;
class QWidget;

// An edit for a number of a result dialog, named by its control id, its
// text centred, as wide as a sheet's cell (SetZellenBreite). The cells of a
// sheet come from BlattRaster (blatt_raster.h).
QLineEdit* MakeZahlEdit(QWidget* parent, int id);

// Sizes a requirement list to show its columns and `zeilen` rows below its
// head without scroll bars, in the font in use.
void FitSollListe(CSollListView* liste, int zeilen);

// The layout of a sheet of two parts side by side, each held at its top,
// over OK and "Abbrechen"; the sheet takes the size its parts need.
void SetBlattLayout(QDialog* blatt, QLayout* links, QLayout* rechts);
