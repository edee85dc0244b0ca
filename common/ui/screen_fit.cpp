#include "common/ui/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/shown_text.h"
#include "common/window_placement.h"

namespace {

bool IsFittedWindow(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SplashScreen:
      return false;
    default:
      return true;
  }
}

// The frame a window was last fitted with, kept on the window: a frame the
// window manager reports later (once it has decorated the window) fits it
// again.
constexpr const char* kFittedFrame = "gravimoScreenFitFrame";

QRect FrameKey(const QMargins& frame) {
  return QRect(frame.left(), frame.top(), frame.right(), frame.bottom());
}

QMargins& ScreenReserve() {
  static QMargins reserve;
  return reserve;
}

// In device pixels: a window manager draws its frame in the screen's pixels,
// whatever the program's scale.
QMargins& AssumedFrame() {
  static QMargins frame = kAssumedWindowFrame;
  return frame;
}

FrameMargins ToFrame(const QMargins& m) {
  return {m.left(), m.top(), m.right(), m.bottom()};
}

QMargins ToMargins(const FrameMargins& f) {
  return {f.left, f.top, f.right, f.bottom};
}

ScreenArea ToArea(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

QSize MinimumSizeOf(const QWidget* window) {
  QSize minimum = window->minimumSize();
  if (const QLayout* layout = window->layout()) minimum = minimum.expandedTo(layout->totalMinimumSize());
  return minimum;
}

// The frame around the window as the platform reports it: null before the
// window manager has framed the window (and on a platform without frames);
// partly negative while it is still building the frame (a frame window
// smaller than the window), when the window's own place is not settled yet
// either. An X window manager puts its frame together around a window it
// maps: before the window is on the screen (exposed) what the platform
// reports of it does not count (a frame of (0, 0, 4, 0) fitted a window out
// of its place). Other platforms know the frame at once.
QMargins PlatformFrame(const QWidget* window) {
  // The platform window's, asked afresh: the widget learns a new frame only
  // with its next move or resize.
  if (const QWindow* handle = window->windowHandle()) {
    const bool building = QGuiApplication::platformName() == QLatin1String("xcb") && !handle->isExposed();
    return building ? QMargins() : handle->frameMargins();
  }
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool IsFrameInTransit(const QMargins& frame) {
  return frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0;
}

// The free area of the screen, less the reserve; the primary screen's
// without one.
QRect FreeArea(QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() - ScreenReserve() : QRect();
}

// The screen the window belongs to: its own once it is shown, else its
// parent window's, else the one it was made on, else the primary screen.
QScreen* ScreenOf(const QWidget* window) {
  QScreen* screen = nullptr;
  if (window && window->isVisible()) screen = window->screen();
  if (!screen && window && window->parentWidget()) screen = window->parentWidget()->window()->screen();
  if (!screen && window) screen = window->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// How the screen's device pixels relate to the logical ones (the primary
// screen's without one).
DeviceScale ScaleOf(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->devicePixelRatio(), screen->geometry().left(), screen->geometry().top()};
}

// The size a window was given before it was shown, where the free area,
// less the frame assumed then, made it smaller: once the window manager's
// own frame is known, the window gets the room that frame leaves.
constexpr const char* kAskedSize = "gravimoScreenFitAskedSize";

// Makes the size the one an X window manager grants exactly when the window
// is given it next (call it before resizing): it becomes the base size of the
// sizes the window manager allows. At a fractional scale Qt tells the window
// manager to keep to steps of the device pixels of a logical one, rounded
// (two at 150 %), from that base, and one that keeps to them would make the
// window a pixel smaller than it was given, and than its layout needs. Other
// platforms take no base size.
void GrantExactly(QWidget* window, QSize size) {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && window->baseSize() != size) window->setBaseSize(size);
}

// A fit asked for and not run yet.
constexpr const char* kPending = "gravimoScreenFitPending";

// Runs KeepOnScreen after the events already posted (the layout's requests
// among them) are through, once per window however often it is asked.
void KeepOnScreenLater(QWidget* window) {
  if (window->property(kPending).toBool()) return;
  window->setProperty(kPending, true);
  QTimer::singleShot(0, window, [window] {
    window->setProperty(kPending, false);
    if (QLayout* layout = window->layout()) layout->activate();
    KeepOnScreen(window);
  });
}

// The size last given to the window by the program (its code or its
// layout), until the window manager has answered it. Until then the sizes
// the window manager reports are the ones it answered earlier requests with:
// a fit made from them would take back the size given since.
constexpr const char* kGivenSize = "gravimoScreenFitGivenSize";

// A resize of the window: given by the program, or the window manager's
// answer (a pixel off where it keeps to its size steps).
void NoteSize(QWidget* window, bool byWindowManager) {
  if (!byWindowManager) {
    window->setProperty(kGivenSize, window->size());
    return;
  }
  const QVariant given = window->property(kGivenSize);
  if (given.isValid() && std::abs(given.toSize().width() - window->width()) <= 1 &&
      std::abs(given.toSize().height() - window->height()) <= 1)
    window->setProperty(kGivenSize, QVariant());
}

// The top-level widget a platform window shows.
QWidget* WidgetOf(const QWindow* handle) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == handle) return widget;
  return nullptr;
}

// The frame around the window in device pixels: the widest the platform's
// frame may stand for (it tells it in logical pixels, rounded), else the one
// assumed.
QMargins DeviceFrameOf(const QWidget* window) {
  const QMargins frame = PlatformFrame(window);
  if (frame.isNull() || IsFrameInTransit(frame)) return AssumedFrame();
  return ToMargins(LargestDeviceFrame(ToFrame(frame), ScaleOf(ScreenOf(window)).factor));
}

// The place (the window's inner rectangle) moved, and shrunk where it is
// larger, so that the window's frame lies whole on the free area of the
// screen, judged in the screen's device pixels.
QRect FitOnScreen(const QWidget* window, const QRect& place, QScreen* screen) {
  const QSize minimum = MinimumSizeOf(window);
  const ScreenArea fitted = FitWindowIntoArea(ToArea(place), ToFrame(DeviceFrameOf(window)), ToArea(FreeArea(screen)),
                                              minimum.width(), minimum.height(), ScaleOf(screen));
  return {fitted.left, fitted.top, fitted.width, fitted.height};
}

// How a window is placed until the window manager has framed it: centred
// over the window it belongs to (a dialog the program did not place), or at
// the place stored for it (PlaceOnScreen). Framed, it is placed once more
// with the frame the window manager drew, and then left where it is.
// The window a dialog is centred over (a null one: the free area).
constexpr const char* kCentredOver = "gravimoScreenFitCentredOver";
// The stored place, and where the screen fit put the window for it: while
// the window stands there, the program has not moved it since.
constexpr const char* kStoredPlace = "gravimoScreenFitStoredPlace";
constexpr const char* kPlacedAt = "gravimoScreenFitPlacedAt";
// A dialog the screen fit centred, not the program: shown again, it is
// centred again, as the toolkit does with a dialog the program did not place.
constexpr const char* kCentredByFit = "gravimoScreenFitCentred";

bool HasOpeningPlace(const QWidget* window) {
  return window->property(kCentredOver).isValid() || window->property(kStoredPlace).isValid();
}

void ForgetOpeningPlace(QWidget* window) {
  window->setProperty(kCentredOver, QVariant());
  window->setProperty(kStoredPlace, QVariant());
  window->setProperty(kPlacedAt, QVariant());
}

// A dialog about to be shown that the program did not place: the toolkit
// would centre it (after the screen fit has seen it shown).
bool IsUnplacedDialog(const QWidget* window) {
  return qobject_cast<const QDialog*>(window) && !window->testAttribute(Qt::WA_Moved) &&
         !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// The window a dialog belongs to: its parent's, else the one the platform
// shows it for, else the active window.
QWidget* OwnerOf(const QWidget* dialog) {
  if (QWidget* parent = dialog->parentWidget()) return parent->window();
  if (const QWindow* handle = dialog->windowHandle())
    if (const QWindow* shownFor = handle->transientParent())
      if (QWidget* owner = WidgetOf(shownFor)) return owner;
  QWidget* active = QApplication::activeWindow();
  return active != dialog ? active : nullptr;
}

// The owner a dialog is centred over where it is on the screen.
QWidget* CentredOver(const QWidget* window) {
  QWidget* owner = window->property(kCentredOver).value<QPointer<QWidget>>();
  return owner && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
}

// The top left corner of the window, of that size, with its frame centred
// over the owner's frame (over the free area without an owner).
QPoint CentredPlace(const QWidget* window, QSize size, const QWidget* owner, QScreen* screen) {
  const QMargins frame = WindowFrameMargins(window);
  const QRect over = owner ? owner->geometry() + WindowFrameMargins(owner) : FreeArea(screen);
  const QSize outer = size.grownBy(frame);
  return {over.left() + (over.width() - outer.width()) / 2 + frame.left(),
          over.top() + (over.height() - outer.height()) / 2 + frame.top()};
}

// True while the screen fit moves a window itself: any other move that is
// not the window manager's is the program's.
bool fitMoving = false;

// Gives the window its place. A dialog the screen fit centres counts as
// placed, also where it stands there already, so the toolkit does not centre
// it a second time.
void SetPlace(QWidget* window, const QRect& place, bool centred) {
  fitMoving = true;
  if (place != window->geometry()) {
    window->setGeometry(place);
  } else if (centred && !window->testAttribute(Qt::WA_Moved)) {
    window->setAttribute(Qt::WA_Moved);
    if (QWindow* handle = window->windowHandle()) handle->setPosition(place.topLeft());
  }
  fitMoving = false;
}

// Fits the window again where its frame is no longer the one it was fitted
// with. Once the window manager has framed it and no fit is pending, its
// opening place has served.
void RefitForNewFrame(QWidget* window) {
  const QVariant fitted = window->property(kFittedFrame);
  if (window->isVisible() && fitted.isValid() && fitted.toRect() != FrameKey(DeviceFrameOf(window)))
    KeepOnScreenLater(window);
  const QWindow* handle = window->windowHandle();
  const QMargins frame = PlatformFrame(window);
  if (handle && handle->isExposed() && !frame.isNull() && !IsFrameInTransit(frame) &&
      !window->property(kPending).toBool())
    ForgetOpeningPlace(window);
}

// A popup (a date field's calendar, a combo box's list, a menu) as it is
// shown: whole on the free area of its screen, in device pixels, below or
// above the field it opens from. The toolkit places it on the whole screen
// on some desktops, and knows nothing of a panel it is not told of.
void KeepPopupOnScreen(QWidget* popup) {
  QScreen* screen = ScreenOf(popup);
  const QRect area = FreeArea(screen);
  if (area.isEmpty()) return;
  const QRect place = popup->geometry();
  ScreenArea anchor;
  bool anchored = false;
  if (const QWidget* field = popup->parentWidget(); field && !field->isWindow() && field->isVisible()) {
    const QRect rect(field->mapToGlobal(QPoint(0, 0)), field->size());
    // Opened beside the field, not over it (a list over its current entry).
    anchored = place.top() >= rect.bottom() || place.bottom() <= rect.top();
    anchor = ToArea(rect);
  }
  const ScreenArea fitted = PlacePopup(ToArea(place), anchored ? &anchor : nullptr, ToArea(area), ScaleOf(screen));
  const QRect wanted(fitted.left, fitted.top, fitted.width, fitted.height);
  if (wanted != place) popup->move(wanted.topLeft());
}

// Corrects a top-level window when it is shown and when its layout has made
// it larger, and centres a dialog the program did not place over the window
// it belongs to.
class ScreenFitFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (auto* handle = qobject_cast<QWindow*>(object)) {
      if (type == QEvent::Show) {
        // Handed to the screen now: the dialog has the size its own show
        // gave it (a message box takes its size then), and is centred with
        // it before it is seen.
        if (QWidget* widget = WidgetOf(handle); widget && IsFittedWindow(widget) && HasOpeningPlace(widget))
          KeepOnScreen(widget);
      } else if (type == QEvent::Expose && handle->isExposed()) {
        // On the screen now, framed by the window manager: the window is moved
        // by the window manager's frame in place of the one assumed (a frame
        // that keeps the window where it was moves nothing, so no move tells).
        if (QWidget* widget = WidgetOf(handle); widget && IsFittedWindow(widget)) RefitForNewFrame(widget);
      }
      return false;
    }
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::WindowTitleChange &&
        type != QEvent::Resize)
      return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && type == QEvent::Show && widget->isWindow() && widget->windowType() == Qt::Popup) {
      KeepPopupOnScreen(widget);
      return false;
    }
    if (!widget || !IsFittedWindow(widget)) return false;
    if (type == QEvent::Resize) {
      NoteSize(widget, event->spontaneous());
      // Made larger once shown, by the program or its layout (a part shown on
      // demand lays the window out at once, no request posted): kept whole.
      // One on the screen grows where the user sees it, moved just onto the
      // area, not placed at its opening place again (on a platform without
      // frames no frame would ever end its opening). The fit's own sizes and
      // the window manager's answers need no second look.
      const auto* resize = static_cast<QResizeEvent*>(event);
      if (!event->spontaneous() && !fitMoving && widget->isVisible() &&
          (resize->size().width() > resize->oldSize().width() ||
           resize->size().height() > resize->oldSize().height())) {
        if (const QWindow* handle = widget->windowHandle(); handle && handle->isExposed()) ForgetOpeningPlace(widget);
        KeepOnScreenLater(widget);
      }
    } else if (type == QEvent::WindowTitleChange) {
      if (widget->isVisible()) KeepOnScreenLater(widget);
    } else if (type == QEvent::Move) {
      // Moved by the program: placed by it.
      if (!event->spontaneous() && !fitMoving) {
        widget->setProperty(kCentredOver, QVariant());
        widget->setProperty(kCentredByFit, QVariant());
      }
      RefitForNewFrame(widget);
    } else if (type == QEvent::Show) {
      if (IsUnplacedDialog(widget)) {
        widget->setProperty(kCentredOver, QVariant::fromValue(QPointer<QWidget>(OwnerOf(widget))));
        widget->setProperty(kCentredByFit, true);
      }
      KeepOnScreen(widget);
      KeepOnScreenLater(widget);
    } else if (type == QEvent::Hide) {
      if (!event->spontaneous() && widget->property(kCentredByFit).toBool()) {
        widget->setAttribute(Qt::WA_Moved, false);
        ForgetOpeningPlace(widget);
      }
    }
    return false;
  }
};

}  // namespace

QMargins AssumedWindowFrame() {
  return AssumedFrame();
}

void SetAssumedWindowFrame(QMargins frame) {
  AssumedFrame() = frame;
}

QMargins WindowFrameMargins(const QWidget* window) {
  const QMargins frame = PlatformFrame(window);
  if (!frame.isNull() && !IsFrameInTransit(frame)) return frame;
  return ToMargins(LogicalFrame(ToFrame(AssumedFrame()), ScaleOf(ScreenOf(window)).factor));
}

QRect DeviceFrameGeometry(const QWidget* window) {
  const ScreenArea inner = DeviceRect(ToArea(window->geometry()), ScaleOf(ScreenOf(window)));
  return QRect(inner.left, inner.top, inner.width, inner.height) + DeviceFrameOf(window);
}

QRect AvailableScreenArea(const QWidget* window) {
  return FreeArea(ScreenOf(window));
}

QRect DeviceScreenArea(const QWidget* window) {
  QScreen* screen = ScreenOf(window);
  const ScreenArea area = DeviceArea(ToArea(FreeArea(screen)), ScaleOf(screen));
  return {area.left, area.top, area.width, area.height};
}

QSize LargestOnScreen(const QWidget* window) {
  QScreen* screen = ScreenOf(window);
  const QRect area = FreeArea(screen);
  if (area.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  // Larger than the area: shrunk to what its frame leaves of it.
  const ScreenArea fitted = FitWindowIntoArea(ToArea(QRect(area.topLeft(), area.size() * 2)),
                                              ToFrame(DeviceFrameOf(window)), ToArea(area), 0, 0, ScaleOf(screen));
  return {fitted.width, fitted.height};
}

void SetScreenReserve(QMargins reserve) {
  ScreenReserve() = reserve;
}

int TitleBarWidth(const QWidget* window, const QString& title) {
  QFont font = window->font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // No title bar shows more of a title than a line of text: a title of
  // megabytes is not measured whole. Beside it the window manager's icon and
  // its three buttons.
  return metrics.horizontalAdvance(title.left(kMaxShownChars)) + 7 * metrics.height();
}

void KeepOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  // The window manager is still framing the window: what it reports of the
  // window's place is not the window's; its finished frame fits it again.
  const QMargins platformFrame = PlatformFrame(window);
  if (IsFrameInTransit(platformFrame)) return;
  const bool centred = window->property(kCentredOver).isValid();
  const QWidget* owner = centred ? CentredOver(window) : nullptr;
  QScreen* screen = owner ? owner->screen() : ScreenOf(window);
  const QRect area = FreeArea(screen);
  if (area.isEmpty()) return;
  const QMargins deviceFrame = DeviceFrameOf(window);
  window->setProperty(kFittedFrame, FrameKey(deviceFrame));
  // The window manager's frame: the next window is placed with it before it
  // is framed.
  if (!platformFrame.isNull()) AssumedFrame() = deviceFrame;
  const QRect inner = window->geometry();
  // Still where it was placed for its stored place: placed for it again,
  // with the frame known now.
  const QVariant stored = window->property(kStoredPlace);
  const bool placedAgain = stored.isValid() && inner == window->property(kPlacedAt).toRect();
  QRect place = placedAgain ? stored.toRect() : inner;
  if (!placedAgain) {
    const QVariant given = window->property(kGivenSize);
    place.setSize(given.isValid() ? given.toSize() : inner.size());
    if (const QVariant asked = window->property(kAskedSize); asked.isValid()) {
      place.setSize(place.size().expandedTo(asked.toSize()));
      if (!platformFrame.isNull()) window->setProperty(kAskedSize, QVariant());
    }
  }
  // Wide enough to show its title, as far as the area and the window allow.
  if (!window->windowTitle().isEmpty()) {
    const QMargins frame = WindowFrameMargins(window);
    const int titleWidth =
        std::min(TitleBarWidth(window, window->windowTitle()) - frame.left() - frame.right(), window->maximumWidth());
    place.setWidth(std::max(place.width(), std::min(titleWidth, area.width() - frame.left() - frame.right())));
  }
  if (centred) place.moveTopLeft(CentredPlace(window, place.size(), owner, screen));
  const QRect wanted = FitOnScreen(window, place, screen);
  if (placedAgain) window->setProperty(kPlacedAt, wanted);
  // Before the window is on the screen its size is the one the window
  // manager is to map it with.
  const bool mapped = window->windowHandle() && window->windowHandle()->isExposed();
  // Framed and on the screen: placed for the last time.
  if (mapped && !platformFrame.isNull()) ForgetOpeningPlace(window);
  if (wanted != inner || !mapped) GrantExactly(window, wanted.size());
  SetPlace(window, wanted, centred);
}

bool IsSettledOnScreen(const QWidget* window) {
  const QVariant fitted = window->property(kFittedFrame);
  return fitted.isValid() && fitted.toRect() == FrameKey(DeviceFrameOf(window)) &&
         !window->property(kPending).toBool() && !IsFrameInTransit(PlatformFrame(window));
}

void PlaceOnScreen(QWidget* window, const QRect& place) {
  // The stored size is the user's: no size asked for before counts any more.
  window->setProperty(kAskedSize, QVariant());
  // The screen the place lies on, else the one it overlaps most.
  QScreen* screen = QGuiApplication::screenAt(place.center());
  int overlap = 0;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (screen) break;
    const QRect common = candidate->geometry() & place;
    if (!common.isEmpty() && common.width() * common.height() > overlap) {
      overlap = common.width() * common.height();
      screen = candidate;
    }
  }
  if (FreeArea(screen).isEmpty()) {
    window->setGeometry(place);
    return;
  }
  const QRect fitted = FitOnScreen(window, place, screen);
  GrantExactly(window, fitted.size());
  window->setGeometry(fitted);
  window->setProperty(kStoredPlace, place);
  window->setProperty(kPlacedAt, fitted);
}

void InstallScreenFit() {
  static QPointer<ScreenFitFilter> filter;
  if (filter || !qApp) return;
  filter = new ScreenFitFilter(qApp);
  qApp->installEventFilter(filter);
}

bool IsOpening(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return window->isVisible() && (!handle || !handle->isVisible());
}

QSize FontSize(const QWidget* widget, double columns, double lines) {
  const QFontMetrics metrics = widget->fontMetrics();
  return {static_cast<int>(std::lround(columns * metrics.averageCharWidth())),
          static_cast<int>(std::lround(lines * metrics.lineSpacing()))};
}

void ResizeForFont(QWidget* window, double columns, double lines) {
  ResizeOnScreen(window, FontSize(window, columns, lines));
}

void RelayOut(QWidget* part) {
  for (QWidget* around = part->parentWidget(); around; around = around->parentWidget()) {
    if (around->layout()) around->layout()->invalidate();
    if (around->isWindow()) return;
    around->updateGeometry();
  }
}

void ResizeToContents(QWidget* window) {
  ResizeOnScreen(window, window->sizeHint());
}

void ResizeOnScreen(QWidget* window, QSize size) {
  QScreen* screen = ScreenOf(window);
  const QRect area = FreeArea(screen);
  const QSize asked = size.expandedTo(MinimumSizeOf(window));
  // Room for the frame the window manager puts around the window: what a
  // window larger than the area is shrunk to.
  if (!area.isEmpty()) size = size.boundedTo(FitOnScreen(window, QRect(area.topLeft(), asked), screen).size());
  size = size.expandedTo(MinimumSizeOf(window));
  // Bounded by a frame only assumed: the window manager's may leave more room.
  const bool bounded = size != asked && PlatformFrame(window).isNull();
  window->setProperty(kAskedSize, bounded ? QVariant(asked) : QVariant());
  GrantExactly(window, size);
  window->resize(size);
  // A dialog centred over its window, sized as it is handed to the screen
  // (a list that widens it): centred with that size before it is seen, not
  // moved once the window manager has it.
  const QWindow* handle = window->windowHandle();
  if (window->isVisible() && window->property(kCentredOver).isValid() && !(handle && handle->isExposed()))
    KeepOnScreen(window);
}

namespace {

// The page a CFitScrollArea scrolls: at least as high as its content needs
// at the width it has, higher where the area has more room. Left to itself,
// a page whose labels wrap would take the height all its parts would like to
// have (a text field's preferred lines among them), and scroll where it need
// not.
class FitPage : public QWidget {
 public:
  explicit FitPage(QWidget* content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
  }

  int heightForWidth(int width) const override { return layout()->totalMinimumHeightForWidth(width); }
};

}  // namespace

CFitScrollArea::CFitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setWidget(new FitPage(content));
}

QSize CFitScrollArea::sizeHint() const {
  if (!widget()) return QScrollArea::sizeHint();
  const int frame = 2 * frameWidth();
  // Room for the vertical scroll bar, which a smaller screen brings.
  return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

QSize CFitScrollArea::minimumSizeHint() const {
  const QSize few = FontSize(this, 20, 5);
  if (!widget()) return few;
  // As wide as the content where it is narrow; a wider one scrolls sideways.
  const int scrollBar = verticalScrollBar()->sizeHint().width();
  return {std::min(widget()->minimumSizeHint().width() + scrollBar, few.width() * 2), few.height()};
}
