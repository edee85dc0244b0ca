#pragma once
// Choice boxes that show their texts whole: a box is as wide as its longest
// entry needs, as far as the screen allows, and a text longer than the box
// shows its whole in tool tips, an entry's own in the opened list and the
// box's while it is the chosen or typed text.
#include <QString>

class QComboBox;

// The width the box's text area has, and the width a text needs in it.
int ComboTextRoom(const QComboBox* box);
int ComboTextWidth(const QComboBox* box, const QString& text);

// Keeps the tool tips of the box and its entries showing the texts that are
// wider than its text area, whenever its width, its text or its entries
// change. Once per box; a second call does nothing.
void ShowCutTextsInToolTips(QComboBox* box);

// Fits the box to the entries it has (call it again after a change of them),
// now or when it is first shown, its cut texts in tool tips; `maximum` is the
// widest the box may ask for (0: what the free width of its screen leaves it
// beside the rest of its window).
void FitComboToEntries(QComboBox* box, int maximum = 0);
