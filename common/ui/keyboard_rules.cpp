#include "common/ui/keyboard_rules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "common/ui/focus_mark.h"
#include "common/ui/focus_moves.h"

namespace {

// A window of the application, not a menu or a tool tip.
bool IsRuledWindow(const QWidget* widget) {
  return widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip;
}

bool IsContainer(const QWidget* widget) {
  return qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QScrollArea*>(widget);
}

bool InsideControl(const QWidget* widget, const QWidget* window) {
  for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
    if (IsControl(up)) return true;
  return false;
}

bool HoldsControls(const QWidget* content) {
  for (const QWidget* widget : content->findChildren<QWidget*>())
    if (IsControl(widget) && (widget->focusPolicy() & Qt::TabFocus)) return true;
  return false;
}

class ReadingOrderWalk {
 public:
  explicit ReadingOrderWalk(QWidget* window) : window_(window) { Widget(window); }
  std::vector<QWidget*> order;

 private:
  void Widget(QWidget* widget) {
    if (seen_.contains(widget)) return;
    seen_.insert(widget);
    if (widget != window_ && widget->isWindow()) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      order.push_back(tabs->tabBar());
      for (int page = 0; page < tabs->count(); ++page) Widget(tabs->widget(page));
      return;
    }
    if (widget != window_ && (IsControl(widget) || widget->focusPolicy() != Qt::NoFocus)) {
      order.push_back(widget);
      // A group box with a check mark and a scroll area hold controls of their own.
      if (!IsContainer(widget)) return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
      if (scroll->widget()) Widget(scroll->widget());
      return;
    }
    if (widget->layout()) Layout(widget->layout());
    // Controls placed by hand, outside the layout, in the order they were made.
    for (QObject* child : widget->children())
      if (auto* childWidget = qobject_cast<QWidget*>(child)) Widget(childWidget);
  }

  void Layout(QLayout* layout) {
    struct Item {
      int row, column;
      QLayoutItem* item;
    };
    std::vector<Item> items;
    const auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool reversed =
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < layout->count(); ++i) {
      Item item{reversed ? layout->count() - i : i, 0, layout->itemAt(i)};
      if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &item.row, &item.column, &rowSpan, &columnSpan);
      } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(i, &item.row, &role);
        item.column = role;
      }
      items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    for (const Item& item : items) {
      if (QWidget* widget = item.item->widget())
        Widget(widget);
      else if (QLayout* inner = item.item->layout())
        Layout(inner);
    }
  }

  QWidget* window_;
  QSet<QWidget*> seen_;
};

// Qt orders only widgets that take the focus; one that may take it later
// (made focusable when it is opened up) gets its place all the same.
// (A widget with a focus proxy hands its policy on to the proxy: it is left alone.)
void SetTabOrder(QWidget* first, QWidget* second) {
  const Qt::FocusPolicy firstPolicy = first->focusPolicy();
  const Qt::FocusPolicy secondPolicy = second->focusPolicy();
  const bool lendFirst = firstPolicy == Qt::NoFocus && !first->focusProxy();
  const bool lendSecond = secondPolicy == Qt::NoFocus && !second->focusProxy();
  if (lendFirst) first->setFocusPolicy(Qt::TabFocus);
  if (lendSecond) second->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(first, second);
  if (lendFirst) first->setFocusPolicy(firstPolicy);
  if (lendSecond) second->setFocusPolicy(secondPolicy);
}

// A display-only field leaves the Tab order and comes back when it becomes
// editable; a field made no Tab stop by its dialog stays as it is.
void FollowDisplayOnly(QWidget* widget) {
  static const char* const kTaken = "gravimoTabStopTaken";
  const std::optional<bool> displayOnly = IsDisplayOnly(widget);
  if (!displayOnly) return;
  const Qt::FocusPolicy policy = widget->focusPolicy();
  if (*displayOnly && (policy & Qt::TabFocus)) {
    widget->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
    widget->setProperty(kTaken, true);
  } else if (!*displayOnly && widget->property(kTaken).toBool()) {
    widget->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
    widget->setProperty(kTaken, false);
  }
}

void ApplyToControls(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window) continue;
    // Stops are the controls: not the inner parts of one (the scroll buttons
    // of a tab bar), not a tab widget beside its tab bar, not a scroll area
    // around controls (the focus on one of them scrolls it into view).
    if (InsideControl(widget, window) && !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus))
      widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      // Its tab bar is the stop, where the layout puts it: the tab widget no
      // longer stands in for it at the tab widget's own place in the chain.
      tabs->setFocusProxy(nullptr);
      tabs->setFocusPolicy(Qt::NoFocus);
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget);
        scroll && scroll->widget() && HoldsControls(scroll->widget()))
      scroll->setFocusPolicy(Qt::NoFocus);
    FollowDisplayOnly(widget);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) edit->setTabChangesFocus(true);
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) edit->setTabChangesFocus(true);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) view->setTabKeyNavigation(false);
    if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->isDefault())
      button->setAutoDefault(false);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) FollowCheckedChoice(radio);
  }
}

void OrderTabStops(QWidget* window) {
  const std::vector<QWidget*> order = ReadingOrder(window);
  for (size_t i = 1; i < order.size(); ++i) SetTabOrder(order[i - 1], order[i]);
}

// Enter on a push button that has the focus: that button.
bool PressFocusedButton(QObject* object, QEvent* event) {
  auto* button = qobject_cast<QPushButton*>(object);
  if (!button || !button->hasFocus() || button->isDefault() || !button->isEnabled()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  button->click();
  return true;
}

// Not a click (the control is under the pointer), nor the window or a popup
// giving back the focus it had (the user may have scrolled away from it).
bool IsFocusByKeysOrProgram(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
         reason == Qt::OtherFocusReason;
}

class KeyboardRulesFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return PressFocusedButton(object, event);
      case QEvent::FocusIn:
        if (IsFocusByKeysOrProgram(static_cast<QFocusEvent*>(event)->reason()) && object->isWidgetType())
          ScrollToFocus(static_cast<QWidget*>(object));
        return false;
      case QEvent::ReadOnlyChange:
        if (object->isWidgetType()) FollowDisplayOnly(static_cast<QWidget*>(object));
        return false;
      case QEvent::Show:
        if (auto* dialog = qobject_cast<QDialog*>(object)) MoveOnAfterOk(dialog);
        if (object->isWidgetType()) Shown(static_cast<QWidget*>(object));
        return false;
      default:
        return false;
    }
  }

 private:
  static void Shown(QWidget* window) {
    static const char* const kRuled = "gravimoKeyboardRuled";
    if (!IsRuledWindow(window) || window->property(kRuled).toBool()) return;
    window->setProperty(kRuled, true);
    ApplyKeyboardRules(window);
    // A dialog fills in its controls when it is first shown, after this:
    // they take their places once that is done, and the window its focus.
    QMetaObject::invokeMethod(
        window,
        [window] {
          ApplyKeyboardRules(window);
          ChooseStartFocus(window);
        },
        Qt::QueuedConnection);
  }
};

}  // namespace

bool IsControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
         qobject_cast<const QTabBar*>(widget);
}

std::optional<bool> IsDisplayOnly(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return edit->isReadOnly();
  if (auto* edit = qobject_cast<const QTextEdit*>(widget)) return edit->isReadOnly();
  if (auto* box = qobject_cast<const QAbstractSpinBox*>(widget)) return box->isReadOnly();
  return std::nullopt;
}

std::vector<QWidget*> ReadingOrder(QWidget* window) {
  return ReadingOrderWalk(window).order;
}

void ApplyKeyboardRules(QWidget* window) {
  if (!window) return;
  ApplyToControls(window);
  OrderTabStops(window);
  window->setAttribute(Qt::WA_KeyboardFocusChange);
}

void InstallKeyboardRules() {
  static QPointer<KeyboardRulesFilter> filter;
  if (filter || !qApp) return;
  QApplication::setStyle(MakeFocusMarkStyle(QStyleFactory::create(QApplication::style()->name())));
  filter = new KeyboardRulesFilter(qApp);
  qApp->installEventFilter(filter);
}
