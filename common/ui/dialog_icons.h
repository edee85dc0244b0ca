#pragma once
// The icons of the message boxes and the About dialog, and the signs on the
// small buttons (the date field's calendar, gradix's arrows), sharp at every
// scale: the desktop's icon theme where it has them, else shapes drawn at the
// size asked for (never a small picture scaled up).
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

// The signs of the small buttons: a calendar sheet, plain arrows.
enum class ButtonIcon { Calendar, ArrowUp, ArrowDown };

// The name of the sign in a desktop icon theme ("x-office-calendar").
const char* ButtonIconThemeName(ButtonIcon kind);
// The theme's sign, else the drawn one.
QIcon ButtonIconFor(ButtonIcon kind);
// The sign as drawn where the theme has none: dark on a transparent ground,
// 16 logical pixels unless asked otherwise.
QIcon DrawnButtonIcon(ButtonIcon kind);
