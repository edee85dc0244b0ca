#pragma once
// For tests of modal dialogs. Call before the action that opens the dialog;
// `seen` (where given) tells afterwards whether it opened.
//   WhenOpen   runs a check on the visible dialog of the class, then accepts it.
//   WhenShown  runs the check and leaves it to the check to close the dialog
//              (for dialogs whose OK may be refused and keep them open).
// The dialog is looked for every 10 ms while the event loop runs: until it
// is there (or kHangBound has passed), or for the number of tries given,
// to check that nothing opens. The looking ends with the test that asked.
// `finished`, when given, turns true once the looking has ended (dialog found
// or time or tries used up): wait for it before the check's captures go out
// of scope.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "tests/support/hang_bound.h"

namespace testing_support {

// Tries: until the dialog is there.
inline constexpr int kUntilShown = -1;

namespace when_open_detail {

template <typename Dialog>
void LookFor(std::function<void(Dialog*)> check, bool* seen, int triesLeft, bool* finished,
             std::chrono::steady_clock::time_point end, const testing::TestInfo* test) {
  QTimer::singleShot(10, [=] {
    // A test that ended took `seen` and the check's captures with it.
    if (testing::UnitTest::GetInstance()->current_test_info() != test) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(w);
      if (dialog && dialog->isVisible()) {
        if (seen) *seen = true;
        check(dialog);
        if (finished) *finished = true;
        return;
      }
    }
    const bool more = triesLeft == kUntilShown ? std::chrono::steady_clock::now() < end : triesLeft > 0;
    if (more)
      LookFor<Dialog>(check, seen, triesLeft == kUntilShown ? kUntilShown : triesLeft - 1, finished, end, test);
    else if (finished)
      *finished = true;
  });
}

}  // namespace when_open_detail

template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> check, bool* seen, int tries = kUntilShown, bool* finished = nullptr) {
  when_open_detail::LookFor<Dialog>(check, seen, tries, finished, std::chrono::steady_clock::now() + kHangBound,
                                    testing::UnitTest::GetInstance()->current_test_info());
}

// Turns the event loop until the looking has ended (`finished`); false only
// when it did not end within its own bound.
inline bool WaitUntilFinished(const bool& finished) {
  return QTest::qWaitFor([&] { return finished; }, kHangBoundMs + 10'000);
}

template <typename Dialog>
void WhenOpen(std::function<void(Dialog*)> check, bool* seen, int tries = kUntilShown) {
  WhenShown<Dialog>(
      [check](Dialog* dialog) {
        check(dialog);
        dialog->accept();
      },
      seen, tries);
}

}  // namespace testing_support
