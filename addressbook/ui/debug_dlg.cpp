/*
 * Shows a text given to the constructor in a read-only box above an OK button, which closes the
 * dialog as accepted.
 */
#include "addressbook/ui/debug_dlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

CDebugDlg::CDebugDlg(const std::string& text, QWidget* parent) : QDialog(parent) {
  setObjectName("136");
  setWindowTitle("Debug-Informationen");
  auto* edit = new QPlainTextEdit(platform::ToQString(text), this);
  edit->setObjectName("1007");
  edit->setReadOnly(true);
  // Long lines stay whole and scroll sideways.
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setMinimumSize(FontSize(edit, 50, 8));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  // The stretch factor gives extra height to the text, not the button row.
  layout->addWidget(edit, 1);
  layout->addLayout(buttons);
}
