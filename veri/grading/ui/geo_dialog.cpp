#include "veri/grading/ui/geo_dialog.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

QLineEdit* MakeZahlFeld(QWidget* parent, const QString& id, int zeichen, bool eingabe) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setAlignment(Qt::AlignRight);
  // Room for the digits and the frame of the edit in the font in use.
  QStyleOptionFrame option;
  option.initFrom(edit);
  const QSize text(edit->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('0'))),
                   edit->fontMetrics().height());
  edit->setFixedWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
  if (!eingabe) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  return edit;
}
