#pragma once
// CLabel: a text label that paints itself (common/label_painter.h): text and
// background colours, a horizontal gradient, its own font, 3-D and rotated
// text, flashing (500 ms), and links that open a document or an e-mail
// address through the desktop when clicked. Every setter returns the label,
// so calls can be chained. Set texts with SetText (Windows-1252).
//
// CStatusStatic: a CLabel whose colours follow the range check of the number
// its text holds, whatever changed the text (SetText, QLabel::setText, the
// dialog helpers): they are taken from the text it holds whenever it paints.
#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>

#include "common/label_painter.h"

class CLabel : public QLabel {
  Q_OBJECT
 public:
  enum LinkKind { kNoLink = 0, kDocumentLink = 1, kMailLink = 2 };
  static constexpr int kFlashIntervalMs = 500;

  explicit CLabel(QWidget* parent = nullptr);

  virtual CLabel& SetBkColor(Color color, Color secondColor = {}, int fillMode = 0);
  virtual CLabel& SetTextColor(Color color);
  virtual CLabel& SetText(std::string_view text);
  virtual CLabel& SetFontBold(bool bold);
  virtual CLabel& SetFontName(std::string_view face);
  virtual CLabel& SetFontUnderline(bool underline);
  virtual CLabel& SetFontItalic(bool italic);
  virtual CLabel& SetFontSize(int points);
  virtual CLabel& SetSunken(bool sunken);
  virtual CLabel& SetBorder(bool border);
  virtual CLabel& SetTransparent(bool transparent);
  virtual CLabel& FlashText(bool flash);
  virtual CLabel& FlashBackground(bool flash);
  // link: a click opens the link target (or, when it is empty, the label's
  // text) on the desktop. notify: a click only emits notifyParent(). A link
  // is a Tab stop; Space or Enter acts as a click.
  virtual CLabel& SetLink(bool link, bool notify);
  virtual CLabel& SetLinkCursor(const QCursor& cursor);
  virtual CLabel& SetText3D(bool text3D, bool rightDown);
  virtual CLabel& SetRotation(int degrees, bool rotated);
  virtual CLabel& SetText3DColor(Color color);
  virtual CLabel& SetLogFont(const Font& font);
  // link: a click opens "mailto:" and the label's text.
  virtual CLabel& SetMailLink(bool link, bool notify);
  virtual CLabel& SetLinkTarget(std::string_view target);

  // The label's text (Windows-1252).
  std::string Text() const;
  // What the label paints with now.
  LabelLook Look() const;
  int GetLinkKind() const { return linkKind_; }
  bool IsFlashing() const { return flashTimer_->isActive(); }

  // Paints the label onto a canvas the size of the control (paintEvent does
  // this on the screen).
  void PaintOn(Canvas& canvas) const;

 signals:
  // A click on a label in notify mode (instead of opening its link).
  void notifyParent();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Colours that depend on the text the label holds now (CStatusStatic).
  virtual void AdjustLookToText(LabelLook&) const {}

 private:
  void Repaint();
  // What a click does: open the link or tell the parent.
  void Activate();
  // A label with a link takes the focus.
  void FollowLink();
  // The font description changed by `change`, then a new font.
  CLabel& ChangeFont(const std::function<void(Font&)>& change);
  void NewFont();
  Font CurrentFont() const;
  void OnFlashTimer();

  LabelLook look_;
  bool ownFont_ = false;  // a font setter was used; else the widget's font
  int rotation_ = 0;
  int linkKind_ = kNoLink;
  bool notify_ = false;
  std::string linkTarget_;
  QTimer* flashTimer_;
};

class CStatusStatic : public CLabel {
  Q_OBJECT
 public:
  explicit CStatusStatic(QWidget* parent = nullptr);

  int checkType = 0;  // 0 none; 1 to 6 the ranges of CheckValueRange

 protected:
  // The normal colours (window text on the window colour), or the warning
  // colours when the number is out of the range of the check type.
  void AdjustLookToText(LabelLook& look) const override;
};
