#include "common/ui/button_st.h"

#include <QEnterEvent>
#include <QMenu>
#include <QPainter>

#include "common/ui/qpainter_canvas.h"
#include "platform/qt/desktop.h"
#include "platform/qt/text_convert.h"

namespace {

Color ToColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

button_st::SystemColors ColorsOf(const QPalette& palette) {
  button_st::SystemColors colors;
  colors.face = ToColor(palette.color(QPalette::Button));
  colors.text = ToColor(palette.color(QPalette::ButtonText));
  colors.shadow = ToColor(palette.color(QPalette::Dark));
  colors.highlight = ToColor(palette.color(QPalette::Light));
  colors.light = ToColor(palette.color(QPalette::Midlight));
  colors.darkShadow = ToColor(palette.color(QPalette::Shadow));
  return colors;
}

// A copy of the image with every pixel changed by the function; transparent
// pixels stay as they are.
QPixmap Recoloured(const QPixmap& source, Color (*change)(Color)) {
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() == 0) continue;
      Color changed = change(ToColor(pixel));
      image.setPixelColor(x, y, QColor(changed.r, changed.g, changed.b, pixel.alpha()));
    }
  return QPixmap::fromImage(image);
}

QPixmap WithoutColour(const QImage& image, const QColor& transparent) {
  QPixmap pixmap = QPixmap::fromImage(image);
  if (transparent.isValid()) pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
  return pixmap;
}

QPixmap FirstPixmap(const QIcon& icon) {
  if (icon.isNull()) return {};
  const QList<QSize> sizes = icon.availableSizes();
  return icon.pixmap(sizes.isEmpty() ? QSize(32, 32) : sizes.first());
}

}  // namespace

// Draws the button's images with the QPainter behind the canvas.
class CButtonST::QtPainter : public button_st::ButtonPainter {
 public:
  explicit QtPainter(CButtonST& button) : button_(button) {}
  QPainter* painter = nullptr;

 protected:
  void DrawImage(Canvas&, const RectF& where, bool activeLook, bool disabled) override {
    const QPixmap& first = button_.images_[0];
    const QPixmap& second = button_.images_[1];
    const QPixmap& chosen = (!activeLook && !second.isNull()) ? second : first;
    if (!painter || chosen.isNull()) return;
    QIcon::Mode mode = disabled ? QIcon::Disabled : QIcon::Normal;
    QIcon(chosen).paint(painter, QRectF(where.left, where.top, where.Width(), where.Height()).toRect(), Qt::AlignCenter,
                        mode);
  }

 private:
  CButtonST& button_;
};

CButtonST::CButtonST(QWidget* parent) : QPushButton(parent) {
  Init();
}

CButtonST::CButtonST(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  Init();
}

CButtonST::~CButtonST() = default;

void CButtonST::Init() {
  painter_ = std::make_unique<QtPainter>(*this);
  painter_->system = ColorsOf(palette());
  painter_->ResetColors();
  connect(this, &QAbstractButton::clicked, this, &CButtonST::OnClicked);
}

button_st::ButtonPainter& CButtonST::Painter() {
  return *painter_;
}

void CButtonST::Redraw(bool repaint) {
  if (repaint) update();
}

void CButtonST::ClearImages() {
  images_[0] = images_[1] = QPixmap();
  painter_->imageWidth = painter_->imageHeight = 0;
}

void CButtonST::TakeImages(const QPixmap& first, const QPixmap& second) {
  images_[0] = first;
  images_[1] = second;
  const QSizeF size = first.deviceIndependentSize();
  painter_->imageWidth = size.width();
  painter_->imageHeight = size.height();
  updateGeometry();
  update();
}

int CButtonST::SetIcon(const QIcon& first, const QIcon& second) {
  ClearImages();
  QPixmap firstImage = FirstPixmap(first);
  if (firstImage.isNull()) return 1;
  TakeImages(firstImage, FirstPixmap(second));
  return 0;
}

int CButtonST::SetIcon(const QIcon& first, SecondImage second) {
  ClearImages();
  QPixmap firstImage = FirstPixmap(first);
  if (firstImage.isNull()) return 1;
  QPixmap secondImage;
  if (second == SecondImage::Darkened) secondImage = Recoloured(firstImage, &button_st::DarkenedPixel);
  if (second == SecondImage::Grey) secondImage = Recoloured(firstImage, &button_st::GreyPixel);
  TakeImages(firstImage, secondImage);
  return 0;
}

int CButtonST::SetBitmaps(const QImage& first, QColor firstTransparent, const QImage& second,
                          QColor secondTransparent) {
  ClearImages();
  if (first.isNull()) return 1;
  TakeImages(WithoutColour(first, firstTransparent),
             second.isNull() ? QPixmap() : WithoutColour(second, secondTransparent));
  return 0;
}

int CButtonST::SetAlign(int align, bool repaint) {
  if (align < button_st::kAlignImageLeft || align > button_st::kAlignImageRight) return 4;
  painter_->align = align;
  Redraw(repaint);
  return 0;
}

void CButtonST::SetFlat(bool flat, bool repaint) {
  painter_->flat = flat;
  if (!flat) hovered_ = false;
  setAttribute(Qt::WA_Hover, flat);
  Redraw(repaint);
}

void CButtonST::DrawBorder(bool draw, bool repaint) {
  painter_->drawBorder = draw;
  Redraw(repaint);
}

void CButtonST::DrawFlatFocus(bool draw, bool repaint) {
  painter_->drawFlatFocus = draw;
  Redraw(repaint);
}

void CButtonST::DrawTransparent(bool transparent, bool repaint) {
  painter_->transparent = transparent;
  Redraw(repaint);
}

int CButtonST::SetColor(int index, QColor color, bool repaint) {
  if (index < 0 || index >= button_st::kColorCount) return 3;
  painter_->colors[index] = ToColor(color);
  Redraw(repaint);
  return 0;
}

QColor CButtonST::GetColor(int index) const {
  if (index < 0 || index >= button_st::kColorCount) return {};
  const Color c = painter_->colors[index];
  return QColor(c.r, c.g, c.b);
}

void CButtonST::SetDefaultColors(bool repaint) {
  painter_->system = ColorsOf(palette());
  painter_->ResetColors();
  Redraw(repaint);
}

int CButtonST::OffsetColor(int index, int amount, bool repaint) {
  if (index < 0 || index >= button_st::kColorCount) return 3;
  auto shifted = button_st::ShiftedColor(painter_->colors[index], amount);
  if (!shifted) return 5;
  painter_->colors[index] = *shifted;
  Redraw(repaint);
  return 0;
}

void CButtonST::SetCheckBoxMode(bool on) {
  setCheckable(on);
  painter_->checkBoxMode = on;
  update();
}

void CButtonST::SetCheck(bool checked, bool repaint) {
  if (!isCheckable()) return;
  setChecked(checked);
  Redraw(repaint);
}

void CButtonST::SetTooltipText(const QString& text, bool activate) {
  setToolTip(activate ? text : QString());
}

void CButtonST::SetBtnCursor(const QCursor& cursor) {
  setCursor(cursor);
}

void CButtonST::SetPopupMenu(QMenu* menu) {
  menu_ = menu;
  setMenu(menu);
}

void CButtonST::SetURL(const std::string& url) {
  url_ = url;
}

void CButtonST::SizeToContent() {
  if (images_[0].isNull()) return;
  painter_->marginX = painter_->marginY = 0;
  resize(images_[0].deviceIndependentSize().toSize());
}

QSize CButtonST::sizeHint() const {
  QSize hint = QPushButton::sizeHint();
  const int imageWidth = static_cast<int>(painter_->imageWidth + 2 * painter_->marginX);
  const int imageHeight = static_cast<int>(painter_->imageHeight + 2 * painter_->marginY);
  if (painter_->imageWidth > 0) {
    if (painter_->align == button_st::kAlignImageAbove)
      hint.setHeight(hint.height() + imageHeight);
    else
      hint.setWidth(hint.width() + imageWidth);
    hint = hint.expandedTo(QSize(imageWidth, imageHeight));
  }
  return hint;
}

void CButtonST::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  painter.setFont(font());
  button_st::ButtonState state;
  state.pressed = isDown() || (isCheckable() && isChecked());
  state.focused = hasFocus();
  state.disabled = !isEnabled();
  state.hovered = hovered_;
  state.isDefault = isDefault();
  painter_->painter = &painter;
  painter_->Paint(canvas, {0, 0, static_cast<double>(width()), static_cast<double>(height())},
                  platform::ToCp1252(text()), state);
  painter_->painter = nullptr;
}

void CButtonST::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  if (!painter_->flat || !isEnabled()) return;
  if (!trackWhenInactive_ && !window()->isActiveWindow()) return;
  hovered_ = true;
  update();
}

void CButtonST::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  EndHover();
}

void CButtonST::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  EndHover();
}

void CButtonST::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  switch (event->type()) {
    case QEvent::EnabledChange:
      if (!isEnabled()) EndHover();
      break;
    case QEvent::ActivationChange:
      if (!window()->isActiveWindow() && !trackWhenInactive_) EndHover();
      break;
    case QEvent::PaletteChange:
      SetDefaultColors(true);
      break;
    default:
      break;
  }
}

void CButtonST::EndHover() {
  if (!hovered_) return;
  hovered_ = false;
  update();
}

void CButtonST::OnClicked() {
  if (!url_.empty() && !isCheckable() && !menu_) platform::OpenWithDesktop(url_);
}
