#pragma once
// For tests of modal dialogs: runs a check on the visible dialog of the class
// once it is open, then accepts it. Call before the action that opens it;
// `seen` tells afterwards whether it opened (tried for about 2 seconds).
#include <QApplication>
#include <QTimer>
#include <functional>

namespace testing_support {

template <typename Dialog>
void WhenOpen(std::function<void(Dialog*)> check, bool* seen, int triesLeft = 200) {
  QTimer::singleShot(10, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(w);
      if (dialog && dialog->isVisible()) {
        *seen = true;
        check(dialog);
        dialog->accept();
        return;
      }
    }
    if (triesLeft > 0) WhenOpen<Dialog>(check, seen, triesLeft - 1);
  });
}

}  // namespace testing_support
