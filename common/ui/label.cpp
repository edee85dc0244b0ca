#include "common/ui/label.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/focus_frame.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/cp1252.h"
#include "platform/qt/desktop.h"
#include "platform/qt/text_convert.h"

CLabel::CLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  look_.textColor = QPainterCanvas::FromQColor(palette().color(QPalette::WindowText));
  look_.defaultBackground = QPainterCanvas::FromQColor(palette().color(QPalette::Window));
  flashTimer_ = new QTimer(this);
  flashTimer_->setObjectName("flashTimer");
  flashTimer_->setInterval(kFlashIntervalMs);
  connect(flashTimer_, &QTimer::timeout, this, [this] { OnFlashTimer(); });
}

void CLabel::Repaint() {
  update();
}

Font CLabel::CurrentFont() const {
  return ownFont_ ? look_.font : QPainterCanvas::FromQFont(font());
}

CLabel& CLabel::ChangeFont(const std::function<void(Font&)>& change) {
  look_.font = CurrentFont();
  change(look_.font);
  NewFont();
  return *this;
}

void CLabel::NewFont() {
  ownFont_ = true;
  // The widget's own font follows, so the label's size hint fits the text.
  QFont qfont = QPainterCanvas::ToQFont(look_.font);
  setFont(qfont);
  Repaint();
}

CLabel& CLabel::SetBkColor(Color color, Color secondColor, int fillMode) {
  look_.backgroundColor = color;
  look_.secondColor = secondColor;
  look_.fillMode = fillMode;
  look_.hasBackground = fillMode == 0;
  Repaint();
  return *this;
}

CLabel& CLabel::SetTextColor(Color color) {
  look_.textColor = color;
  Repaint();
  return *this;
}

CLabel& CLabel::SetText(std::string_view text) {
  setText(platform::ToQString(text));
  Repaint();
  return *this;
}

CLabel& CLabel::SetFontBold(bool bold) {
  return ChangeFont([&](Font& font) { font.bold = bold; });
}

CLabel& CLabel::SetFontName(std::string_view face) {
  return ChangeFont([&](Font& font) { font.family = std::string(face.substr(0, 31)); });
}

CLabel& CLabel::SetFontUnderline(bool underline) {
  return ChangeFont([&](Font& font) { font.underline = underline; });
}

CLabel& CLabel::SetFontItalic(bool italic) {
  return ChangeFont([&](Font& font) { font.italic = italic; });
}

CLabel& CLabel::SetFontSize(int points) {
  return ChangeFont([&](Font& font) { font.pixelSize = points * logicalDpiY() / 72.0; });
}

CLabel& CLabel::SetSunken(bool sunken) {
  setFrameStyle(sunken ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  return *this;
}

CLabel& CLabel::SetBorder(bool border) {
  setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  return *this;
}

CLabel& CLabel::SetTransparent(bool transparent) {
  look_.transparent = transparent;
  Repaint();
  return *this;
}

CLabel& CLabel::FlashText(bool flash) {
  flashTimer_->stop();
  look_.flashKind = 0;
  if (flash) {
    look_.flashPhase = 0;
    look_.flashKind = 1;
    flashTimer_->start();
  }
  Repaint();
  return *this;
}

CLabel& CLabel::FlashBackground(bool flash) {
  flashTimer_->stop();
  if (flash) {
    look_.flashPhase = 0;
    look_.flashKind = 2;
    flashTimer_->start();
  } else if (look_.flashKind == 2) {
    // A stopped background flash shows the set background again.
    look_.flashKind = 0;
  }
  Repaint();
  return *this;
}

void CLabel::OnFlashTimer() {
  look_.flashPhase = look_.flashPhase ? 0 : 1;
  Repaint();
}

CLabel& CLabel::SetLink(bool link, bool notify) {
  linkKind_ = link ? kDocumentLink : kNoLink;
  notify_ = notify;
  FollowLink();
  return *this;
}

CLabel& CLabel::SetMailLink(bool link, bool notify) {
  linkKind_ = link ? kMailLink : kNoLink;
  notify_ = notify;
  FollowLink();
  return *this;
}

void CLabel::FollowLink() {
  // A label that acts on a click is reached with Tab too.
  setFocusPolicy(linkKind_ != kNoLink || notify_ ? Qt::StrongFocus : Qt::NoFocus);
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor) {
  setCursor(cursor);
  return *this;
}

CLabel& CLabel::SetText3D(bool text3D, bool rightDown) {
  look_.text3D = text3D;
  look_.text3DRightDown = rightDown;
  Repaint();
  return *this;
}

CLabel& CLabel::SetRotation(int degrees, bool rotated) {
  rotation_ = degrees;
  look_.rotated = rotated;
  Repaint();
  return *this;
}

CLabel& CLabel::SetText3DColor(Color color) {
  look_.text3DColor = color;
  Repaint();
  return *this;
}

CLabel& CLabel::SetLogFont(const Font& font) {
  look_.font = font;
  NewFont();
  return *this;
}

CLabel& CLabel::SetLinkTarget(std::string_view target) {
  linkTarget_ = std::string(target);
  return *this;
}

std::string CLabel::Text() const {
  return platform::ToCp1252(text());
}

LabelLook CLabel::Look() const {
  LabelLook look = look_;
  look.font = CurrentFont();
  Qt::Alignment align = alignment();
  look.align = (align & Qt::AlignHCenter) ? LabelAlign::Center
               : (align & Qt::AlignRight) ? LabelAlign::Right
                                          : LabelAlign::Left;
  look.wordWrap = wordWrap();
  AdjustLookToText(look);
  return look;
}

void CLabel::PaintOn(Canvas& canvas) const {
  QRect r = contentsRect();
  PaintLabel(canvas, Look(), {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)},
             Text());
}

void CLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  PaintOn(canvas);
  if (look_.rotated) {
    // Rotated text: one line from the centre along the angle (counter-clockwise).
    LabelLook look = Look();
    painter.save();
    painter.translate(contentsRect().center());
    painter.rotate(-rotation_);
    painter.setFont(QPainterCanvas::ToQFont(look.font));
    painter.setPen(QPainterCanvas::ToQColor(LabelTextColor(look)));
    painter.drawText(QPointF(0, 0), text());
    painter.restore();
  }
  drawFrame(&painter);
  if (hasFocus()) {
    const QRect r = rect();
    DrawFocusFrame(canvas, {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)});
  }
}

void CLabel::Activate() {
  if (notify_) {
    emit notifyParent();
  } else if (linkKind_ == kDocumentLink) {
    platform::OpenWithDesktop(platform::Cp1252ToUtf8(linkTarget_.empty() ? Text() : linkTarget_));
  } else if (linkKind_ == kMailLink) {
    platform::OpenWithDesktop("mailto:" + platform::Cp1252ToUtf8(Text()));
  }
}

void CLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Activate();
  QLabel::mousePressEvent(event);
}

void CLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((linkKind_ != kNoLink || notify_) && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    Activate();
    return;
  }
  QLabel::keyPressEvent(event);
}

void CLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    look_.defaultBackground = QPainterCanvas::FromQColor(palette().color(QPalette::Window));
    Repaint();
  }
  QLabel::changeEvent(event);
}

CStatusStatic::CStatusStatic(QWidget* parent) : CLabel(parent) {}

void CStatusStatic::AdjustLookToText(LabelLook& look) const {
  const LabelColours colours =
      StatusColoursFor(checkType, Text())
          .value_or(
              LabelColours{QPainterCanvas::FromQColor(palette().color(QPalette::WindowText)), look.defaultBackground});
  look.textColor = colours.text;
  look.backgroundColor = colours.background;
  look.hasBackground = true;
  look.fillMode = 0;
}
