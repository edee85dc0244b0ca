#pragma once
// Controls of the forms with grids of values (the frost and alkali sheets
// and dialogs), sized by the font in use, never by pixels.
#include <QString>

class CSollListView;
class QLabel;
class QLineEdit;
class QWidget;

// An edit for a number, named by its control id, its text centred, as wide
// as `ziffern` digits of the font in use.
QLineEdit* MakeZahlEdit(QWidget* parent, int id, int ziffern = 7);

// A centred head of a column (UTF-8; "\n" breaks it).
QLabel* MakeSpaltenKopf(QWidget* parent, const char* utf8);

// Sizes a requirement list to show its columns and `zeilen` rows below its
// head without scroll bars, in the font in use.
void FitSollListe(CSollListView* liste, int zeilen);
