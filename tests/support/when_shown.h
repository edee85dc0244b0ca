#pragma once
// For tests of modal dialogs that must decide themselves how the dialog ends
// (a refused OK keeps it open): runs the check on the visible dialog of the
// class once it is open and leaves it to the check to close it. Call before
// the action that opens it; `seen` tells afterwards whether it opened.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace testing_support {

template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> check, bool* seen, int triesLeft = 200) {
  QTimer::singleShot(10, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(w);
      if (dialog && dialog->isVisible()) {
        *seen = true;
        check(dialog);
        return;
      }
    }
    if (triesLeft > 0) WhenShown<Dialog>(check, seen, triesLeft - 1);
  });
}

}  // namespace testing_support
