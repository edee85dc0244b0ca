#include "common/ui/focus_moves.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

bool IsTabStop(const QWidget* widget, const QWidget* window) {
  return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
         widget->isEnabled() && !widget->focusProxy();
}

// The Tab stop after `from` in its window's Tab order; none when it is the only one.
QWidget* NextTabStop(QWidget* from) {
  for (QWidget* widget = from->nextInFocusChain(); widget && widget != from; widget = widget->nextInFocusChain())
    if (IsTabStop(widget, from->window())) return widget;
  return nullptr;
}

// A field, list or choice: where the user starts to work. A push button or a
// link is not: Enter there would do its action, not the window's.
bool TakesInput(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->isCheckable();
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget);
}

QPushButton* DefaultButton(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->window() == window && button->isDefault() && button->isVisible()) return button;
  return nullptr;
}

// The radio buttons one of which is checked at a time: the button's group,
// or the auto-exclusive radio buttons beside it.
std::vector<QRadioButton*> RadioGroup(QRadioButton* radio) {
  std::vector<QRadioButton*> group;
  if (QButtonGroup* buttons = radio->group()) {
    if (!buttons->exclusive()) return {radio};
    for (QAbstractButton* button : buttons->buttons())
      if (auto* member = qobject_cast<QRadioButton*>(button)) group.push_back(member);
    return group;
  }
  if (!radio->autoExclusive() || !radio->parentWidget()) return {radio};
  for (QObject* child : radio->parentWidget()->children())
    if (auto* member = qobject_cast<QRadioButton*>(child); member && member->autoExclusive() && !member->group())
      group.push_back(member);
  return group;
}

// The group's checked choice when the focus can go there.
QRadioButton* CheckedChoice(QRadioButton* radio) {
  for (QRadioButton* member : RadioGroup(radio))
    if (member->isChecked()) return member->isEnabled() ? member : nullptr;
  return nullptr;
}

void SetTabStop(QWidget* widget, bool stop) {
  static const char* const kTaken = "gravimoChoiceTabStopTaken";
  const Qt::FocusPolicy policy = widget->focusPolicy();
  if (!stop && (policy & Qt::TabFocus)) {
    widget->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
    widget->setProperty(kTaken, true);
  } else if (stop && widget->property(kTaken).toBool()) {
    widget->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
    widget->setProperty(kTaken, false);
  }
}

void UpdateTabStops(QRadioButton* radio) {
  QRadioButton* checked = CheckedChoice(radio);
  for (QRadioButton* member : RadioGroup(radio)) SetTabStop(member, !checked || member == checked);
}

// The list the button acts on, in a window without a default button (a main
// window's page): the nearest one around the button that is a Tab stop.
QAbstractItemView* ListBeside(QPushButton* button) {
  QWidget* window = button->window();
  for (QWidget* around = button->parentWidget(); around; around = around->parentWidget()) {
    for (QAbstractItemView* list : around->findChildren<QAbstractItemView*>())
      if (IsTabStop(list, window)) return list;
    if (around == window) break;
  }
  return nullptr;
}

void MoveOn(QPushButton* opener) {
  QWidget* window = opener->window();
  if (!window->isVisible() || window->focusWidget() != opener) return;
  QPushButton* defaultButton = DefaultButton(window);
  if (defaultButton == opener) return;
  QWidget* next = nullptr;
  if (!defaultButton)
    next = ListBeside(opener);
  else
    next = defaultButton->isEnabled() ? defaultButton : NextTabStop(opener);
  if (next) next->setFocus(Qt::TabFocusReason);
}

// Beside a dialog: the push button that opened it this time.
class OpenerWatch : public QObject {
 public:
  explicit OpenerWatch(QDialog* dialog) : QObject(dialog) {
    // After the opener's handler has taken the result (it may enable OK).
    connect(dialog, &QDialog::accepted, this, [this] {
      if (QPointer<QPushButton> from = std::exchange(opener, nullptr))
        QTimer::singleShot(0, from, [from] { MoveOn(from); });
    });
    connect(dialog, &QDialog::rejected, this, [this] { opener = nullptr; });
  }

  QPointer<QPushButton> opener;
};

}  // namespace

void FollowCheckedChoice(QRadioButton* radio) {
  static const char* const kFollows = "gravimoFollowsCheckedChoice";
  if (!radio->property(kFollows).toBool()) {
    radio->setProperty(kFollows, true);
    QObject::connect(radio, &QAbstractButton::toggled, radio, [radio] { UpdateTabStops(radio); });
  }
  UpdateTabStops(radio);
}

void ChooseStartFocus(QWidget* window) {
  QWidget* start = window->focusWidget();
  if (!start) {
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window && !start;
         widget = widget->nextInFocusChain())
      if (IsTabStop(widget, window)) start = widget;
  }
  if (!start) return;
  QWidget* chosen = start;
  if (auto* radio = qobject_cast<QRadioButton*>(start); radio && !radio->isChecked()) {
    if (QRadioButton* checked = CheckedChoice(radio)) chosen = checked;
  } else if (!TakesInput(start)) {
    if (QPushButton* defaultButton = DefaultButton(window); defaultButton && defaultButton->isEnabled())
      chosen = defaultButton;
  }
  if (chosen != start) chosen->setFocus(Qt::OtherFocusReason);
}

void MoveOnAfterOk(QDialog* dialog) {
  // A message box is an answer, not a step of the window's work.
  if (!dialog->isWindow() || qobject_cast<QMessageBox*>(dialog)) return;
  // The focus of the window it belongs to: a wait box shown while the
  // dialog was made may have taken the application's focus meanwhile.
  QWidget* parent = dialog->parentWidget();
  auto* opener = qobject_cast<QPushButton*>(parent ? parent->window()->focusWidget() : QApplication::focusWidget());
  if (!opener || opener->window() == dialog) return;
  // (No findChild: the watch has no meta object of its own.)
  OpenerWatch* watch = nullptr;
  for (QObject* child : dialog->children())
    if (auto* found = dynamic_cast<OpenerWatch*>(child)) watch = found;
  if (!watch) watch = new OpenerWatch(dialog);
  watch->opener = opener;
}

void ScrollToFocus(QWidget* control) {
  // From the innermost page out: an outer page then shows the inner one's
  // part around the control.
  for (QWidget* around = control->parentWidget(); around && !around->isWindow(); around = around->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(around);
    QWidget* page = area ? area->widget() : nullptr;
    if (!page || !page->isAncestorOf(control)) continue;
    const QRect rect(control->mapTo(page, QPoint(0, 0)), control->size());
    if (QRect(-page->pos(), area->viewport()->size()).contains(rect)) continue;
    const int margin = area->fontMetrics().height();
    area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + margin, rect.height() / 2 + margin);
  }
}
