#include "common/ui/focus_mark.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "common/focus_frame.h"
#include "common/ui/qpainter_canvas.h"

namespace {

// Focus shown by keys: the keyboard rules show it from the start.
bool ShowsFocus(const QStyleOption* option) {
  return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

// The frame `inset` pixels inside the rectangle (0: on its outermost pixels).
void Frame(QPainter* painter, const QRect& rect, int inset) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  QPainterCanvas canvas(*painter);
  // DrawFocusFrame frames one pixel inside the rectangle it is given.
  DrawFocusFrame(canvas, {double(rect.left() + inset - 1), double(rect.top() + inset - 1),
                          double(rect.right() + 2 - inset), double(rect.bottom() + 2 - inset)});
  painter->restore();
}

bool InsideBox(const QWidget* field) {
  const QWidget* box = field->parentWidget();
  return qobject_cast<const QComboBox*>(box) || qobject_cast<const QAbstractSpinBox*>(box);
}

class FocusMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      // The frame of the focused part: a check box's text, a list's current row.
      if (option->state & State_KeyboardFocusChange) Frame(painter, option->rect, 1);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fields (with a frame or without), lists and grids: their border. The
    // field inside a combo box or a spin box is marked with its box.
    const bool field = element == PE_PanelLineEdit && !(widget && InsideBox(widget));
    const bool list = element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget);
    if ((field || list) && ShowsFocus(option)) Frame(painter, option->rect, 0);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    // A button's face, the current tab: inside their edges.
    if ((element == CE_PushButtonBevel || element == CE_TabBarTabLabel) && ShowsFocus(option))
      Frame(painter, option->rect, 3);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && ShowsFocus(option)) Frame(painter, option->rect, 0);
  }
};

}  // namespace

QStyle* MakeFocusMarkStyle(QStyle* base) {
  return new FocusMarkStyle(base);
}
