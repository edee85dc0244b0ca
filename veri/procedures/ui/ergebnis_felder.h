#pragma once
// Small builders of the result dialogs' controls, sized for the font in use.
#include <QString>
#include <string>

class CRecentComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

// A line edit named `id`, as wide as a reading needs (SetZellenBreite); a
// read-only one shows a computed value (SetNurAnzeige).
QLineEdit* MakeWertEdit(QWidget* parent, const QString& id, bool nurLesen = false);

// A combo of remembered entries named `id`.
CRecentComboBox* MakeRecentCombo(QWidget* parent, const QString& id);
// Sets the combo's text (Windows-1252) only when it differs, so the cursor
// stays where it is.
void SetTextIfChanged(CRecentComboBox* combo, const std::string& text);

// The next row of the grid: the label (named "label" + the control's name,
// its buddy the control) in column 0, the control from column 1 over
// `spalten` columns. Returns the row.
int AddFeldZeile(QGridLayout* raster, const QString& text, QWidget* feld, int spalten = 1);
