#pragma once
// The number fields of the geometric property dialogs and their calculation
// sheets.
#include <QString>

class QLineEdit;
class QWidget;

// An edit of a number for about `zeichen` characters (its width from the
// font), right-aligned, named `id`; a read-only one leaves the tab order.
QLineEdit* MakeZahlFeld(QWidget* parent, const QString& id, int zeichen, bool eingabe);
