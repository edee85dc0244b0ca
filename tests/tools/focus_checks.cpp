// The checks of focus_checks.h.
#include "tests/tools/focus_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "common/ui/keyboard_rules.h"

namespace {

QWidget* Focus(QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  return focus && focus->window() == &window ? focus : nullptr;
}

void PressTab(QWidget& window) {
  QWidget* focus = Focus(window);
  QTest::keyClick(focus ? focus : &window, Qt::Key_Tab);
}

bool Usable(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && !widget->focusProxy();
}

bool InsideControl(const QWidget* widget, const QWidget& window) {
  for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
    if (IsControl(up)) return true;
  return false;
}

// Every control of the window the user can put the focus in, by Tab or by a click.
std::vector<QWidget*> Focusable(QWidget& window) {
  std::vector<QWidget*> all;
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (widget->window() == &window && widget->focusPolicy() != Qt::NoFocus && Usable(widget) &&
        !InsideControl(widget, window))
      all.push_back(widget);
  return all;
}

std::string ShownText(const QWidget* widget) {
  QString text;
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) text = edit->text();
  text.remove('&');
  return text.left(30).toStdString();
}

// OK (or its "Schließen", "Beenden", "Auswählen") and "Abbrechen".
bool IsClosingButton(const QWidget* widget) {
  auto* button = qobject_cast<const QPushButton*>(widget);
  if (!button) return false;
  const QString text = button->text().remove('&');
  return button->objectName() == "1" || button->objectName() == "2" || text == "OK" ||
         text == QString::fromUtf8("Schließen") || text == "Beenden" || text == "Abbrechen";
}

// The button that ends the dialog: OK, else "Abbrechen" (OK may be disabled
// until something is chosen).
QPushButton* ClosingButton(QWidget& window) {
  if (!qobject_cast<QDialog*>(&window)) return nullptr;
  for (const char* name : {"1", "2"})
    for (QPushButton* button : window.findChildren<QPushButton*>(name))
      if (button->window() == &window && Usable(button)) return button;
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && Usable(button) && IsClosingButton(button)) return button;
  return nullptr;
}

QRect RectIn(QWidget& window, const QWidget* widget) {
  return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

// Whether the step from a to b goes back against the reading order: to the
// left within a row, or up without starting a column to the right.
bool GoesBack(const QRect& a, const QRect& b) {
  const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  if (overlap > 2) return b.center().x() < a.center().x() && b.left() < a.left();
  if (b.bottom() <= a.top()) return b.left() < a.right() - 2;
  return false;
}

bool Allowed(const std::vector<TabJump>& jumps, const QWidget* from, const QWidget* to) {
  for (const TabJump& jump : jumps)
    if (from->objectName().toStdString() == jump.from && to->objectName().toStdString() == jump.to) return true;
  return false;
}

void CheckDefaults(QWidget& window, const KeyboardExpectations& expected, std::set<std::string>& problems) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && button->isVisible() && button->isDefault() &&
        button->objectName().toStdString() != expected.defaultButton)
      problems.insert(Describe(button) + " is the default button (Enter presses it)");
}

// A list in which nothing can be chosen or edited.
bool NothingToDoByKeys(const QWidget* widget) {
  auto* view = qobject_cast<const QAbstractItemView*>(widget);
  if (!view || view->selectionMode() != QAbstractItemView::NoSelection || !view->model()) return false;
  const QModelIndex first = view->model()->index(0, 0);
  return !first.isValid() || !(view->model()->flags(first) & Qt::ItemIsEditable);
}

// Relative luminance and contrast ratio of two colours, as the accessibility
// guidelines measure them.
double Luminance(QRgb colour) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels where the focused picture stands out from the unfocused one.
int MarkPixels(const QImage& focused, const QImage& unfocused) {
  if (focused.size() != unfocused.size()) return 0;
  int count = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0) ++count;
  return count;
}

}  // namespace

std::string Describe(const QWidget* widget) {
  const std::string name = widget->objectName().toStdString();
  const std::string text = ShownText(widget);
  return std::string(widget->metaObject()->className()) + (name.empty() ? "" : " \"" + name + "\"") +
         (text.empty() ? "" : " (" + text + ")");
}

std::vector<QWidget*> TabStops(QWidget& window) {
  std::vector<QWidget*> stops;
  // From a control that Tab does not stop at (a click put the focus there), Tab goes on.
  if (!Focus(window) || !(Focus(window)->focusPolicy() & Qt::TabFocus)) PressTab(window);
  QWidget* start = Focus(window);
  if (!start) return stops;
  stops.push_back(start);
  const size_t limit = Focusable(window).size() + 2;
  while (stops.size() <= limit) {
    PressTab(window);
    QWidget* now = Focus(window);
    if (!now || std::find(stops.begin(), stops.end(), now) != stops.end()) break;
    stops.push_back(now);
  }
  return stops;
}

std::vector<std::string> KeyboardProblems(QWidget& window, const KeyboardExpectations& expected) {
  std::set<std::string> problems;
  CheckDefaults(window, expected, problems);

  // One round of Tab from where the focus is.
  const std::vector<QWidget*> stops = TabStops(window);
  const std::vector<QWidget*> focusable = Focusable(window);
  if (stops.empty()) {
    if (!focusable.empty()) problems.insert("Tab puts the focus nowhere");
    return {problems.begin(), problems.end()};
  }
  const bool round = Focus(window) == stops.front();
  if (!round) {
    QWidget* now = Focus(window);
    problems.insert(now ? "Tab keeps going round without " + Describe(stops.front()) + ", from " + Describe(now)
                        : "Tab takes the focus out of the window after " + Describe(stops.back()));
  }
  CheckDefaults(window, expected, problems);

  // The closing button is one of the stops; from every other control Tab
  // gets back to them within as many presses as there are stops.
  if (QPushButton* closing = ClosingButton(window);
      closing && std::find(stops.begin(), stops.end(), closing) == stops.end())
    problems.insert("Tab never reaches " + Describe(closing));
  for (QWidget* widget : focusable) {
    if (std::find(stops.begin(), stops.end(), widget) != stops.end()) continue;
    widget->setFocus(Qt::MouseFocusReason);
    if (Focus(window) != widget) continue;
    bool back = false;
    for (size_t press = 0; press <= stops.size() && !back; ++press) {
      PressTab(window);
      back = Focus(window) && std::find(stops.begin(), stops.end(), Focus(window)) != stops.end();
    }
    if (!back) problems.insert("Tab does not lead out of " + Describe(widget));
  }

  // Display-only fields are no stops, nor lists with nothing to do by keys.
  for (QWidget* widget : focusable)
    if (IsDisplayOnly(widget).value_or(false) && (widget->focusPolicy() & Qt::TabFocus))
      problems.insert("the display-only field " + Describe(widget) + " is a Tab stop");
  for (QWidget* widget : stops)
    if (NothingToDoByKeys(widget)) problems.insert(Describe(widget) + " is a Tab stop with nothing to do by keys");

  // The stops in reading order: one step goes back, from the last stop to
  // the first. Where more do, the one that wraps is taken to leave the
  // closing buttons (the last stops of most windows) or, in a window without
  // them, to go to the stop at the top.
  if (round && stops.size() > 1) {
    std::vector<size_t> back;
    for (size_t i = 0; i < stops.size(); ++i) {
      QWidget* from = stops[i];
      QWidget* to = stops[(i + 1) % stops.size()];
      if (!Allowed(expected.jumps, from, to) && GoesBack(RectIn(window, from), RectIn(window, to))) back.push_back(i);
    }
    const bool closes = std::any_of(stops.begin(), stops.end(), IsClosingButton);
    size_t top = 0;
    for (size_t i = 1; i < stops.size(); ++i)
      if (RectIn(window, stops[i]).top() < RectIn(window, stops[top]).top()) top = i;
    if (back.size() > 1)
      for (size_t i : back) {
        QWidget* from = stops[i];
        QWidget* to = stops[(i + 1) % stops.size()];
        const bool wraps = closes ? IsClosingButton(from) && !IsClosingButton(to) : to == stops[top];
        if (!wraps) problems.insert("Tab goes back from " + Describe(from) + " to " + Describe(to));
      }
  }
  return {problems.begin(), problems.end()};
}

std::vector<std::string> FocusMarkProblems(QWidget& window) {
  // A text cursor of a line's height at the least.
  constexpr int kLeastMark = 10;
  std::vector<std::string> problems;
  for (QWidget* widget : Focusable(window)) {
    widget->setFocus(Qt::OtherFocusReason);
    if (Focus(window) != widget) continue;
    const QImage focused = widget->grab().toImage();
    widget->clearFocus();
    const QImage unfocused = widget->grab().toImage();
    if (MarkPixels(focused, unfocused) < kLeastMark)
      problems.push_back(Describe(widget) + " shows no plain focus mark");
  }
  return problems;
}
