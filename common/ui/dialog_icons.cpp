#include "common/ui/dialog_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

// The icon as shapes, painted at the size asked for: a circle (a triangle
// for the warning) with its sign.
class DrawnIcon : public QIconEngine {
 public:
  explicit DrawnIcon(DialogIcon kind) : kind_(kind) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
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

  // The base class paints into a pixmap it never clears: noise around the
  // sign. Here every pixel outside the shapes stays transparent.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }

  QIconEngine* clone() const override { return new DrawnIcon(kind_); }

 private:
  DialogIcon kind_;
};

}  // namespace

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
