#include "veri/grading/ui/geo_dialog.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "common/ui/focus_out.h"

CGeoBlattDlg::CGeoBlattDlg(CGeoBlattModel& blatt, const char* titel, QWidget* parent)
    : CContextDialog(parent), blatt_(blatt) {
  setWindowTitle(QString::fromUtf8(titel));
}

void CGeoBlattDlg::OnInitDialog() {
  DataToControls();
}

void CGeoBlattDlg::accept() {
  DataFromControls();
  QDialog::accept();
}

void CGeoBlattDlg::Recalculate() {
  DataFromControls();
  blatt_.Recalculate();
  DataToControls();
}

QLineEdit* CGeoBlattDlg::Feld(int id, int zeichen, bool eingabe) {
  QLineEdit* edit = MakeZahlFeld(this, QString::number(id), zeichen, eingabe);
  if (eingabe) OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
  return edit;
}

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
