#pragma once
// For tests of modal dialogs: acts on a dialog of the class as soon as it is
// open (the action must close it; a dialog left open is cancelled), and
// small helpers to reach controls by their ids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "tests/support/when_open.h"

namespace testing_support {

template <typename Dialog>
void WhenDialogOpens(std::function<void(Dialog*)> act, bool* seen = nullptr) {
  WhenShown<Dialog>(
      [act](Dialog* dialog) {
        act(dialog);
        if (dialog->isVisible()) dialog->reject();
      },
      seen);
}

template <typename Control>
Control* Find(QWidget* dialog, const char* id) {
  auto* control = dialog->findChild<Control*>(QString::fromLatin1(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

inline void Click(QWidget* dialog, const char* id) {
  if (auto* button = Find<QPushButton>(dialog, id)) QTest::mouseClick(button, Qt::LeftButton);
}

inline QString Text(QWidget* dialog, const char* id) {
  auto* edit = Find<QLineEdit>(dialog, id);
  return edit ? edit->text() : QString();
}

// Types the text into an empty edit and leaves it.
inline void Type(QWidget* dialog, const char* id, const QString& text) {
  auto* edit = Find<QLineEdit>(dialog, id);
  if (!edit) return;
  edit->clear();
  QTest::keyClicks(edit, text);
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &leave);
}

}  // namespace testing_support
