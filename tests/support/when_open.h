#pragma once
// For tests of modal dialogs. Call before the action that opens the dialog;
// `seen` tells afterwards whether it opened (tried for about 2 seconds).
//   WhenOpen   runs a check on the visible dialog of the class, then accepts it.
//   WhenShown  runs the check and leaves it to the check to close the dialog
//              (for dialogs whose OK may be refused and keep them open).
// `finished`, when given, turns true once the polling has ended (dialog found
// or tries used up): wait for it before the check's captures go out of scope.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace testing_support {

template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> check, bool* seen, int triesLeft = 200, bool* finished = nullptr) {
  QTimer::singleShot(10, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(w);
      if (dialog && dialog->isVisible()) {
        *seen = true;
        check(dialog);
        if (finished) *finished = true;
        return;
      }
    }
    if (triesLeft > 0)
      WhenShown<Dialog>(check, seen, triesLeft - 1, finished);
    else if (finished)
      *finished = true;
  });
}

template <typename Dialog>
void WhenOpen(std::function<void(Dialog*)> check, bool* seen, int triesLeft = 200) {
  WhenShown<Dialog>(
      [check](Dialog* dialog) {
        check(dialog);
        dialog->accept();
      },
      seen, triesLeft);
}

}  // namespace testing_support
