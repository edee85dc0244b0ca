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

// Runs KeepOnScreen after the events already posted (the layout's requests
// among them) are through, once per window however often it is asked.
void KeepOnScreenLater(QWidget* window) {
  static const char* const kPending = "gravimoScreenFitPending";
  if (window->property(kPending).toBool()) return;
  window->setProperty(kPending, true);
  QTimer::singleShot(0, window, [window] {
    window->setProperty(kPending, false);
    if (QLayout* layout = window->layout()) layout->activate();
    KeepOnScreen(window);
  });
}

// Corrects a top-level window when it is shown and when its layout has made
// it larger.
class ScreenFitFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::LayoutRequest && type != QEvent::Move &&
        type != QEvent::WindowTitleChange)
      return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !IsFittedWindow(widget)) return false;
    if (type == QEvent::WindowTitleChange) {
      if (widget->isVisible()) KeepOnScreenLater(widget);
    } else if (type == QEvent::Move) {
      const QVariant fitted = widget->property(kFittedFrame);
      if (widget->isVisible() && fitted.isValid() && fitted.toRect() != FrameKey(WindowFrameMargins(widget)))
        KeepOnScreenLater(widget);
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

QSize MinimumSizeOf(const QWidget* window) {
  QSize minimum = window->minimumSize();
  if (const QLayout* layout = window->layout()) minimum = minimum.expandedTo(layout->totalMinimumSize());
  return minimum;
}

}  // namespace

QMargins WindowFrameMargins(const QWidget* window) {
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  // A frame that does not enclose the window is one the window manager is
  // still making (Qt reports the frame as a point for a moment then): no
  // frame to size by.
  const bool encloses = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  return frame.isNull() || !encloses ? kAssumedWindowFrame : frame;
}

QRect AvailableScreenArea(const QWidget* window) {
  QScreen* screen = nullptr;
  if (window && window->isVisible()) screen = window->screen();
  if (!screen && window && window->parentWidget()) screen = window->parentWidget()->window()->screen();
  if (!screen && window) screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() - ScreenReserve() : QRect();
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
  const QRect area = AvailableScreenArea(window);
  if (area.isEmpty()) return;
  const QMargins frame = WindowFrameMargins(window);
  window->setProperty(kFittedFrame, FrameKey(frame));
  const QRect inner = window->geometry();
  // Wide enough to show its title, as far as the area and the window allow.
  int width = inner.width();
  if (!window->windowTitle().isEmpty()) {
    const int titleWidth =
        std::min(TitleBarWidth(window, window->windowTitle()) - frame.left() - frame.right(), window->maximumWidth());
    width = std::max(width, std::min(titleWidth, area.width() - frame.left() - frame.right()));
  }
  const QSize minimum = MinimumSizeOf(window);
  const ScreenArea fitted = FitWindowIntoArea(
      {inner.left(), inner.top(), width, inner.height()}, {frame.left(), frame.top(), frame.right(), frame.bottom()},
      {area.left(), area.top(), area.width(), area.height()}, minimum.width(), minimum.height());
  const QRect wanted(fitted.left, fitted.top, fitted.width, fitted.height);
  if (wanted != inner) window->setGeometry(wanted);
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
  if (!area.isEmpty())
    size = size.boundedTo(area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  window->resize(size.expandedTo(MinimumSizeOf(window)));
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
