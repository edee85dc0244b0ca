#pragma once
// CButtonST: a push button that draws itself through button_st::ButtonPainter
// on the canvas: an icon beside or above its caption, colours per state, a
// 3-D or flat frame, hover highlighting for flat buttons, a tooltip, and an
// optional action of its own on a click (toggle in check-box mode, open a
// pop-up menu, open a link). The parent still gets clicked().
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <string>

#include "common/button_painter.h"

class QMenu;

class CButtonST : public QPushButton {
  Q_OBJECT

 public:
  // How the normal look is made from the first icon.
  enum class SecondImage { None, Darkened, Grey };

  explicit CButtonST(QWidget* parent = nullptr);
  CButtonST(const QString& caption, QWidget* parent = nullptr);
  ~CButtonST() override;

  // The first icon is shown while pressed or hovered, the second (when there
  // is one) in the normal look. Returns 0, or 1 when the icon is empty.
  int SetIcon(const QIcon& first, const QIcon& second = QIcon());
  int SetIcon(const QIcon& first, SecondImage second);
  // The same for bitmaps whose pixels of the transparent colour are left out.
  int SetBitmaps(const QImage& first, QColor firstTransparent, const QImage& second = QImage(),
                 QColor secondTransparent = QColor());

  // 0, 1 or 2 (button_st::ImageAlign); other values are refused with 4.
  int SetAlign(int align, bool repaint = true);
  void SetFlat(bool flat, bool repaint = true);
  void DrawBorder(bool draw, bool repaint = true);
  void DrawFlatFocus(bool draw, bool repaint = true);
  void SetTrackWhenInactive(bool track) { trackWhenInactive_ = track; }
  void DrawTransparent(bool transparent, bool repaint = true);
  // Colour 0..5 (button_st::ColorIndex); an index above 5 is refused with 3.
  int SetColor(int index, QColor color, bool repaint = true);
  QColor GetColor(int index) const;
  // Back to the desktop's colours.
  void SetDefaultColors(bool repaint = true);
  // Shifts colour `index` by -255..255 on each part; 3 for a bad index, 5 for a bad amount.
  int OffsetColor(int index, int amount, bool repaint = true);
  // Check-box mode: a click toggles the check state, which shows as pressed.
  void SetCheckBoxMode(bool on);
  bool IsCheckBoxMode() const { return isCheckable(); }
  void SetCheck(bool checked, bool repaint = true);
  bool GetCheck() const { return isChecked(); }
  void SetTooltipText(const QString& text, bool activate = true);
  void SetBtnCursor(const QCursor& cursor);
  // A menu opened below the button on a click; chosen actions fire as usual.
  void SetPopupMenu(QMenu* menu);
  // A link or file opened with the desktop's program on a click.
  void SetURL(const std::string& url);
  // Margins 0 and the size of the first image.
  void SizeToContent();

  bool IsHovered() const { return hovered_; }
  // The painter with the button's settings; a derived button may replace a step.
  button_st::ButtonPainter& Painter();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class QtPainter;
  void Init();
  void EndHover();
  void OnClicked();
  void Redraw(bool repaint);
  void ClearImages();
  void TakeImages(const QPixmap& first, const QPixmap& second);

  std::unique_ptr<QtPainter> painter_;
  QPixmap images_[2];  // first (pressed or hovered), second (normal)
  bool hovered_ = false;
  bool trackWhenInactive_ = true;
  QMenu* menu_ = nullptr;
  std::string url_;
};
