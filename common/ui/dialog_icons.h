#pragma once
// The icons of the message boxes and the About dialog, sharp at every scale:
// the desktop's icon theme where it has them, else shapes drawn at the size
// asked for (never a small picture scaled up).
#include <QIcon>
#include <QPixmap>

class QWidget;

enum class DialogIcon { Information, Warning, Error, Question };

// The name of the icon in a desktop icon theme ("dialog-warning").
const char* DialogIconThemeName(DialogIcon kind);
QIcon DialogIconFor(DialogIcon kind);

// The icon `size` logical pixels square, in the device pixels of the
// widget's screen, on a transparent ground.
QPixmap DialogIconPixmap(DialogIcon kind, const QWidget* widget, int size);
// The same for a screen of the given device pixel ratio.
QPixmap DialogIconPixmap(DialogIcon kind, qreal devicePixelRatio, int size);
