#include "common/ui/after_later_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/log.h"
#include "common/ui/message_box.h"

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

// True where the message may come now: the user is in a window of the
// program (another program's window has the focus otherwise, and a message
// box would take it, with the keys typed there), or the program shows none.
bool IsProgramActive() {
  if (QApplication::activeWindow()) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::none_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); });
}

// Waits for the dialogs opened since and for the user back in a window of
// the program: looks again whenever a window closes or becomes active. A
// closed dialog hands the focus back to its window only once the window
// manager has answered: until then no window is active, and a message would
// belong to none. Where the program ends first, nothing is shown: a message
// box on the way out would come over another program, or hold up the
// desktop's logout, and the note is written already.
class LaterDialogsWatch : public QObject {
 public:
  LaterDialogsWatch(Windows before, std::function<void()> tell)
      : QObject(QCoreApplication::instance()), before_(std::move(before)), tell_(std::move(tell)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
      tell_ = nullptr;
      QCoreApplication::instance()->removeEventFilter(this);
      deleteLater();
    });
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
    const AlreadyNoted noted;
    tell();
  }

  Windows before_;
  std::function<void()> tell_;
};

}  // namespace

std::function<void()> TellAfterLaterDialogs(std::string note, std::function<void()> tell) {
  auto before = std::make_shared<const Windows>(OpenModalDialogs());
  return [before, note = std::move(note), tell = std::move(tell)] {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        (!IsLaterDialogOpen(*before) && IsProgramActive())) {
      tell();
      return;
    }
    LogNote(note);
    new LaterDialogsWatch(*before, tell);
  };
}
