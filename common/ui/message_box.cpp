#include "common/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/messages.h"
#include "platform/qt/text_convert.h"

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Error:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

MsgAnswer ShowBox(const Message& message) {
  QMessageBox box(ToQtIcon(message.icon), platform::ToQString(message.caption), platform::ToQString(message.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("gravimoMessageBox");
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  switch (message.buttons) {
    case MsgButtons::Ok:
      ok = box.addButton("OK", QMessageBox::AcceptRole);
      break;
    case MsgButtons::OkCancel:
      ok = box.addButton("OK", QMessageBox::AcceptRole);
      cancel = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
    case MsgButtons::YesNo:
      yes = box.addButton("Ja", QMessageBox::YesRole);
      no = box.addButton("Nein", QMessageBox::NoRole);
      break;
    case MsgButtons::YesNoCancel:
      yes = box.addButton("Ja", QMessageBox::YesRole);
      no = box.addButton("Nein", QMessageBox::NoRole);
      cancel = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
  }
  if (cancel)
    box.setEscapeButton(cancel);
  else if (no)
    box.setEscapeButton(no);
  else
    box.setEscapeButton(ok);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == yes) return MsgAnswer::Yes;
  if (clicked == no) return MsgAnswer::No;
  if (clicked == ok) return MsgAnswer::Ok;
  return cancel ? MsgAnswer::Cancel : DefaultAnswer(message.buttons);
}

}  // namespace

void InstallMessageBoxNotifier() {
  if (UseMessageLogFromEnvironment()) return;
  SetMessageHandler(ShowBox);
}
