#include "common/ui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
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

QMargins& AssumedFrame() {
  static QMargins frame = kAssumedWindowFrame;
  return frame;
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
// either.
QMargins PlatformFrame(const QWidget* window) {
  // The platform window's, asked afresh: the widget learns a new frame only
  // with its next move or resize.
  if (const QWindow* handle = window->windowHandle()) return handle->frameMargins();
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

// Fits the window again where its frame is no longer the one it was fitted with.
void RefitForNewFrame(QWidget* window) {
  const QVariant fitted = window->property(kFittedFrame);
  if (window->isVisible() && fitted.isValid() && fitted.toRect() != FrameKey(WindowFrameMargins(window)))
    KeepOnScreenLater(window);
}

// Corrects a top-level window when it is shown and when its layout has made
// it larger.
class ScreenFitFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
      // On the screen now, framed by the window manager: the window is moved
      // by the window manager's frame in place of the one assumed (a frame
      // that keeps the window where it was moves nothing, so no move tells).
      if (auto* handle = qobject_cast<QWindow*>(object); handle && handle->isExposed())
        if (QWidget* widget = WidgetOf(handle); widget && IsFittedWindow(widget)) RefitForNewFrame(widget);
      return false;
    }
    if (type != QEvent::Show && type != QEvent::LayoutRequest && type != QEvent::Move &&
        type != QEvent::WindowTitleChange && type != QEvent::Resize)
      return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !IsFittedWindow(widget)) return false;
    if (type == QEvent::Resize) {
      NoteSize(widget, event->spontaneous());
    } else if (type == QEvent::WindowTitleChange) {
      if (widget->isVisible()) KeepOnScreenLater(widget);
    } else if (type == QEvent::Move) {
      RefitForNewFrame(widget);
    } else if (type == QEvent::Show) {
      KeepOnScreen(widget);
      KeepOnScreenLater(widget);
    } else if (widget->isVisible()) {
      // The layout answers the request after this filter: look afterwards
      // whether it made the window larger.
      QTimer::singleShot(0, widget, [widget, before = widget->size()] {
        const QSize now = widget->size();
        if (now.width() > before.width() || now.height() > before.height()) KeepOnScreen(widget);
      });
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
  return frame.isNull() || IsFrameInTransit(frame) ? AssumedFrame() : frame;
}

QRect AvailableScreenArea(const QWidget* window) {
  QScreen* screen = nullptr;
  if (window && window->isVisible()) screen = window->screen();
  if (!screen && window && window->parentWidget()) screen = window->parentWidget()->window()->screen();
  if (!screen && window) screen = window->screen();
  return FreeArea(screen);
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
  const QRect area = AvailableScreenArea(window);
  if (area.isEmpty()) return;
  const QMargins frame = WindowFrameMargins(window);
  window->setProperty(kFittedFrame, FrameKey(frame));
  // The window manager's frame: the next window is placed with it before it
  // is framed.
  if (!platformFrame.isNull()) AssumedFrame() = platformFrame;
  const QRect inner = window->geometry();
  const QVariant given = window->property(kGivenSize);
  QSize size = given.isValid() ? given.toSize() : inner.size();
  if (const QVariant asked = window->property(kAskedSize); asked.isValid()) {
    size = size.expandedTo(asked.toSize());
    if (!platformFrame.isNull()) window->setProperty(kAskedSize, QVariant());
  }
  // Wide enough to show its title, as far as the area and the window allow.
  if (!window->windowTitle().isEmpty()) {
    const int titleWidth =
        std::min(TitleBarWidth(window, window->windowTitle()) - frame.left() - frame.right(), window->maximumWidth());
    size.setWidth(std::max(size.width(), std::min(titleWidth, area.width() - frame.left() - frame.right())));
  }
  const QSize minimum = MinimumSizeOf(window);
  const ScreenArea fitted =
      FitWindowIntoArea({inner.left(), inner.top(), size.width(), size.height()},
                        {frame.left(), frame.top(), frame.right(), frame.bottom()},
                        {area.left(), area.top(), area.width(), area.height()}, minimum.width(), minimum.height());
  const QRect wanted(fitted.left, fitted.top, fitted.width, fitted.height);
  // Before the window is on the screen its size is the one the window
  // manager is to map it with.
  const bool mapped = window->windowHandle() && window->windowHandle()->isExposed();
  if (wanted != inner || !mapped) GrantExactly(window, wanted.size());
  if (wanted != inner) window->setGeometry(wanted);
}

bool IsSettledOnScreen(const QWidget* window) {
  const QVariant fitted = window->property(kFittedFrame);
  return fitted.isValid() && fitted.toRect() == FrameKey(WindowFrameMargins(window)) &&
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
  const QRect area = FreeArea(screen);
  if (area.isEmpty()) {
    window->setGeometry(place);
    return;
  }
  const QMargins frame = WindowFrameMargins(window);
  const QSize minimum = MinimumSizeOf(window);
  const ScreenArea fitted =
      FitWindowIntoArea({place.left(), place.top(), place.width(), place.height()},
                        {frame.left(), frame.top(), frame.right(), frame.bottom()},
                        {area.left(), area.top(), area.width(), area.height()}, minimum.width(), minimum.height());
  GrantExactly(window, {fitted.width, fitted.height});
  window->setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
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

void ResizeToContents(QWidget* window) {
  ResizeOnScreen(window, window->sizeHint());
}

void ResizeOnScreen(QWidget* window, QSize size) {
  const QRect area = AvailableScreenArea(window);
  // Room for the frame the window manager puts around the window.
  const QMargins frame = WindowFrameMargins(window);
  const QSize asked = size.expandedTo(MinimumSizeOf(window));
  if (!area.isEmpty())
    size = size.boundedTo(area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  size = size.expandedTo(MinimumSizeOf(window));
  // Bounded by a frame only assumed: the window manager's may leave more room.
  const bool bounded = size != asked && PlatformFrame(window).isNull();
  window->setProperty(kAskedSize, bounded ? QVariant(asked) : QVariant());
  GrantExactly(window, size);
  window->resize(size);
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
