#include "common/ui/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/message_lines.h"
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

// The message box; Ctrl+C copies the message as it was given (the box's own
// copy would give the lines it shows as markup). A message laid out in whole
// lines (ShowWhole) gets the width its widest line needs, where the toolkit
// would keep the box narrower (480 pixels less than the screen).
class GravimoMessageBox : public QMessageBox {
 public:
  GravimoMessageBox(const Message& message, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, platform::ToQString(message.caption), platform::ToQString(message.text),
                    QMessageBox::NoButton, parent),
        plain_(platform::ToQString(message.caption) + "\n\n" + platform::ToQString(message.text)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (textFormat() != Qt::RichText || !layout()) return;
    layout()->activate();
    const int needed = layout()->totalMinimumSize().width();
    if (needed <= width()) return;
    setFixedSize(needed, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(needed)
                                                       : layout()->totalMinimumSize().height());
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(plain_);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  QString plain_;
};

// A message that gives commands or names paths in the lines BoxLines lays
// out, each kept as it is: sentences as wide as the toolkit makes a message
// box (at most half the screen's width), or as the widest command or path,
// which may take the screen's width.
void ShowWhole(QMessageBox& box, const std::string& text, int iconWidth) {
  const QLabel* label = box.findChild<QLabel*>("qt_msgbox_label");
  const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
  const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  const int beside = iconWidth + 6 * metrics.height();
  const int widest = screenWidth - beside;
  const int soft = std::min(screenWidth / 2, 500) - beside;
  const TextWidth measure = [&metrics](std::string_view part) {
    return metrics.horizontalAdvance(platform::ToQString(std::string(part))) + 2;
  };
  const int width = std::max(soft, std::min(WidestUnbreakable(text, measure), widest));
  QString html;
  for (const std::string& line : BoxLines(text, width, widest, measure))
    html += "<p style=\"margin:0; white-space:pre\">" +
            (line.empty() ? QString(" ") : platform::ToQString(line).toHtmlEscaped()) + "</p>";
  box.setTextFormat(Qt::RichText);
  box.setText(html);
}

MsgAnswer ShowBox(const Message& message) {
  GravimoMessageBox box(message, QApplication::activeWindow());
  box.setObjectName("gravimoMessageBox");
  // Sharp at any scale, not the toolkit's small pictures scaled up.
  const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  const std::optional<DialogIcon> icon = IconOf(message.icon);
  if (icon) box.setIconPixmap(DialogIconPixmap(*icon, &box, iconSize));
  if (HasUnbreakableParts(message.text)) ShowWhole(box, message.text, icon ? iconSize : 0);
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
