#include "common/ui/dialog_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

namespace {

// An icon drawn as shapes at the size asked for, in the square in the middle
// of the rectangle given.
class DrawnEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const double side = std::min(rect.width(), rect.height());
    Draw(painter, QRectF(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side),
         mode);
  }

  // The base class paints into a pixmap it never clears: noise around the
  // sign. Here every pixel outside the shapes stays transparent.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }

 protected:
  virtual void Draw(QPainter* painter, const QRectF& box, QIcon::Mode mode) = 0;
};

// The icon as shapes, painted at the size asked for: a circle (a triangle
// for the warning) with its sign.
class DrawnIcon : public DrawnEngine {
 public:
  explicit DrawnIcon(DialogIcon kind) : kind_(kind) {}

  QIconEngine* clone() const override { return new DrawnIcon(kind_); }

 protected:
  void Draw(QPainter* painter, const QRectF& box, QIcon::Mode mode) override {
    const double side = box.width();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QColor face;
    QColor sign = Qt::white;
    QString text;
    switch (kind_) {
      case DialogIcon::Information:
        face = QColor(32, 96, 192);
        text = "i";
        break;
      case DialogIcon::Question:
        face = QColor(32, 96, 192);
        text = "?";
        break;
      case DialogIcon::Error:
        face = QColor(204, 32, 32);
        text = QString(QChar(0x00D7));
        break;
      case DialogIcon::Warning:
        face = QColor(240, 192, 0);
        sign = Qt::black;
        text = "!";
        break;
    }
    if (mode == QIcon::Disabled) face = face.lighter(160);
    painter->setBrush(face);
    QRectF signBox = box;
    if (kind_ == DialogIcon::Warning) {
      QPainterPath triangle;
      triangle.moveTo(box.center().x(), box.top() + side * 0.04);
      triangle.lineTo(box.right() - side * 0.02, box.bottom() - side * 0.08);
      triangle.lineTo(box.left() + side * 0.02, box.bottom() - side * 0.08);
      triangle.closeSubpath();
      painter->drawPath(triangle);
      signBox.setTop(box.top() + side * 0.22);
    } else {
      painter->drawEllipse(box.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03));
    }
    QFont font = painter->font();
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(side * 0.62)));
    painter->setFont(font);
    painter->setPen(sign);
    painter->drawText(signBox, Qt::AlignCenter, text);
    painter->restore();
  }

 private:
  DialogIcon kind_;
};

// A small button's sign as shapes, painted at the size asked for: a
// calendar sheet with its rings, a red head and rows of days, or an arrow of
// shaft and head, in dark grey (lighter when disabled).
class DrawnButtonSign : public DrawnEngine {
 public:
  explicit DrawnButtonSign(ButtonIcon kind) : kind_(kind) {}

  // The size a button takes it in; painted afresh at any other.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }

  QIconEngine* clone() const override { return new DrawnButtonSign(kind_); }

 protected:
  void Draw(QPainter* painter, const QRectF& box, QIcon::Mode mode) override {
    const bool disabled = mode == QIcon::Disabled;
    const QColor ink = disabled ? QColor(160, 160, 160) : QColor(48, 48, 48);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (kind_ == ButtonIcon::Calendar)
      PaintCalendar(painter, box, ink, disabled ? QColor(224, 160, 160) : QColor(204, 32, 32));
    else
      PaintArrow(painter, box, ink, kind_ == ButtonIcon::ArrowUp);
    painter->restore();
  }

 private:
  // Coordinates in sixteenths of the box: the sign is laid out on 16 pixels
  // and keeps its shape at every size.
  static QRectF Part(const QRectF& box, double x, double y, double w, double h) {
    const double unit = box.width() / 16;
    return {box.left() + x * unit, box.top() + y * unit, w * unit, h * unit};
  }

  static void PaintCalendar(QPainter* painter, const QRectF& box, const QColor& ink, const QColor& head) {
    // The sheet: a frame in ink, white inside.
    painter->setBrush(ink);
    painter->drawRect(Part(box, 1, 2, 14, 13));
    painter->setBrush(Qt::white);
    painter->drawRect(Part(box, 2, 6, 12, 8));
    // Its head, and the two rings it hangs on.
    painter->setBrush(head);
    painter->drawRect(Part(box, 2, 3, 12, 3));
    painter->setBrush(ink);
    painter->drawRect(Part(box, 4, 1, 2, 3));
    painter->drawRect(Part(box, 10, 1, 2, 3));
    // Two rows of three days.
    for (double y : {8, 11})
      for (double x : {3, 7, 11}) painter->drawRect(Part(box, x, y, 2, 2));
  }

  static void PaintArrow(QPainter* painter, const QRectF& box, const QColor& ink, bool up) {
    // Pointing down, mirrored for up: a shaft and a head as wide as the box.
    QPolygonF arrow;
    for (const QPointF& p : {QPointF(6, 1.5), QPointF(10, 1.5), QPointF(10, 7.5), QPointF(14.5, 7.5), QPointF(8, 14.5),
                             QPointF(1.5, 7.5), QPointF(6, 7.5)})
      arrow << Part(box, p.x(), up ? 16 - p.y() : p.y(), 0, 0).topLeft();
    painter->setBrush(ink);
    painter->drawPolygon(arrow);
  }

  ButtonIcon kind_;
};

}  // namespace

const char* ButtonIconThemeName(ButtonIcon kind) {
  switch (kind) {
    case ButtonIcon::Calendar:
      return "x-office-calendar";
    case ButtonIcon::ArrowUp:
      return "go-up";
    case ButtonIcon::ArrowDown:
      return "go-down";
  }
  return "x-office-calendar";
}

QIcon DrawnButtonIcon(ButtonIcon kind) {
  return QIcon(new DrawnButtonSign(kind));
}

QIcon ButtonIconFor(ButtonIcon kind) {
  return QIcon::fromTheme(ButtonIconThemeName(kind), DrawnButtonIcon(kind));
}

const char* DialogIconThemeName(DialogIcon kind) {
  switch (kind) {
    case DialogIcon::Information:
      return "dialog-information";
    case DialogIcon::Warning:
      return "dialog-warning";
    case DialogIcon::Error:
      return "dialog-error";
    case DialogIcon::Question:
      return "dialog-question";
  }
  return "dialog-information";
}

QIcon DialogIconFor(DialogIcon kind) {
  return QIcon::fromTheme(DialogIconThemeName(kind), QIcon(new DrawnIcon(kind)));
}

QPixmap DialogIconPixmap(DialogIcon kind, qreal devicePixelRatio, int size) {
  return DialogIconFor(kind).pixmap(QSize(size, size), devicePixelRatio);
}

QPixmap DialogIconPixmap(DialogIcon kind, const QWidget* widget, int size) {
  return DialogIconPixmap(kind, widget->devicePixelRatioF(), size);
}
