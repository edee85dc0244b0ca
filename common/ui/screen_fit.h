#pragma once
// Windows whole on the screen they belong to. Every program calls
// InstallScreenFit() at its start; from then on each top-level window is
// kept whole on the free area of its screen (KeepOnScreen) when it is shown,
// again once its layout has its final size (a dialog fills its controls when
// it is first shown) and whenever the program or its layout makes it larger
// (one on the screen is moved just onto the area, where it stands); a dialog
// opens centred over the window it belongs to, as near to that as the free
// area lets it. Whole means every device pixel of its frame. A window larger
// than the screen shrinks to it, down to its minimum size: content that cannot
// shrink that far goes into a CFitScrollArea. Window sizes come from the font
// in use (FontSize, ResizeForFont), never from fixed pixel numbers; the
// screen test (tests/tools/every_window_test.cpp) opens every window on small
// screens at several scales.
#include <QMargins>
#include <QRect>
#include <QScrollArea>
#include <QSize>

class QString;
class QWidget;

// The frame a window manager puts around a window where the platform does
// not tell it (a window not yet decorated, a platform without frames) and no
// window manager's frame was seen yet: a title bar and thin borders, in
// device pixels (a window manager draws its frame in the screen's pixels,
// whatever the program's scale).
inline constexpr QMargins kAssumedWindowFrame(8, 40, 8, 8);

// The frame assumed for a window the window manager has not framed yet, in
// device pixels: the last frame a window manager put around a window of this
// program (the screen fit notes every one it sees), else the one set from the
// settings (the last run's, SetAssumedWindowFrame), else kAssumedWindowFrame.
// A window placed with it before it is shown needs no second correction once
// framed, also where the last run had another scale.
QMargins AssumedWindowFrame();
void SetAssumedWindowFrame(QMargins frame);

// The frame around the window in logical pixels: the platform's where it
// knows one, else (before the window manager has framed the window, and
// while it is still building the frame) AssumedWindowFrame() as the platform
// would tell it.
QMargins WindowFrameMargins(const QWidget* window);

// The free area (without task bars) of the screen the window belongs to: its
// own once it is shown, else its parent window's, else the primary screen.
QRect AvailableScreenArea(const QWidget* window);

// The window with its frame, and the free area of its screen, in the screen's
// device pixels, as the screen fit judges them: the frame the widest the
// platform's frame (told in logical pixels, rounded) may stand for, the
// area's edges where they may lie innermost. A window is whole on the area
// when every pixel of its frame is.
QRect DeviceFrameGeometry(const QWidget* window);
QRect DeviceScreenArea(const QWidget* window);

// The largest size the window may have for every device pixel of its frame
// to lie on the free area of its screen (the frame the window manager drew,
// else the one assumed): what a window sized itself (a message box) may take.
QSize LargestOnScreen(const QWidget* window);

// Room the desktop keeps free at the screen's edges beyond what the platform
// reports, as a panel does: none unless set (the screen test stands in for a
// panel on its offscreen platform, which knows none).
void SetScreenReserve(QMargins reserve);

// The width a window's frame needs to show the text whole in its title bar
// (with the window manager's icon and buttons beside it); of a title longer
// than a line of text, what its first kMaxShownChars characters need.
int TitleBarWidth(const QWidget* window, const QString& title);

// Shrinks the top-level window to the free area of its screen where it is
// larger (not below its minimum size) and moves its frame whole into that
// area, judged in device pixels; widens a window narrower than its title
// where the area has room, and gives a window the room it was given before
// the window manager's frame was known (ResizeOnScreen). Until the window
// manager has framed it, a dialog the program did not place is centred over
// the window it belongs to (its parent's window, else the active one; the
// free area without one), frame over frame, and a window placed with
// PlaceOnScreen is placed for its stored place again, both with the frame
// known then. Nothing for a maximised, minimised or full-screen window, nor
// while the window manager is still framing the window.
void KeepOnScreen(QWidget* window);

// True once the window has been fitted with the frame the window manager
// reports now (the one assumed where it reports none) and no fit is pending:
// the window stands where the screen fit leaves it.
bool IsSettledOnScreen(const QWidget* window);

// Places a top-level window that is not shown yet at a stored place (its
// inner rectangle), corrected against the free area of the screen the place
// lies on, the frame included: where it fits there, exactly at the place;
// else moved just onto the area, shrunk to it where it is larger (not below
// its minimum size). Once the window manager has framed the window it is
// corrected so once more with that frame, unless the program moved or sized
// it since.
void PlaceOnScreen(QWidget* window, const QRect& place);

// Installs that correction for every top-level window of the application
// (not for tool tips; a popup, such as a date field's calendar or a combo
// box's list, is moved whole onto the free area when it is shown, below or
// above the field it opens from), and the centring of the dialogs over their
// windows: the toolkit's own centring comes after a program has handled a
// window's show event, and a dialog the screen fit has moved counts as
// placed. Once is enough; a second call does nothing.
void InstallScreenFit();

// True while the window opens: shown by the program (its layout has given
// its controls their sizes, its dialog fills them now) but not yet on the
// screen. A size set now is the size it opens with; a size set once the
// window manager has taken the window on races with the size it was shown
// with, and may lose.
bool IsOpening(const QWidget* window);

// A size in the widget's font: `columns` average characters wide and
// `lines` text lines high.
QSize FontSize(const QWidget* widget, double columns, double lines);

// Resizes the window to FontSize(window, columns, lines), at most to the free
// area of its screen and at least to what its layout needs.
void ResizeForFont(QWidget* window, double columns, double lines);
// The same for a size the caller computed (a list's columns).
void ResizeOnScreen(QWidget* window, QSize size);
// A part shown or hidden on demand: the layouts around it take its new size
// now (they learn of it otherwise only from the events it posts), so
// ResizeToContents sizes the window with it.
void RelayOut(QWidget* part);
// The same for the size the window's layout asks for: a dialog whose content
// lies in a CFitScrollArea opens showing all of it where the screen allows
// (a window left to itself takes at most two thirds of the screen's height).
void ResizeToContents(QWidget* window);

// A scroll area around the content that asks for the content's whole size
// (the dialog opens showing all of it where the screen allows) but shrinks to
// a few lines, so the content scrolls on a small screen: its fields keep the
// height they need at least (wrapped labels or not), and it scrolls only
// where that does not fit. It takes the content.
// The dialog sizes itself with ResizeToContents once its layout is complete.
class CFitScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit CFitScrollArea(QWidget* content, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};
