#include "common/ui/after_later_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Windows = std::vector<QPointer<QWidget>>;

Windows OpenModalDialogs() {
  Windows open;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isModal()) open.emplace_back(window);
  return open;
}

// A dialog that was closed when the user's action came counts as opened
// since: shown again, it is the user's latest.
bool IsLaterDialogOpen(const Windows& before) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isModal() && std::find(before.begin(), before.end(), window) == before.end())
      return true;
  return false;
}

// Waits for the dialogs opened since: looks again whenever a window closes
// or becomes active. A closed dialog hands the focus back to its window only
// once the window manager has answered: until then no window is active, and
// a message would belong to none.
class LaterDialogsWatch : public QObject {
 public:
  LaterDialogsWatch(Windows before, std::function<void()> tell)
      : QObject(QCoreApplication::instance()), before_(std::move(before)), tell_(std::move(tell)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::WindowActivate) && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
      QTimer::singleShot(0, this, [this] { LookAgain(); });
    return false;
  }

 private:
  void LookAgain() {
    if (!tell_ || IsLaterDialogOpen(before_) || !QApplication::activeWindow()) return;
    // The message may run a loop of its own: nothing of this object is
    // touched after it.
    std::function<void()> tell = std::move(tell_);
    tell_ = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
    tell();
  }

  Windows before_;
  std::function<void()> tell_;
};

}  // namespace

std::function<void()> TellAfterLaterDialogs(std::function<void()> tell) {
  auto before = std::make_shared<const Windows>(OpenModalDialogs());
  return [before, tell = std::move(tell)] {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !IsLaterDialogOpen(*before)) {
      tell();
      return;
    }
    new LaterDialogsWatch(*before, tell);
  };
}
