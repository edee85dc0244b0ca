#pragma once
// Caption controls for physical quantities, units and formulas: the text may
// hold the tags of common/caption_markup.h ("V<t>LA<n>", "<fs>D<fn>CBR<t>28").
// CMultiStatic takes its alignment from the label's alignment; CMultiStaticC
// is always centred. Set texts with SetText (Windows-1252).
#include <QLabel>
#include <string>
#include <string_view>

#include "common/caption_markup.h"

class CMultiStatic : public QLabel {
  Q_OBJECT
 public:
  explicit CMultiStatic(QWidget* parent = nullptr);

  void SetText(std::string_view text);
  std::string Text() const;

  // -1: from the label's alignment; 6 centred; 2 right; else left.
  int alignment = -1;

  // The fonts the caption is drawn with: the control's font and the symbol
  // font in the same size.
  Font NormalFont() const;
  Font SymbolFont() const;

  // Paints the caption onto a canvas the size of the control.
  void PaintOn(Canvas& canvas) const;

  // As wide as the caption is drawn (its tags take no room), with room for
  // a subscript below the line.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class CMultiStaticC : public CMultiStatic {
  Q_OBJECT
 public:
  explicit CMultiStaticC(QWidget* parent = nullptr);
};

// A caption with the text (UTF-8, with its tags), named `id`: the markup
// counterpart of MakeLabel.
CMultiStatic* MakeMarkupLabel(QWidget* parent, const QString& id, const char* utf8 = "");
