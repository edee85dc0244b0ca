#include "common/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <optional>
#include <utility>

#include "common/messages.h"
#include "common/ui/dialog_icons.h"
#include "platform/qt/text_convert.h"

namespace {

std::optional<DialogIcon> IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return std::nullopt;
    case MsgIcon::Information:
      return DialogIcon::Information;
    case MsgIcon::Warning:
      return DialogIcon::Warning;
    case MsgIcon::Error:
      return DialogIcon::Error;
    case MsgIcon::Question:
      return DialogIcon::Question;
  }
  return std::nullopt;
}

MsgAnswer ShowBox(const Message& message) {
  QMessageBox box(QMessageBox::NoIcon, platform::ToQString(message.caption), platform::ToQString(message.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("gravimoMessageBox");
  // Sharp at any scale, not the toolkit's small pictures scaled up.
  if (const std::optional<DialogIcon> icon = IconOf(message.icon))
    box.setIconPixmap(
        DialogIconPixmap(*icon, &box, box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box)));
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
  const std::pair<MsgAnswer, QPushButton*> answers[] = {
      {MsgAnswer::Ok, ok}, {MsgAnswer::Cancel, cancel}, {MsgAnswer::Yes, yes}, {MsgAnswer::No, no}};
  // Any button the message names; without, the box takes the first of "OK"
  // and "Ja".
  for (const auto& [answer, button] : answers)
    if (button && message.defaultButton == answer) box.setDefaultButton(button);
  if (cancel)
    box.setEscapeButton(cancel);
  else if (no)
    box.setEscapeButton(no);
  else
    box.setEscapeButton(ok);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [answer, button] : answers)
    if (button && clicked == button) return answer;
  return cancel ? MsgAnswer::Cancel : DefaultAnswer(message.buttons);
}

}  // namespace

void InstallMessageBoxNotifier() {
  if (UseMessageLogFromEnvironment()) return;
  SetMessageHandler(ShowBox);
}
